// The camera rig's kick and its settling, the late follow after the player's late hook, and the
// main camera's static access, stack and reset.
#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

class CameraTest : public Testing::PlayerWorld {};

TEST_F(CameraTest, ShotsKickInStepsUpToTheBoundAndTheKickFallsAtTenDegreesASecond) {
    MakePlayer();
    Steps(1);
    std::vector<float> targets;
    // All eight shots fall within one frame, so nothing settles between them. Each adds 5 until
    // the sixth reaches 30, and the last two change nothing.
    for (int i = 0; i < 8; ++i) {
        Module::EventCenter::Dispatch(EventKey::OnWeaponFire, static_cast<Weapon*>(weapon));
        targets.push_back(rig->targetValue);
    }
    EXPECT_EQ(targets, (std::vector<float>{5, 10, 15, 20, 25, 30, 30, 30}));
    // One second at ten degrees a second takes the target from 30 to 20. `value` trails the
    // target, hence its wider tolerance.
    Seconds(1.0f);
    EXPECT_NEAR(rig->targetValue, 20, 0.01f);
    EXPECT_NEAR(rig->value, 20, 0.5f);
    // The rig's parent is turned up by the kick.
    EXPECT_NEAR(rig->transform()->parent()->localEulerAngles().x, 360 - rig->value, 1e-3f);
    // The remaining 20 degrees need 2 s; the extra half second shows that the fall stops at 0 and
    // doesn't go below it.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(rig->targetValue, 0);
}

TEST_F(CameraTest, PausedTimeHoldsTheKick) {
    MakePlayer();
    Steps(1);
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, static_cast<Weapon*>(weapon));
    Module::TimeHelper::Pause();
    // Frames still run here, but game time doesn't. Unpaused, a kick of 5 would be gone after half
    // a second.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(rig->targetValue, 5);
    // The pause is held statically, so it is lifted here to keep it from outlasting the test.
    Module::TimeHelper::Continue();
}

TEST_F(CameraTest, TheRigFollowsThePointAfterThePlayersLateHookInTheSameFrame) {
    MakePlayer({0, 5, 0});  // falling: the late hook moves the player
    Steps(1);
    for (int i = 0; i < 5; ++i) {
        // The height is taken before the step, so the first check below shows that the player fell
        // during this very frame. A rig that followed before the late hook would then be one
        // frame's fall away from the point and fail the second check.
        const float y0 = player->transform()->position().y;
        world->Step(Frame);
        const engine::Vector3 point = weapon->cameraPoint->position();
        EXPECT_LT(point.y, y0 + 1.72f);
        EXPECT_NEAR((rig->transform()->position() - point).magnitude(), 0, 1e-4f);
    }
}

TEST_F(CameraTest, TheMainCameraGivesStaticAccessItsStackAndItsReset) {
    engine::SceneObject* o = world->CreateObject("Main Camera");
    auto* base = o->AddComponent<engine::Camera>();
    auto* ctrl = o->AddComponent<CameraCtrl>();
    auto* ui = world->CreateObject("2D")->AddComponent<engine::Camera>();
    ctrl->uiCameraRef = engine::Ref<engine::Camera>(ui);
    Steps(1);
    EXPECT_EQ(CameraCtrl::Instance(), ctrl);
    EXPECT_EQ(Module::CameraCtrl::Instance(), ctrl);
    EXPECT_EQ(Module::CameraCtrl::Instance()->uiCamera(), ui);
    EXPECT_EQ(CameraCtrl::baseCamera(), base);
    EXPECT_EQ(CameraCtrl::trans(), o->transform());
    auto* a = world->CreateObject("A")->AddComponent<engine::Camera>();
    auto* b = world->CreateObject("B")->AddComponent<engine::Camera>();
    // Both cameras go in at index 0, so the later one pushes the earlier back and the stack reads
    // b, a.
    CameraCtrl::AddCamera(a, 0);
    CameraCtrl::AddCamera(b, 0);
    ASSERT_EQ(base->cameraStack.size(), 2u);
    EXPECT_EQ(base->cameraStack[0].Get(), b);
    CameraCtrl::RemoveCamera(b);
    CameraCtrl::RemoveCamera(a);
    EXPECT_TRUE(base->cameraStack.empty());
    o->transform()->SetEulerAngles({10, 20, 0});
    base->fieldOfView = 70;
    CameraCtrl::Reset();
    EXPECT_EQ(o->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_FLOAT_EQ(base->fieldOfView, 45);
    ctrl->HideMainCamera();
    EXPECT_FALSE(o->activeSelf());
    ctrl->ShowMainCamera();
    EXPECT_TRUE(o->activeSelf());
    // Once the object is destroyed the static accessors must give null instead of a stale pointer,
    // and `Reset` must accept that.
    world->Destroy(o);
    Steps(1);
    EXPECT_EQ(CameraCtrl::baseCamera(), nullptr);
    EXPECT_EQ(Module::CameraCtrl::Instance(), nullptr);
    CameraCtrl::Reset();  // nothing to reset
}

TEST_F(CameraTest, TheMainCameraTakesTheEyesRotationLate) {
    engine::SceneObject* o = world->CreateObject("Main Camera");
    o->AddComponent<engine::Camera>();
    o->AddComponent<CameraCtrl>();
    MakePlayer();
    Steps(1);
    player->Rotate({200, 0});
    // A single frame has to carry the turn from the player through the eye to the main camera. The
    // rotations are compared exactly, so a copy made before the eye turned would fail.
    Steps(1);
    EXPECT_EQ(o->transform()->rotation(), eye->transform()->rotation());
}

}  // namespace
}  // namespace Game
