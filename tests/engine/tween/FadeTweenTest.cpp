// The fade tween: a canvas group's alpha to an end value, the group its target.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Adds a canvas group with a chosen starting alpha to the tween world, which owns it.
class FadeTweenTest : public testing::TweenWorld {
protected:
    CanvasGroup* Group(float alpha) {
        CanvasGroup* group = world.CreateObject("Group")->AddComponent<CanvasGroup>();
        group->alpha = alpha;
        return group;
    }
};

TEST_F(FadeTweenTest, FadesFromTheCurrentAlphaToTheEnd) {
    CanvasGroup* group = Group(0.2f);
    Tween t = Tweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // Two frames of 0.25 seconds are half of the fade: 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(group->alpha, 0.6f, 1e-5f);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(FadeTweenTest, KillingTheGroupsTweensStopsTheFade) {
    CanvasGroup* group = Group(0.0f);
    Tween t = Tweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    const float reached = group->alpha;
    // The fade is filed under the id of the group itself, not that of its object. The alpha stays
    // where the kill found it.
    Tweens::KillByTarget(group->Id());
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha, reached);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(FadeTweenTest, StopsSilentlyWhenTheGroupDiesAndNoGroupStartsNothing) {
    CanvasGroup* group = Group(0.0f);
    Tween t = Tweens::Fade(group, 1.0f, 1.0f);
    Frames(1);
    // From here on group must not be used; only the tween's handle is checked.
    Destroy(group->gameObject());
    Frames(4);
    EXPECT_FALSE(t.IsActive());
    // Without a group, Fade returns an inactive handle, so a caller need not test for null first.
    EXPECT_FALSE(Tweens::Fade(nullptr, 1.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
