// The UI toolkit's stored-tree bindings: a screen written as a prefab builds with its fields.
#include "engine/ui/UIComponents.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// Assets and the component registry are shared by the whole program, so they are reset on both
// sides of a test. The world is a member, and googletest makes a new fixture for each test, so no
// objects carry over.
class UIComponentsTest : public ::testing::Test {
public:
    void SetUp() override {
        Assets::Reset();
        ComponentRegistry::Reset();
        // With no latency a load is finished when the call returns, which Build relies on: it
        // steps no frames before reading the result.
        Assets::SetLatency(0);
        // Comes after the registry's reset, so the bindings are put into the fresh registry.
        RegisterUIComponents();
    }
    void TearDown() override {
        // The world goes first, so its objects are shut down while the assets and bindings they
        // were built from are still in place.
        world.Shutdown();
        Assets::Reset();
        ComponentRegistry::Reset();
    }
    // Stores the text as an asset and loads it by the same path, so a test goes through the normal
    // prefab route. The path is fixed, so a second call in one test would register it again.
    // Callers check the returned pointer before using it.
    SceneObject* Build(const std::string& json) {
        Assets::RegisterText("Assets/Bundles/UI/T/T.prefab", json);
        auto handle = Assets::InstantiateAsync("Assets/Bundles/UI/T/T.prefab", nullptr);
        EXPECT_TRUE(handle.IsDone());
        return handle.Result().Get();
    }
    World world;
};

TEST_F(UIComponentsTest, EveryTypeIsRegisteredUnderItsClassName) {
    // These strings are what a stored tree writes as "type", so a changed name would leave
    // existing prefabs without their component.
    for (const char* name : {"RectTransform", "Canvas", "CanvasScaler", "GraphicRaycaster", "Image", "RawImage", "Text",
                             "CanvasGroup", "Selectable", "Button", "Toggle", "ToggleGroup", "InputField", "Slider", "ScrollRect",
                             "VerticalLayoutGroup", "HorizontalLayoutGroup", "Camera"})
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
    RegisterUIComponents();  // again: renews the bindings
    // The registry is also searched by C++ type, and this lookup must still work after the second
    // registration.
    EXPECT_NE(ComponentRegistry::FindByType<Button>(), nullptr);
}

