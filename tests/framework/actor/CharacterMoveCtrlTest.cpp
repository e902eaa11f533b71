// Character movement on a real floor: world and body axes at the owner's speed, turning towards
// the movement or not, held movement until StopMove, pause, and the smoothed input.
#include <gtest/gtest.h>

#include <memory>

#include "MoveTestOwner.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "framework/actor/CharacterMoveCtrl.h"
#include "framework/actor/ICharacterObject.h"

namespace Module::Testing {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The controller sits on the same body the owner moves, and character() hands out that component,
// so the movement control and the tests work on one mover.
class CharacterOwner : public MoveTestOwner, public ICharacterObject {
public:
    CharacterOwner(engine::World& world, Vector3 at) : MoveTestOwner(world, at) {
        body->SetLayer(8);
        mover = body->AddComponent<engine::CharacterController>();
    }
    engine::Ref<engine::CharacterController> character() const override { return mover; }
    engine::CharacterController* mover;
};

class CharacterMoveCtrlTest : public ::testing::Test {
protected:
    // Ten frames make one second, and at the fixture's speed of 3 one frame covers 0.3 units.
    static constexpr float kFrame = 0.1f;

    // The ground box is 1 high and centred at -0.5, so its top lies at y = 0. The speed has to be
    // set before Create and Born: the control keeps the value it has read, and a later change
    // stays unseen until the owner's switch event fires.
    CharacterMoveCtrlTest() {
        engine::Time::SetFixedDeltaTime(0.0f);
        engine::SceneObject* ground = world.CreateObject("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        owner = std::make_unique<CharacterOwner>(world, Vector3{0, 1.08f, 0});
        owner->delta = kFrame;
        owner->speed = 3;
        ctrl = &owner->Adopt(std::make_unique<CharacterMoveCtrl>(*owner));
        owner->Create();
        owner->Born();
    }
    // A held movement advances in the owner's Frame, so both calls are needed here; the tests that
    // call MoveToDirection themselves step the world alone.
    void Tick(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
            owner->Frame();
        }
    }
    Vector3 Where() const { return owner->body->transform()->position(); }
    Quaternion Facing() const { return owner->body->transform()->rotation(); }

