// The player's movement and look on a real floor: the speed factors, slowed time, held input,
// pitch limits, the head-room rays, knock-backs and the step noise.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "PlayerWorld.h"
#include "engine/physics/Physics.h"
#include "framework/audio/Setting.h"
#include "game/monsters/MonsterCtrl.h"

namespace Game {
namespace {

using S = PlayerStation;

// Every test here starts with a player already made and standing on the floor, because the falling
// of the first frames would disturb the measured positions and heights. Tests drive it either
// through Hold, which steps the world and passes the stick once per frame, or by calling the
// player's methods and then stepping.
class PlayerMovementTest : public Testing::PlayerWorld {
public:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakePlayer();
        Steps(3);  // lands on the floor
    }
    // Holds the stick at `stick` for `frames` frames (the HUD's calls), one frame each.
    void Hold(engine::Vector2 stick, int frames, float dt = Frame) {
        for (int i = 0; i < frames; ++i) {
            world->Step(dt);
            player->Movement(stick, Player::EInputType::UI);
        }
    }
};

// One row of the speed table: the states to switch on and the speed expected from a base of 4.
struct SpeedCase {
    const char* name;
    bool squat, aim, reloading, run;
    float speed;
};

class PlayerSpeedTest : public Testing::PlayerWorld, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerSpeedTest, FactorsMultiplyTheBaseSpeed) {
    MakePlayer();
    // The three factors are set here, so the expected speeds do not depend on the shipped tuning.
    Module::GameAttribute& a = player->playerAtt;
    a.crouchMovek = 0.5f;
    a.aimMoveK = 0.8f;
    a.runMoveK = 1.5f;
    const SpeedCase& c = GetParam();
    // Crouching, aiming and running are read from these plain members, while reloading is read
    // from the state flags, so the two kinds are set in different ways.
    player->isSquat = c.squat;
    player->isAim = c.aim;
    player->isRun = c.run;
    if (c.reloading) player->station(S::Reloading);
    EXPECT_FLOAT_EQ(player->MoveSpeed(), c.speed);
    // MoveSpeed also leaves its result in tempSpeed, not only in the return value.
    EXPECT_FLOAT_EQ(player->tempSpeed, c.speed);
}