TEST_F(UIComponentsTest, AScreenBuildsWithItsFields) {
    // Must exist before Build, since problems with fields are logged while the tree is being
    // built.
    LogCapture capture;
    // A "ref" is a path from the object that holds the component: "." is the object itself,
    // "../Group" a sibling and "Items" a child. Both the toggle's group and the list's content
    // point at other objects in the tree, so they depend on the hierarchy and not just on the
    // entry being read.
    SceneObject* root = Build(R"({"name": "Screen", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "pivot": [0.5, 0.5]}},
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 3}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 1}},
        {"type": "GraphicRaycaster"},
        {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}}
      ], "children": [
        {"name": "Icon", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [10, 20], "sizeDelta": [64, 32]}},
                                        {"type": "Image", "fields": {"color": [1, 0, 0], "raycastTarget": false, "fillAmount": 0.25}}]},
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "你好", "fontSize": 30, "alignment": 4}}]},
        {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                       {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": "."}}}]},
        {"name": "Group", "components": [{"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}]},
        {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Toggle", "fields": {"isOn": true, "group": {"ref": "../Group"}}}]},
        {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "InputField", "fields": {"characterLimit": 8, "text": "abc"}}]},
        {"name": "Volume", "components": [{"type": "RectTransform"}, {"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 4}}]},
        {"name": "List", "components": [{"type": "RectTransform"}, {"type": "ScrollRect", "fields": {"content": {"ref": "Items"}, "horizontal": false}}],
         "children": [{"name": "Items", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "padding": [1, 2, 3, 4]}}]}]},
        {"name": "Row", "components": [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 2}}]},
        {"name": "Plain", "components": [{"type": "Selectable"}, {"type": "RawImage", "fields": {"uvRect": [0, 0, 0.5, 0.5]}}]},
        {"name": "Cam", "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3, "backgroundColor": [0, 0, 0, 1], "rect": [0, 0, 0.5, 1]}}]}
      ]})");
    // Stops the test here on failure, because the lines below read through root.
    ASSERT_NE(root, nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
    // Parentheses instead of braces keep the comma inside one macro argument.
    EXPECT_EQ(root->GetComponent<CanvasScaler>()->referenceResolution, Vector2(1280, 720));
    EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->interactable);
    Transform* t = root->transform();
    auto* icon = RectTransform::Of(t->Find("Icon")->gameObject());
    EXPECT_EQ(icon->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(icon->sizeDelta(), Vector2(64, 32));
    auto* image = t->Find("Icon")->gameObject()->GetComponent<Image>();
    // The stored colour has three numbers, so alpha is filled in as 1.
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(t->Find("Label")->gameObject()->GetComponent<Text>()->text, "你好");
    auto* buy = t->Find("Buy")->gameObject()->GetComponent<Button>();
    EXPECT_FALSE(buy->interactable());
    // The reference names an object, and the field takes the Image found on it, here the one
    // beside the button.
    EXPECT_EQ(buy->targetGraphic.Get(), t->Find("Buy")->gameObject()->GetComponent<Image>());
    auto* sound = t->Find("Sound")->gameObject()->GetComponent<Toggle>();
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(t->Find("Group")->gameObject()->GetComponent<ToggleGroup>()->allowSwitchOff);
    EXPECT_EQ(t->Find("Name")->gameObject()->GetComponent<InputField>()->text(), "abc");
    // 4 is a whole number within the maximum of 10 set in the same entry, so neither rule alters
    // it.
    EXPECT_EQ(t->Find("Volume")->gameObject()->GetComponent<Slider>()->value(), 4.0f);
    auto* scroll = t->Find("List")->gameObject()->GetComponent<ScrollRect>();
    EXPECT_FALSE(scroll->horizontal);
    // The path "Items" counts from the list, which is why the same object is "List/Items" when
    // searched from the root.
    EXPECT_EQ(scroll->content.Get(), RectTransform::Of(t->Find("List/Items")->gameObject()));
    auto* column = t->Find("List/Items")->gameObject()->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(column->spacing, 4.0f);
    // Padding is stored as [1, 2, 3, 4] and the bottom is the last number. Using four different
    // values would show a mixed up order.
    EXPECT_EQ(column->padding.bottom, 4.0f);
    EXPECT_EQ(t->Find("Row")->gameObject()->GetComponent<HorizontalLayoutGroup>()->spacing, 2.0f);
    EXPECT_NE(t->Find("Plain")->gameObject()->GetComponent<Selectable>(), nullptr);
    // Rectangles are stored as x, y, width, height, so the third number is read here and for the
    // camera below.
    EXPECT_EQ(t->Find("Plain")->gameObject()->GetComponent<RawImage>()->uvRect.width, 0.5f);
    auto* cam = t->Find("Cam")->gameObject()->GetComponent<Camera>();
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 3.0f);
    EXPECT_EQ(cam->rect.width, 0.5f);
}

TEST_F(UIComponentsTest, AValueOfTheWrongKindIsLoggedAndSkipped) {
    LogCapture capture;
    // The colour is text where numbers are expected, and a good field follows it in the same
    // component.
    SceneObject* root = Build(R"({"name": "S", "components": [{"type": "Image", "fields": {"color": "red", "fillAmount": 0.5}}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(capture.Errors().empty());
    // The bad value leaves the image's default colour in place instead of a half read one.
    EXPECT_EQ(root->GetComponent<Image>()->color, Color::white());
    // Skipping covers just the one field: the fill after it is still applied, and the object is
    // still built.
    EXPECT_EQ(root->GetComponent<Image>()->fillAmount, 0.5f);
}

}  // namespace
}  // namespace engine
