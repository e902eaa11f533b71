// The stored-tree binding of the animator: a prefab's animator loads its controller by bundle
// path or full address and runs it; bad addresses and modes report.
#include "engine/animation/AnimationComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "AnimatorTestKit.h"
#include "engine/core/Log.h"

namespace engine::Testing {
namespace {

// Prefabs name their component by the text "Animator", so the type is registered before a test
// instantiates one. The controller is stored under its full address, which a short path has to be
// expanded to.
class AnimationComponentsTest : public AnimatorFixture {
public:
    void SetUp() override {
        AnimatorFixture::SetUp();
        RegisterAnimationComponents();
        Assets::RegisterText("Assets/Bundles/Weapons/Gun.controller", R"({"parameters": [{"name": "Fire", "type": "trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": {"length": 1, "loop": true},
                         "events": [{"time": 0, "function": "Ready"}]}]}]})");
    }

    // A new prefab "Gun<n>.prefab" whose root "Gun" holds an animator with these fields.
    Animator* Instantiate(const std::string& fields) {
        // The counter gives each prefab a new address, so a second call with other fields does not
        // reuse the first one's text.
        const std::string address = "Assets/Bundles/Test/Gun" + std::to_string(++prefabs) + ".prefab";
        // The fields are pasted in as they are and must form a complete JSON object, "{}" at the
        // least.
        Assets::RegisterText(address, R"({"name": "Gun", "components": [{"type": "Animator", "fields": )" + fields + "}]}");
        SceneObject* o = Assets::Instantiate(address, nullptr);
        if (!o) return nullptr;
        // Added after the prefab is built, so the animator has to find a receiver that arrives
        // later than itself.
        o->AddComponent<EventJournal>();
        return o->GetComponent<Animator>();
    }

    int32_t prefabs = 0;
};

TEST_F(AnimationComponentsTest, AnAnimatorLoadsItsControllerAndRuns) {
    for (const char* address : {"Weapons/Gun.controller", "Assets/Bundles/Weapons/Gun.controller"}) {
        SCOPED_TRACE(address);
        // Both rounds share one journal and one world; without clearing, the count below would
        // include the first round's event.
        Journal().clear();
        LogCapture log;
        Animator* a = Instantiate(std::string(R"({"controller": ")") + address +
                                  R"(", "updateMode": 1, "applyRootMotion": false, "logWarnings": false})");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->controller(), nullptr);
        EXPECT_EQ(a->controller()->address(), "Assets/Bundles/Weapons/Gun.controller");
        EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
        EXPECT_FALSE(a->applyRootMotion);
        EXPECT_FALSE(a->logWarnings);
        EXPECT_TRUE(a->HasParameter("Fire"));
        // Ready sits at time 0, so the first frame fires it once.
        Frames(1);
        EXPECT_EQ(Journal().size(), 1u);
        EXPECT_TRUE(log.Errors().empty());
        // Destroy takes effect at the end of a frame, so one more frame runs to remove this gun
        // before the next round builds its own.
        world->Destroy(a->gameObject());
        Frames(1);
    }
}

TEST_F(AnimationComponentsTest, TheDefaultsHoldWhenFieldsAreLeftOut) {
    Animator* a = Instantiate("{}");
    ASSERT_NE(a, nullptr);
    // A missing controller field is not an error: the animator exists with no layers and a frame
    // passes over it.
    EXPECT_EQ(a->controller(), nullptr);
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::Normal);
    EXPECT_TRUE(a->applyRootMotion);
    EXPECT_TRUE(a->logWarnings);
    EXPECT_EQ(a->layerCount(), 0);
    Frames(1);  // nothing to run
}

TEST_F(AnimationComponentsTest, AMissingControllerOrABadModeIsReported) {
    LogCapture log;
    // Neither bad field stops the prefab from being built. The animator comes back without a
    // controller, and the update mode 2 is turned down, leaving the default in place.
    Animator* a = Instantiate(R"({"controller": "Weapons/None.controller", "updateMode": 2})");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->controller(), nullptr);
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::Normal);
    bool missing = false;
    bool mode = false;
    // The messages are searched for in the whole log, so their order and any further errors do not
    // matter. The first one must quote the expanded address and not the short path from the
    // prefab.
    for (const std::string& e : log.Errors()) {
        missing = missing || e.find("no animator controller at 'Assets/Bundles/Weapons/None.controller'") != std::string::npos;
        mode = mode || e.find("Gun.Animator.updateMode: value of the wrong kind") != std::string::npos;
    }
    EXPECT_TRUE(missing);
    EXPECT_TRUE(mode);
}

}  // namespace
}  // namespace engine::Testing