// The factors multiply: crouched, aiming and running gives 4 * 0.5 * 0.8 * 1.5 = 2.4. Reloading
// cancels the aim factor, so aiming while reloading stays at 4 instead of 3.2.
INSTANTIATE_TEST_SUITE_P(Speeds, PlayerSpeedTest,
                         ::testing::Values(SpeedCase{"Walk", false, false, false, false, 4},
                                           SpeedCase{"Crouch", true, false, false, false, 2},
                                           SpeedCase{"Aim", false, true, false, false, 3.2f},
                                           SpeedCase{"AimWhileReloading", false, true, true, false, 4},
                                           SpeedCase{"Run", false, false, false, true, 6},
                                           SpeedCase{"CrouchAimRun", true, true, false, true, 2.4f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerMovementTest, HalfDeflectionWalksAtFullSpeedOnceSettled) {
    // The first thirty frames let the smoothed input settle; only the second thirty are measured.
    Hold({0, 0.5f}, 30);
    const float z0 = player->transform()->position().z;
    Hold({0, 0.5f}, 30);
    // Thirty frames cover 4 units, the full walking speed over one second, although the stick is
    // only half deflected. The deflection gives the direction and does not scale the speed.
    EXPECT_NEAR(player->transform()->position().z - z0, 4.0f, 0.05f);
    EXPECT_TRUE(player->isMoving);
}

TEST_F(PlayerMovementTest, SlowedTimeCoversTheSameDistance) {
    Hold({0, 1}, 30);
    const float z0 = player->transform()->position().z;
    Hold({0, 1}, 30);
    const float normal = player->transform()->position().z - z0;
    // From here on game time runs at half rate while Hold passes the same dt, so equal distances
    // show that the player's movement makes up for the time scale.
    engine::Time::SetTimeScale(0.5f);
    const float z1 = player->transform()->position().z;
    Hold({0, 1}, 30);
    const float slowed = player->transform()->position().z - z1;
    EXPECT_NEAR(normal, 4.0f, 0.05f);
    EXPECT_NEAR(slowed, normal, 0.05f);
}

TEST_F(PlayerMovementTest, AHeldPlayerStopsAtOnceWhileTheSwayInputDecays) {
    Hold({0, 1}, 30);
    // Death is one of the flags that forbid movement, so the full stick held below must have no
    // effect on the position.
    player->station(S::Death);
    const engine::Vector3 p0 = player->transform()->position();
    Hold({0, 1}, 1);
    EXPECT_EQ(player->moveDir, engine::Vector3());
    EXPECT_NEAR((player->transform()->position() - p0).magnitude(), 0, 1e-4f);
    // The smoothed input that feeds the sway is still on its way down after one frame: below the
    // held value of 1, but not yet near 0.
    EXPECT_GT(player->currentMoveInput.y, 0.1f);
    EXPECT_LT(player->currentMoveInput.y, 1.0f);
}

TEST_F(PlayerMovementTest, PitchStopsAtSixtyAndAReadOf350IsMinusTen) {
    engine::Transform* head = player->cameraRoot.Get();
    // With the setting at 0 the look factor is 0.16 degrees per unit, which the yaw check at the
    // end relies on: 100 units turn the body by 16 degrees.
    Module::Setting::controllerSetting().sensitivity.value = 0;
    head->SetLocalEulerAngles({60, 0, 0});
    player->Rotate({0, -100});  // looking further down
    EXPECT_NEAR(head->localEulerAngles().x, 60, 1e-3f);
    // Euler angles may read back as 0 to 360. Clamped as it stands, 350 would be cut to the limit
    // of 60, so it has to be taken as -10 first.
    head->SetLocalEulerAngles({350, 0, 0});
    player->Rotate({0, 0});
    const float x = head->localEulerAngles().x;
    // Folds the reading the same way, so the check accepts both 350 and -10.
    EXPECT_NEAR(x > 180 ? x - 360 : x, -10, 1e-3f);
    player->Rotate({100, 0});  // yaw by 0.16 per unit
    EXPECT_NEAR(player->transform()->localEulerAngles().y, 16, 1e-3f);
}

TEST_F(PlayerMovementTest, OneBlockedRayOfFiveKeepsTheCrouchedPlayerDown) {
    // A beam above the forward ray only.
    Box("Beam", {0, 1.5f, 0.3f}, {0.1f, 0.1f, 0.1f}, WallLayer);
    // The counter is compared over five standing frames, so any head-room ray cast without need
    // would show up.
    const int64_t before = engine::Physics::queryCount();
    Steps(5);
    EXPECT_EQ(engine::Physics::queryCount(), before);  // standing casts nothing
    EXPECT_TRUE(player->canStand);
    player->StandOrSquat();
    // The rays are cast while the player is crouched, so canStand changes only after a step. A
    // single blocked ray is enough to clear it, and that also forbids running.
    Steps(1);
    EXPECT_FALSE(player->canStand);
    EXPECT_TRUE(player->NotRun());
    // Five units aside the beam is out of reach of all the rays; the one step that follows casts
    // exactly five and frees the player to stand.
    player->transform()->SetPosition({5, 0.1f, 0});
    const int64_t clear = engine::Physics::queryCount();
    Steps(1);
    EXPECT_TRUE(player->canStand);
    EXPECT_EQ(engine::Physics::queryCount() - clear, 5);
}

TEST_F(PlayerMovementTest, StandOrSquatResizesTheMoverAndSwapsTheSensorParents) {
    player->StandOrSquat();
    EXPECT_TRUE(player->isSquat);
    EXPECT_FLOAT_EQ(player->characterController->height(), 0.8f);
    // The centre lies at half the height, 0.4 of 0.8, which keeps the bottom of the mover at the
    // player's feet when it shrinks.
    EXPECT_EQ(player->characterController->center(), engine::Vector3(0, 0.4f, 0));
    EXPECT_TRUE(player->crouchSensors->gameObject()->activeSelf());
    EXPECT_FALSE(player->standSensors->gameObject()->activeSelf());
    // The camera height is eased and not set at once, so it is read only after the easing has had
    // time to finish.
    Seconds(0.4f);
    EXPECT_NEAR(player->cameraRoot->localPosition().y, 0.8f, 1e-4f);
    player->StandOrSquat();
    EXPECT_FALSE(player->ContainStation(S::Crouch));
    EXPECT_FLOAT_EQ(player->characterController->height(), 1.72f);
}

TEST_F(PlayerMovementTest, ADownwardKnockBackPushesUpAndDecays) {
    player->AddImpact({1, -1, 0}, 4);
    EXPECT_TRUE(player->impactMove);
    // The direction is normalised and its downward part turned upwards: (1, -1, 0) with force 4
    // gives 4 / sqrt(2), about 2.83, on both x and y.
    EXPECT_NEAR(player->impact.y, 4 / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(player->impact.x, 4 / std::sqrt(2.0f), 1e-4f);
    const float x0 = player->transform()->position().x;
    // Two seconds are enough for the impact to die out and clear impactMove, and for the player to
    // come back to the floor after being pushed up.
    Seconds(2.0f);
    EXPECT_FALSE(player->impactMove);
    EXPECT_GT(player->transform()->position().x - x0, 0.3f);
    EXPECT_TRUE(player->characterController->isGrounded());
}

TEST_F(PlayerMovementTest, TheStepNoiseGoesOutEveryFrameStandingStill) {
    MonsterCtrl monsters;
    engine::SceneObject* monster = world->CreateObject("Ear");
    monster->transform()->SetPosition({0, 1, 2});
    auto* ear = monster->AddComponent<Module::AgentHear>();
    ear->hearRange = 2;
    int heard = 0;
    auto sub = ear->onHearTarget.Subscribe([&heard](engine::Vector3, const Module::AgentHear::Args& args) {
        // The first argument tells what kind of noise it is. Only "Chase" counts here, so other
        // noises cannot disturb the count of one per frame.
        if (std::any_cast<std::string>(args.at(0)) == "Chase") ++heard;
    });
    Steps(10);
    EXPECT_EQ(heard, 10);
    EXPECT_FLOAT_EQ(player->stepRange, config->stepRange);
    player->StandOrSquat();
    Steps(1);
    // The range follows the crouched state on the next step, without any movement input.
    EXPECT_FLOAT_EQ(player->stepRange, config->squatStepRange);
}

}  // namespace
}  // namespace Game
