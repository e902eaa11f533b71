// Sight, fight states and the stealth-kill test, frame by frame with a scripted player.
#include <gtest/gtest.h>

#include "MonsterWorld.h"
#include "game/level/EventKey.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Drives a monster's perception one frame at a time and checks when it moves between Normal, Alert
// and Fight. Idler makes the monster, the tests place or alter the player, and FramesToFight
// measures how long the fight takes to start. The later tests go the other way and check what ends
// a fight, what holds it, and what stops the counting altogether. CanAssTest reuses the same
// fixture to ask canAss about one prepared situation per row.
class MonsterPerceptionTest : public MonsterWorld {
public:
    // A born melee corpse at (10, 0, 5) facing +z standing idle.
    MeleeCorpse* Idler() {
        MeleeCorpse* m = MakeMonster({10, 0, 5}, Level({S::None, BehaviorType::Idle, {}}, {S::None, BehaviorType::Idle, {}}));
        m->Born();
        return m;
    }
    // Frames until m is in Fight (at most `limit`); the count, or -1.
    int FramesToFight(MeleeCorpse* m, int limit) {
        // Counting starts at 1 because the state is read after each step. A monster already in
        // Fight therefore gives 1, and 0 is never returned, which lets callers test for success
        // with "greater than 0".
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (m->fightState() == FightState::Fight) return i;
        }
        return -1;
    }
};

TEST_F(MonsterPerceptionTest, WithinFiveUnitsFightComesAfterATenthOfASecond) {
    MakeSeenPlayer({10, 0.1f, 8});
    MeleeCorpse* m = Idler();
    Steps(1);
    EXPECT_EQ(m->seePlayerPointCount(), 6);
    EXPECT_TRUE(m->isSeePlayer());
    EXPECT_EQ(m->fightState(), FightState::Alert);
    // The extra 1 is the frame already stepped above. A timeout gives -1 + 1 = 0, which fails the
    // lower bound. At 30 frames a second a tenth of a second is 3 frames.
    const int frames = FramesToFight(m, 30) + 1;
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 4);
    EXPECT_EQ(m->target(), player);
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Chase");
}

TEST_F(MonsterPerceptionTest, BeyondFiveUnitsFightComesAfterOneSecond) {
    // 13 - 5 = 8 units away: past the five-unit limit but inside the row's view distance of 15, so
    // only the waiting time changes.
    MakeSeenPlayer({10, 0.1f, 13});
    MeleeCorpse* m = Idler();
    const int frames = FramesToFight(m, 60);
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
}

TEST_F(MonsterPerceptionTest, BehindAWallTheFightLastsFiveSecondsFollowingThePlayer) {
    MakeSeenPlayer({10, 0.1f, 8});
    MeleeCorpse* m = Idler();
    ASSERT_GT(FramesToFight(m, 10), 0);
    Box("Wall", {10, 1, 10}, {8, 2, 0.5f}, WallLayer);
    int fightFrames = 0;
    // The limit of 200 lies well above the 154 frames allowed below, so the loop normally ends by
    // the change of state and not by running out.
    for (int i = 0; i < 200 && m->fightState() == FightState::Fight; ++i) {
        // The sideways drift gives each frame its own x, so a remembered position that had stopped
        // following the player would show up.
        player->transform()->SetPosition({10 + 0.01f * static_cast<float>(i), 0.1f, 12});
        Steps(1);
        if (m->fightState() == FightState::Fight) {
            ++fightFrames;
            // The eye loses one point a frame: from the fourth frame on the player is unseen.
            if (i >= 4) {
                EXPECT_FLOAT_EQ(m->memeryPosition.x, 10 + 0.01f * static_cast<float>(i));
            }
        }
    }
    // Five seconds of 30 frames after the three frames the eye takes to lose the player.
    EXPECT_GE(fightFrames, 150);
    EXPECT_LE(fightFrames, 154);
    EXPECT_EQ(m->fightState(), FightState::Alert);
    auto tree = m->behaviorCtrl()->currBT();
    EXPECT_EQ(tree->name(), "CheckTarget");
    ASSERT_EQ(tree->args.size(), 1u);
}

TEST_F(MonsterPerceptionTest, AStealthPlayerIsLostAtOnce) {
    MakeSeenPlayer({10, 0.1f, 8});
    MeleeCorpse* m = Idler();
    ASSERT_GT(FramesToFight(m, 10), 0);
    player->station(Player::Station::Stealth);
    // Read before any frame runs: stealth hides the player at once, without waiting for the point
    // count to fall or for the five seconds to pass.
    EXPECT_FALSE(m->isSeePlayer());
    Steps(1);
    EXPECT_EQ(m->fightState(), FightState::Alert);
}