    engine::World world;
    std::unique_ptr<CharacterOwner> owner;
    CharacterMoveCtrl* ctrl = nullptr;
};

struct AxesCase {
    const char* name;
    CharacterMoveType type;
    float yaw;  // the body's heading, degrees
    Vector2 input;
    Vector3 travel;  // after one second
};

class AxesTable : public CharacterMoveCtrlTest, public ::testing::WithParamInterface<AxesCase> {};

// The request is repeated after each world step, ten times 0.3 units for the 3 units of travel in
// the table.
TEST_P(AxesTable, OneSecondAtSpeedThree) {
    const AxesCase& c = GetParam();
    owner->body->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
    const Vector3 start = Where();
    for (int i = 0; i < 10; ++i) {
        world.Step(kFrame);
        EXPECT_TRUE(ctrl->MoveToDirection(c.input, c.type));
    }
    const Vector3 moved = Where() - start;
    EXPECT_NEAR(moved.x, c.travel.x, 1e-3f);
    EXPECT_NEAR(moved.z, c.travel.z, 1e-3f);
    EXPECT_NEAR(Where().y, 1.08f, 0.01f);  // on the floor
    // The move vector is a velocity: its length is the speed 3, not the 0.3 covered in a frame.
    EXPECT_NEAR(ctrl->moveVector().magnitude(), 3, 1e-4f);
}

// At a yaw of 90 degrees the body's forward points along +x and its right along -z, which gives
// the travel of the two Relative rows.
const AxesCase kAxes[] = {
    {"WorldForward", CharacterMoveType::World, 0, {0, 1}, {0, 0, 3}},
    {"WorldForwardIgnoresTheBody", CharacterMoveType::World, 90, {0, 1}, {0, 0, 3}},
    {"RelativeForwardFollowsTheBody", CharacterMoveType::Relative, 90, {0, 1}, {3, 0, 0}},
    {"RelativeRightFollowsTheBody", CharacterMoveType::Relative, 90, {1, 0}, {0, 0, -3}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AxesTable, ::testing::ValuesIn(kAxes),
                         [](const ::testing::TestParamInfo<AxesCase>& info) { return std::string(info.param.name); });

// The body faces +z and the request points to +x, 90 degrees away. A rate of 5 over a 0.1 s frame
// turns by half of that, 45 degrees, and the last call, made without the flag, leaves the heading
// there.
TEST_F(CharacterMoveCtrlTest, RotateToTargetTurnsOnlyWithATurnRateAndADirection) {
    world.Step(kFrame);
    ctrl->MoveToDirection({1, 0}, CharacterMoveType::World, MoveFlag::RotateToTarget);
    EXPECT_EQ(Facing(), Quaternion::identity());  // turn rate 0
    owner->turnRate = 5;                           // half the way per frame
    ctrl->MoveToDirection({0, 0}, CharacterMoveType::World, MoveFlag::RotateToTarget);
    EXPECT_EQ(Facing(), Quaternion::identity());  // nothing to face
    ctrl->MoveToDirection({1, 0}, CharacterMoveType::World, MoveFlag::RotateToTarget);
    EXPECT_NEAR(Quaternion::Angle(Facing(), Quaternion::identity()), 45, 0.1f);
    ctrl->MoveToDirection({1, 0}, CharacterMoveType::World);
    EXPECT_NEAR(Quaternion::Angle(Facing(), Quaternion::identity()), 45, 0.1f);
}

// One request is enough for five frames of 0.3 units, 1.5 in all; after StopMove five more frames
// add nothing.
TEST_F(CharacterMoveCtrlTest, AHeldMovementStepsUntilStopMove) {
    ctrl->MoveToDirectionOnce({0, 1}, CharacterMoveType::World);
    Tick(5);
    EXPECT_NEAR(Where().z, 1.5f, 1e-3f);
    ctrl->StopMove();
    Tick(5);
    EXPECT_NEAR(Where().z, 1.5f, 1e-3f);
}

TEST_F(CharacterMoveCtrlTest, PauseDisablesTheMoverAndContinueEnablesIt) {
    ctrl->MoveToDirectionOnce({0, 1}, CharacterMoveType::World);
    ctrl->Pause();
    EXPECT_FALSE(owner->mover->enabled());
    EXPECT_EQ(ctrl->initStation(), InitStation::UnActive);
    Tick(3);
    EXPECT_NEAR(Where().z, 0, 1e-3f);
    ctrl->Continue();
    Tick(2);
    EXPECT_NEAR(Where().z, 0.6f, 1e-3f);
    owner->Die();
    EXPECT_FALSE(owner->mover->enabled());
    EXPECT_FALSE(ctrl->MoveToDirection({0, 1}, CharacterMoveType::World));
}

TEST_F(CharacterMoveCtrlTest, TheSpeedFollowsTheOwnersStationChanges) {
    EXPECT_EQ(ctrl->speed(), 3);
    owner->speed = 5;
    EXPECT_EQ(ctrl->speed(), 3);
    owner->switched.Invoke();
    EXPECT_EQ(ctrl->speed(), 5);
    // Destroying the control must take its handler off the owner's delegate.
    ctrl->OnDestroy();
    EXPECT_TRUE(owner->switched.Empty());
}

TEST_F(CharacterMoveCtrlTest, TheSmoothedInputTrailsTheRequest) {
    world.Step(kFrame);
    ctrl->MoveToDirection({0, 1}, CharacterMoveType::World);
    EXPECT_GT(ctrl->smoothedInput().y, 0.1f);
    EXPECT_LT(ctrl->smoothedInput().y, 1.0f);
    // No world step runs between these calls, so the smoothing advances with the requests
    // themselves.
    for (int i = 0; i < 20; ++i) ctrl->MoveToDirection({0, 1}, CharacterMoveType::World);
    EXPECT_NEAR(ctrl->smoothedInput().y, 1, 1e-3f);
    EXPECT_EQ(ctrl->moveDir().x, 0);
}

}  // namespace
}  // namespace Module::Testing
