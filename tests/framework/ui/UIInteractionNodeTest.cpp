// The interaction prompt over a point of the level: the circle/icon hysteresis as the eye walks
// in and out, a tap performing the interaction and its tip's timing, the mute flag of the icons.
#include "framework/ui/UIInteractionNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/core/Camera.h"
#include "framework/time/Async.h"
#include "framework/ui/LookPoint.h"

namespace Module {
namespace {

// Counts its uses, so a test can tell a performed interaction from an ignored tap. Its style picks
// the door entry of the prompt's icon list, "hide" is the text shown beside the icon, and afterTap
// is the text shown after a tap.
class Door : public IInteractiveTarget {
public:
    int uses = 0;
    std::string afterTap;
    bool CanInteractive() const override { return true; }
    bool Interactive() override { return ++uses, true; }
    InterActiveStyle interactiveStyle() const override { return InterActiveStyle::HideDoor; }
    std::string tips() const override { return "hide"; }
    std::string interactiveTips() const override { return afterTap; }
};

class UIInteractionNodeTest : public Testing::WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        engine::SceneObject* eyeObject = world->CreateObject("Eye");
        eye = eyeObject->transform();
        InteractionSource::Set({engine::Ref<engine::Camera>(eyeObject->AddComponent<engine::Camera>()), engine::Ref<engine::Transform>(eye)});

        engine::RectTransform* rt = Box("Prompt", {0, 0});
        // The prompt stays inactive while its fields are filled in, so it is first activated with
        // its config, icons and texts in place.
        rt->gameObject()->SetActive(false);
        node = rt->gameObject()->AddComponent<UIInteractionNode>();
        // This is the prompt's own sound, which must come back whenever the chosen style brings no
        // sound of its own.
        node->_config.audio = "tap";
        node->rayCastImage = rt->gameObject()->GetComponent<engine::Image>();
        node->circleIcon = Box("Circle", {0, 0}, {10, 10}, rt)->gameObject();
        door = Box("DoorIcon", {0, 0}, {10, 10}, rt)->gameObject();
        watch = Box("WatchIcon", {0, 0}, {10, 10}, rt)->gameObject();
        // The two entries differ on purpose: the door has its own sound and sets the mute flag,
        // while the watch has an empty sound and leaves the flag clear.
        node->icon = {{InterActiveStyle::HideDoor, door, "creak", true}, {InterActiveStyle::Watch, watch, "", false}};
        node->showTips = Box("ShowTips", {0, 0}, {10, 10}, rt)->gameObject()->AddComponent<engine::Text>();
        node->failTips = Box("FailTips", {0, 0}, {10, 10}, rt)->gameObject()->AddComponent<engine::Text>();
        rt->gameObject()->SetActive(true);

        // The HUD's side: bind the pooled prompt to the asking point.
        UIInteractionNode::onShowLookPoint().Add([this](bool show, LookPoint* p, std::function<void()> done) {
            // Shows and hides are both recorded, but only a show binds. The link is made in both
            // directions, since the point needs its prompt and the prompt needs its point, and the
            // asker is told once both are set.
            requests.push_back(show);
            if (!show) return;
            p->uiNode = node;
            node->lookPoint = p;
            if (done) done();
        });
        point = world->CreateObject("Point")->AddComponent<LookPoint>();
        point->target = &target;
    }
    // The links between point and prompt are cut while both objects still exist. The handler must
    // go as well, because it captures this fixture and sits in a static event that outlives it.
    // The world comes down last, as it owns the prompt and the point.
    void TearDown() override {
        if (point) point->uiNode.Reset();
        node->lookPoint.Reset();
        UIInteractionNode::onShowLookPoint().Clear();
        InteractionSource::Reset();
        Async::Reset();
        WidgetWorld::TearDown();
    }
    // The eye looks down +z from `distance` in front of the point; one frame, then the HUD's update.
    void StandAt(float distance) {
        // The point lies at the origin, so a negative z puts the eye in front of it. The frame has
        // to come before UpdateNode: on the first call it is what makes the point ask for a prompt
        // and get bound.
        eye->SetLocalPosition({0, 0, -distance});
        Frames(1);
        node->UpdateNode(screen->transform());
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Async::Update();
        }
    }
    bool CircleShown() const { return node->circleIcon->activeSelf(); }
    bool IconShown() const { return door->activeSelf(); }

    Door target;
    engine::Transform* eye = nullptr;
    UIInteractionNode* node = nullptr;
    LookPoint* point = nullptr;
    engine::SceneObject* door = nullptr;
    engine::SceneObject* watch = nullptr;
    std::vector<bool> requests;
};