TEST_F(MonsterPerceptionTest, WhileAttackIsHeldThePlayerIsNeverLostAndIsLostTheFrameAfter) {
    MakeSeenPlayer({10, 0.1f, 8});
    MeleeCorpse* m = Idler();
    ASSERT_GT(FramesToFight(m, 10), 0);
    m->AddStation(S::Attack);
    player->transform()->SetPosition({10, 0.1f, 30});
    Seconds(7);
    EXPECT_EQ(m->fightState(), FightState::Fight);
    // After 7 seconds the timer reads the delay plus one, already beyond the limit, which is why a
    // single frame without Attack is enough to end the fight.
    EXPECT_FLOAT_EQ(m->missPlayerTime(), m->missPlayerDelayTime + 1);
    m->RemoveStation(S::Attack);
    Steps(1);
    EXPECT_EQ(m->fightState(), FightState::Alert);
}

TEST_F(MonsterPerceptionTest, NothingCountsWhileTiredOrInACutScene) {
    MakeSeenPlayer({10, 0.1f, 8});
    MeleeCorpse* m = Idler();
    m->isTired = true;
    // Ten frames are well over the three or four that a player this close normally needs to start
    // a fight.
    Steps(10);
    EXPECT_EQ(m->fightState(), FightState::Normal);
    EXPECT_FLOAT_EQ(m->seePlayerTime(), 0);
    m->isTired = false;
    // The cast gives the null its Monster* argument type. Sent with null, the event still reaches
    // this monster, as the flag check shows.
    Module::EventCenter::Dispatch(EventKey::MonsterTimeLine, static_cast<Monster*>(nullptr), TimeLineType::Story);
    EXPECT_TRUE(m->ContainStation(S::TimeLine));
    Steps(10);
    EXPECT_EQ(m->fightState(), FightState::Normal);
    EXPECT_FLOAT_EQ(m->seePlayerTime(), 0);
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, static_cast<Monster*>(nullptr), TimeLineType::Story);
    EXPECT_FALSE(m->ContainStation(S::TimeLine));
    Steps(1);
    EXPECT_EQ(m->fightState(), FightState::Alert);
}

TEST_F(MonsterPerceptionTest, ExactlyHalfThePointsIsNotSeeingThePlayer) {
    MakeSeenPlayer({10, 0.1f, 8});
    MeleeCorpse* m = Idler();
    // Leaves 3 of 6 points. Seeing needs more than half, so 3 fails and the fourth point, enabled
    // below, tips it.
    for (int i = 0; i < 3; ++i) player->standSensorPoints[static_cast<size_t>(i)]->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(m->seePlayerPointCount(), 3);
    EXPECT_FALSE(m->isSeePlayer());
    EXPECT_EQ(m->fightState(), FightState::Normal);
    player->standSensorPoints[0]->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(m->seePlayerPointCount(), 4);
    EXPECT_TRUE(m->isSeePlayer());
}

// One situation for canAss. The monster stands at z 5 facing +z, so a player at z 3 with yaw 0 is
// two units behind it and looking at its back.
struct AssCase {
    const char* name;
    engine::Vector3 playerAt;
    float playerYaw;
    MonsterStation flags;
    bool fight;
    bool wall;
    bool expected;
};

class CanAssTest : public MonsterPerceptionTest, public ::testing::WithParamInterface<AssCase> {};

TEST_P(CanAssTest, TheStealthKillTestStepByStep) {
    const AssCase& c = GetParam();
    MakeSeenPlayer(c.playerAt);
    player->transform()->SetRotation(engine::Quaternion::Euler(0, c.playerYaw, 0));
    MeleeCorpse* m = Idler();
    if (c.wall) Box("Wall", {10, 1, 4}, {4, 2, 0.2f}, WallLayer);
    Steps(1);
    // The state and flags are forced after the frame has run, and canAss is asked before another
    // one can change them.
    if (c.fight) m->SwitchFightState(FightState::Fight);
    m->AddStation(c.flags);
    const MonsterStation before = m->station();
    EXPECT_EQ(m->canAss(), c.expected);
    // Asking must leave the monster's flags as they were.
    EXPECT_EQ(m->station(), before);
}

// The first row is the one that succeeds, and the others depart from it. A fight alone refuses the
// kill, but a fight with Paralysis allows it again. The name of each row becomes part of the
// test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, CanAssTest,
    ::testing::Values(AssCase{"BehindInReach", {10, 0.1f, 3}, 0, S::None, false, false, true},
                      AssCase{"TimeLine", {10, 0.1f, 3}, 0, S::TimeLine, false, false, false},
                      AssCase{"Fighting", {10, 0.1f, 3}, 0, S::None, true, false, false},
                      AssCase{"FightingParalysed", {10, 0.1f, 3}, 0, S::Paralysis, true, false, true},
                      AssCase{"InFront", {10, 0.1f, 7}, 0, S::None, false, false, false},
                      AssCase{"TooFar", {10, 0.1f, 0}, 0, S::None, false, false, false},
                      AssCase{"FacingAway", {10, 0.1f, 3}, 180, S::None, false, false, false},
                      AssCase{"WallBetween", {10, 0.1f, 3}, 0, S::None, false, true, false}),
    [](const ::testing::TestParamInfo<AssCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Testing
