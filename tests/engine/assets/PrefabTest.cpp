/*
 * Builds object trees from prefab JSON and checks that components, fields and references arrive as
 * written. A component type is registered first, then a prefab text, and instantiation combines
 * the two. Single bad fields or components are logged and skipped, while a malformed tree is
 * refused whole. The later tests cover instances made on a following frame, their release, and a
 * parent that disappears in between. The fixture clears both registries after each test, so every
 * test registers what it needs.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "AssetTestFolder.h"

namespace engine {
namespace {

using Testing::AssetTestFolder;
using PrefabTest = AssetTestFolder;

enum class Kind : int32_t { A = 0, B = 1 };

// Has one member for each kind of value the tests bind, so a conversion that breaks shows up in a
// single expectation.
class Widget : public Behaviour {
public:
    std::string label;
    int32_t count = 0;
    float scale = 1;
    bool flag = false;
    Kind kind = Kind::A;
    Vector3 offset;
    std::vector<int32_t> steps;
    Ref<SceneObject> target;
    Ref<Transform> icon;
    Ref<Widget> buddy;
    // Filled through a setter instead of a member binding; the angle brackets it adds prove that
    // the setter ran.
    std::string custom;
    // What the references resolved to when Awake ran.
    std::string seenInAwake;

protected:
    // Records the target at the moment of waking. Had references been resolved after Awake, this
    // would store "none" even though the later checks on target pass.
    void Awake() override { seenInAwake = target ? target->name() : "none"; }
};

class Other : public Behaviour {};

// Calling this again for the same type is allowed, but the name can't pass to another type.
void RegisterWidget() {
    ComponentRegistry::Register<Widget>("Widget")
        .Field("label", &Widget::label)
        .Field("count", &Widget::count)
        .Field("scale", &Widget::scale)
        .Field("flag", &Widget::flag)
        .Field("kind", &Widget::kind)
        .Field("offset", &Widget::offset)
        .Field("steps", &Widget::steps)
        .Field("target", &Widget::target)
        .Field("icon", &Widget::icon)
        .Field("buddy", &Widget::buddy)
        .Setter("custom", [](Widget& w, const Json& v, const FieldContext&) {
            // Returning false refuses the value and leaves custom as it was.
            if (!v.is_string()) return false;
            w.custom = "<" + v.get<std::string>() + ">";
            return true;
        });
}

// The tree is Panel, Body, Icon. Reference paths start at the object that holds the component:
// "Body/Icon" goes down from Panel and ".." goes from Body up to Panel. A leading slash starts at
// the prefab's root, so "/Body" is the same Body.
constexpr const char* kPanel = R"({
  "name": "Panel", "layer": 5, "tag": "UI",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{"type": "Widget", "fields": {
      "label": "开始", "count": 3, "scale": 0.5, "flag": true, "kind": 1, "offset": [1, 0, -1],
      "steps": [1, 2, 3], "target": {"ref": "Body/Icon"}, "icon": {"ref": "Body/Icon"},
      "buddy": {"ref": "/Body"}, "custom": "x"}}],
  "children": [
    {"name": "Body", "components": [{"type": "Widget", "fields": {"target": {"ref": ".."}}}],
     "children": [{"name": "Icon", "active": false}]}
  ]
})";

TEST_F(PrefabTest, InstantiatesTheTreeWithFieldsAndReferencesBeforeAwake) {
    RegisterWidget();
    Assets::RegisterText("Assets/Bundles/UI/Panel.prefab", kPanel);
    SceneObject* parent = world->CreateObject("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    SceneObject* panel = Assets::Instantiate("Assets/Bundles/UI/Panel.prefab", parent->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->tag(), "UI");
    EXPECT_EQ(panel->transform()->parent(), parent->transform());
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1, 2, 3));
    // The parent stands at x = 10 with no rotation or scale, so the local x of 1 becomes 11 in the
    // world.
    EXPECT_EQ(panel->transform()->position(), Vector3(11, 2, 3));
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 2));

    auto* w = panel->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label, "开始");
    EXPECT_EQ(w->count, 3);
    EXPECT_FLOAT_EQ(w->scale, 0.5f);
    EXPECT_TRUE(w->flag);
    EXPECT_EQ(w->kind, Kind::B);
    EXPECT_EQ(w->offset, Vector3(1, 0, -1));
    EXPECT_EQ(w->steps, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(w->custom, "<x>");
    ASSERT_TRUE(w->target);
    EXPECT_EQ(w->target->name(), "Icon");
    // An inactive object can still be the target of a reference.
    EXPECT_FALSE(w->target->activeSelf());
    // Both fields hold the same path; the type of the field decides whether it yields the object
    // or its transform.
    EXPECT_EQ(w->icon.Get(), w->target->transform());
    SceneObject* body = panel->transform()->Find("Body")->gameObject();
    EXPECT_EQ(w->buddy.Get(), body->GetComponent<Widget>());
    EXPECT_EQ(w->seenInAwake, "Icon");
    // Body's target is its parent, so references upwards are also in place before any Awake reads
    // them.
    EXPECT_EQ(body->GetComponent<Widget>()->seenInAwake, "Panel");
    EXPECT_TRUE(Assets::IsInstance(panel));
}

TEST_F(PrefabTest, FaultsAreLoggedAndSkipped) {
    RegisterWidget();
    Assets::RegisterText("Assets/Bundles/a.prefab", R"({"name": "A", "components": [
        {"type": "Unknown"},
        {"type": "Widget", "fields": {"count": "three", "nope": 1, "target": {"ref": "../Outside"}, "label": "ok"}}]})");
    LogCapture log;
    SceneObject* a = Assets::Instantiate("Assets/Bundles/a.prefab", nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Widget>()->label, "ok");
    // The refused "three" leaves the member's default of 0, and label, which follows the faults in
    // the text, is still set.
    EXPECT_EQ(a->GetComponent<Widget>()->count, 0);
    EXPECT_FALSE(a->GetComponent<Widget>()->target);
    EXPECT_TRUE(log.HasError("unknown component type 'Unknown'"));
    EXPECT_TRUE(log.HasError("A.Widget.count: value of the wrong kind"));
    EXPECT_TRUE(log.HasError("A.Widget.nope: unknown field"));
    EXPECT_TRUE(log.HasError("no object at '../Outside'"));
}

TEST_F(PrefabTest, MalformedTreesAreRefused) {
    // In order: not an object, a name that is no string, a layer above 31, a position with two
    // numbers, a component without a type, and an unknown key in a child.
    const char* trees[] = {R"([])", R"({"name": 3})", R"({"layer": 32})", R"({"transform": {"position": [1, 2]}})",
                           R"({"components": [{"fields": {}}]})", R"({"children": [{"colour": "red"}]})"};
    LogCapture log;
    for (const char* tree : trees) {
        // Registers over the same address on each pass, so every load must read the new text.
        Assets::RegisterText("Assets/Bundles/t.prefab", tree);
        EXPECT_EQ(Assets::Load<PrefabAsset>("Assets/Bundles/t.prefab"), nullptr) << tree;
    }
    EXPECT_EQ(log.Errors().size(), std::size(trees));
}

TEST_F(PrefabTest, AsyncInstantiateAndRelease) {
    Assets::RegisterText("Assets/Bundles/a.prefab", R"({"name": "A"})");
    SceneObject* parent = world->CreateObject("Parent");
    auto handle = Assets::InstantiateAsync("Assets/Bundles/a.prefab", parent->transform());
    // Nothing is attached during the call; the instance appears in the next frame.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Frames(1);
    ASSERT_TRUE(handle.Result());
    SceneObject* a = handle.Result().Get();
    EXPECT_EQ(a->parent(), parent);
    EXPECT_TRUE(Assets::ReleaseInstance(a));
    // The parent was created directly, not from a prefab, so it is not released and the call says
    // so.
    EXPECT_FALSE(Assets::ReleaseInstance(parent));
    Frames(1);
    // The handle holds a reference that empties once the released object is gone, not a dangling
    // pointer.
    EXPECT_FALSE(handle.Result());
}

TEST_F(PrefabTest, AParentDestroyedMeanwhileFailsTheInstantiation) {
    Assets::RegisterText("Assets/Bundles/a.prefab", R"({"name": "A"})");
    SceneObject* parent = world->CreateObject("Parent");
    auto handle = Assets::InstantiateAsync("Assets/Bundles/a.prefab", parent->transform());
    // Goes at once, before the pending load completes. The instantiation must then fail instead of
    // attaching to a dead transform.
    world->DestroyImmediate(parent);
    LogCapture log;
    Frames(1);
    EXPECT_EQ(handle.Status(), AsyncStatus::Failed);
    EXPECT_TRUE(log.HasError("its parent is gone"));
}

TEST_F(PrefabTest, RegisteringANameForAnotherTypeThrows) {
    RegisterWidget();
    EXPECT_NO_THROW(RegisterWidget());
    EXPECT_THROW(ComponentRegistry::Register<Other>("Widget"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