TEST_F(UIInteractionNodeTest, CircleAndIconSwitchWithHysteresis) {
    struct Step {
        float distance;
        bool circle;
        bool icon;
    };
    // 3.3 lies between the inner range (3) and 1.2 times it (3.6): the look stays.
    const Step steps[] = {{3.7f, true, false}, {3.3f, true, false}, {2.9f, false, true},
                          {3.3f, false, true}, {3.7f, true, false}, {2.9f, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        StandAt(s.distance);
        EXPECT_EQ(CircleShown(), s.circle);
        EXPECT_EQ(IconShown(), s.icon);
        EXPECT_FALSE(watch->activeSelf());
        // The prompt takes taps only while the icon is shown; as a circle it lets them through.
        EXPECT_EQ(node->rayCastImage->raycastTarget, s.icon);
        EXPECT_EQ(node->showTips->gameObject()->activeSelf(), s.icon);
    }
    EXPECT_EQ(node->showTips->text, "hide");
    EXPECT_EQ(requests, std::vector<bool>{true});  // asked once while in reach
    EXPECT_EQ(node->transform()->parent(), screen->transform());
}

// The distance stays at 2.9, inside the inner range, so the angle alone brings the circle back.
TEST_F(UIInteractionNodeTest, TurningAwayShowsTheCircle) {
    StandAt(2.9f);
    ASSERT_TRUE(IconShown());
    eye->SetLocalEulerAngles({0, 40, 0});  // beyond 36 degrees
    Frames(1);
    node->UpdateNode(screen->transform());
    EXPECT_TRUE(CircleShown());
    EXPECT_FALSE(IconShown());
}

// The second tap comes at 0.5 s and must restart the one-second wait. 22 frames later 1.23 s have
// passed since the first tap but only 0.73 s since the second, so the tip is still up. Ten more
// frames make 1.07 s, and it is gone.
TEST_F(UIInteractionNodeTest, ATapPerformsAndShowsItsTipForOneSecondRestartedByASecondTap) {
    target.afterTap = "locked";
    StandAt(2.9f);
    node->DefaultListener();
    EXPECT_EQ(target.uses, 1);
    EXPECT_TRUE(node->failTips->gameObject()->activeSelf());
    EXPECT_EQ(node->failTips->text, "locked");
    Run(15);  // half a second
    node->DefaultListener();
    EXPECT_EQ(target.uses, 2);
    Run(22);  // 0.73 s after the second tap: the first wait would have ended
    EXPECT_TRUE(node->failTips->gameObject()->activeSelf());
    Run(10);
    EXPECT_FALSE(node->failTips->gameObject()->activeSelf());
}

TEST_F(UIInteractionNodeTest, TapsWithoutAUsablePointDoNothing) {
    target.afterTap = "locked";
    // No frame has run yet, so the point has not asked for a prompt and the tap finds nothing to
    // act on.
    node->DefaultListener();  // no point bound
    StandAt(2.9f);
    point->target = nullptr;  // the target went
    node->DefaultListener();
    EXPECT_EQ(target.uses, 0);
    EXPECT_EQ(node->failTips->text, "");
}

// The rows run in order on one prompt. Watch after HideDoor shows that the mute flag is cleared
// again, Shop has no entry in the icon list and falls back to the prompt's own sound, and the last
// row leaves the flag set with "creak", so the pool reset has something to undo.
TEST_F(UIInteractionNodeTest, TheMuteFlagFollowsEverySelectionAndResetsFromThePool) {
    struct Case {
        InterActiveStyle style;
        bool noAudio;
        const char* audio;
    };
    const Case cases[] = {{InterActiveStyle::HideDoor, true, "creak"},
                          {InterActiveStyle::Watch, false, "tap"},
                          {InterActiveStyle::Shop, false, "tap"},
                          {InterActiveStyle::HideDoor, true, "creak"}};
    for (const Case& c : cases) {
        node->SetIconItem(c.style);
        EXPECT_EQ(HasFlag(node->config().flag, UIButtonFlag::NoAudio), c.noAudio);
        EXPECT_EQ(node->config().audio, c.audio);
    }
    node->OnGetObjectFromPool();
    EXPECT_FALSE(HasFlag(node->config().flag, UIButtonFlag::NoAudio));
    EXPECT_EQ(node->config().audio, "tap");
}

}  // namespace
}  // namespace Module
