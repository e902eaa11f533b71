// The shipped trees end to end: a patrol with waits, a chase cutting it mid-wait, losing the
// player and walking back, and an escape to the nearest point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonsterWorld.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Runs the monsters' trees by stepping the world and watching station flags, since the frame on
// which a walk ends depends on the path. The flags show the phase a tree is in, and positions are
// checked once a flag has changed.
class BTTasksTest : public MonsterWorld {
public:
    // Checks before each step and once more after the last, so a condition that already holds
    // costs no step. Take care with a flag left over from an earlier phase: it ends the wait at
    // once.
    template <class F>
    bool Until(F done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    // Compares on the ground plane only, so a difference in height between the monster and the
    // point does not count.
    static bool Near(const Monster* m, engine::Vector3 p, float within = 0.7f) {
        const engine::Vector3 at = m->transform()->position();
        return engine::Vector3::Distance({at.x, 0, at.z}, {p.x, 0, p.z}) < within;
    }
    // A monster born patrolling A (4, 0, 12), B (10, 0, 12), C (16, 0, 12), waiting 1 s.
    MeleeCorpse* Patroller() {
        MonsterLeveEditor level = Level({S::None, BehaviorType::Parallel, {}}, {S::None, BehaviorType::Parallel, {}});
        level.patrolWaitTime = 1;
        level.patrolPoint = {Point("A", {4, 0, 12}), Point("B", {10, 0, 12}), Point("C", {16, 0, 12})};
        // From (10, 0, 5) B is 7 m away, A and C about 9.2 m.
        MeleeCorpse* m = MakeMonster({10, 0, 5}, level);
        m->Born();
        return m;
    }
};

TEST_F(BTTasksTest, APatrolWalksToTheSecondPointWaitsAndGoesOn) {
    MeleeCorpse* m = Patroller();
    Steps(2);
    EXPECT_TRUE(m->ContainStation(S::Paraller));
    EXPECT_EQ(m->moveStyle(), MoveStyle::Walk);
    ASSERT_TRUE(Until([&] { return m->ContainStation(S::Wait); }));
    EXPECT_TRUE(Near(m, {10, 0, 12}));
    EXPECT_FALSE(m->ContainStation(S::Paraller));
    // The wait lasts 1 s: still held after 0.8 s, over after 1.2 s.
    Seconds(0.8f);
    EXPECT_TRUE(m->ContainStation(S::Wait));
    Seconds(0.4f);
    EXPECT_FALSE(m->ContainStation(S::Wait));
    EXPECT_TRUE(m->ContainStation(S::Paraller));
    // The flag was just seen to fall, so this can only be the next wait, the one at C.
    ASSERT_TRUE(Until([&] { return m->ContainStation(S::Wait); }));
    EXPECT_TRUE(Near(m, {16, 0, 12}));
}

TEST_F(BTTasksTest, AChaseCuttingAPatrolMidWaitNeverSendsTheMonsterOn) {
    MeleeCorpse* m = Patroller();
    ASSERT_TRUE(Until([&] { return m->ContainStation(S::Wait); }));
    // Cuts the 1 s wait halfway, with 0.5 s still to run.
    Seconds(0.5f);
    m->Chase();
    EXPECT_EQ(m->fightState(), FightState::Fight);
    EXPECT_FALSE(m->ContainStation(S::Wait));
    Steps(1);
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Chase");
    // Four times what was left of the wait, so a wait that had outlived the chase would have sent
    // the monster on by now.
    Seconds(2);
    EXPECT_FALSE(m->ContainStation(S::Paraller));
    EXPECT_TRUE(Near(m, {10, 0, 12}));
}

TEST_F(BTTasksTest, LosingThePlayerWalksThereLooksFiveSecondsAndWalksBackToTheResetTree) {
    MeleeCorpse* m = MakeMonster({10, 0, 5}, Level({S::None, BehaviorType::Idle, {}}, {S::None, BehaviorType::Idle, {}}));
    m->Born();
    Steps(1);
    m->Chase();
    // Set by hand, 7 m from the birth place, so that the walk there and the walk back end at
    // clearly different spots.
    m->memeryPosition = {10, 0, 12};
    m->LosePlayer();
    EXPECT_EQ(m->fightState(), FightState::Alert);
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "CheckTarget");
    ASSERT_TRUE(Until([&] { return m->ContainStation(S::CheckLook); }));
    EXPECT_TRUE(Near(m, {10, 0, 12}));
    // Brackets the five seconds: still looking at 4.8 s, done at 5.1 s.
    Seconds(4.8f);
    EXPECT_TRUE(m->ContainStation(S::CheckLook));
    Seconds(0.3f);
    EXPECT_FALSE(m->ContainStation(S::CheckLook));
    EXPECT_EQ(m->fightState(), FightState::Normal);
    EXPECT_TRUE(m->ContainStation(S::ResetToBorn));
    ASSERT_TRUE(Until([&] { return !m->ContainStation(S::ResetToBorn); }));
    EXPECT_TRUE(Near(m, {10, 0, 5}));
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Idle");
}

TEST_F(BTTasksTest, AnEscapeRunsToTheNearestPointAndHidesAfterItsSequence) {
    MonsterLeveEditor level = Level({S::None, BehaviorType::Idle, {}}, {S::None, BehaviorType::Idle, {}});
    // The distances are 8, 3 and 5 m. The nearest stands in the middle of the list, so taking the
    // first or the last entry would fail.
    level.escapePoint = {Point("Far", {10, 0, 13}), Point("Near", {13, 0, 5}), Point("Mid", {5, 0, 5})};
    MeleeCorpse* m = MakeMonster({10, 0, 5}, level);
    m->Born();
    Steps(1);
    m->behaviorCtrl()->SwitchBehavior("Escape", {});
    Steps(2);
    EXPECT_EQ(m->moveStyle(), MoveStyle::Run);
    // The navmesh agent going off marks the end of the run, with the object still active.
    ASSERT_TRUE(Until([&] { return !m->navmesh()->enabled(); }));
    EXPECT_TRUE(Near(m, {13, 0, 5}));
    EXPECT_TRUE(m->gameObject()->activeSelf());
    Seconds(1.1f);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    // 3 m along +z from the escape point, where the sequence left it, held to 0.1 m instead of the
    // usual 0.7 m.
    EXPECT_TRUE(Near(m, {13, 0, 8}, 0.1f));
}

}  // namespace
}  // namespace Game::Testing
