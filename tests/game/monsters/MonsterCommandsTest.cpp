// The monster's commands: moves and their arrival policy, the walk back, patrol points, alarm
// and roar with and without animation, the cut-scene freeze and the idle variations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonsterWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "game/level/EventKey.h"
#include "game/monsters/IdleStyle.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;
using engine::NavMeshPathStatus;

// Drives a monster by direct calls with its trees removed, so a change of station, move style or
// position comes from the command under test and not from a tree. Born builds the monster, and
// Until steps frames up to a limit, for commands whose end depends on path and walking time.
class MonsterCommandsTest : public MonsterWorld {
public:
    // The two level entries are the start and the reset behaviour; tests that walk a monster back
    // vary the second one. Trees are swapped after creation and before birth, so the monster is
    // born with just the named ones.
    MeleeCorpse* Born(engine::Vector3 at, MonsterLeveEditor level = Level({S::None, BehaviorType::Idle, {}},
                                                                        {S::None, BehaviorType::Idle, {}}),
                      std::vector<std::string> trees = {}) {
        MeleeCorpse* m = MakeMonster(at, std::move(level));
        // Only the trees asked for: the commands are driven by the test.
        m->behaviorTree.clear();
        for (const std::string& name : trees) m->behaviorTree.push_back(Tree(name));
        m->Born();
        return m;
    }
    // Frames until `done` holds (at most `limit`); whether it did.
    template <class F>
    bool Until(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        // The loop asks before it steps, so the result of the last frame still needs this look:
        // with a limit of 5, the condition is asked up to six times over five frames.
        return done();
    }
};

TEST_F(MonsterCommandsTest, ACompleteArrivalLeavesThePatrolAndStandsBeforeTheCallerHearsIt) {
    MeleeCorpse* m = Born({5, 0, 5});
    // Set by hand in place of a running patrol, so that the arrival has a flag to clear.
    m->AddStation(S::Paraller);
    std::vector<std::pair<NavMeshPathStatus, bool>> heard;
    // Filled inside the callback, because the order matters: the style must already be None when
    // the caller hears of the arrival, not just some time later.
    std::vector<MoveStyle> styleWhenArrived;
    ASSERT_TRUE(m->MoveTo(MoveStyle::Walk, {8, 0, 5}, [&](NavMeshPathStatus s, bool arrived) {
        heard.emplace_back(s, arrived);
        if (arrived) styleWhenArrived.push_back(m->moveStyle());
    }));
    EXPECT_EQ(m->moveStyle(), MoveStyle::Walk);
    ASSERT_TRUE(Until([&] { return !styleWhenArrived.empty(); }));
    EXPECT_EQ(styleWhenArrived, std::vector<MoveStyle>{MoveStyle::None});
    EXPECT_FALSE(m->ContainStation(S::Paraller));
    // Earlier reports may come with arrived false, so the last one is compared.
    EXPECT_EQ(heard.back(), std::make_pair(NavMeshPathStatus::PathComplete, true));
}

// The target lies where the navigation mesh gives no complete path. With an Idle reset the monster
// gives up as soon as it learns this, instead of walking to the nearest edge.
TEST_F(MonsterCommandsTest, APartialPathToTheIslandRoarsAndWalksBackTiredWhenTheResetIsIdle) {
    MeleeCorpse* m = Born({5, 0, 5});
    std::vector<std::pair<NavMeshPathStatus, bool>> heard;
    m->MoveTo(MoveStyle::Walk, {32, 0, 2}, [&](NavMeshPathStatus s, bool arrived) { heard.emplace_back(s, arrived); });
    // Five frames are far too few to walk there, so the report must come from the path result and
    // not from an arrival.
    ASSERT_TRUE(Until([&] { return !heard.empty(); }, 5));
    EXPECT_EQ(heard.front(), std::make_pair(NavMeshPathStatus::PathPartial, false));
    EXPECT_TRUE(m->ContainStation(S::ResetToBorn));
    EXPECT_TRUE(m->isTired);
    // The tiredness is temporary and has to be gone after just over a second.
    Seconds(1.1f);
    EXPECT_FALSE(m->isTired);
}

// Same target as the test before, but the reset entry is Parallel, and that alone changes the
// policy: the partial path is walked to its end, and the return starts there.
TEST_F(MonsterCommandsTest, APartialPathWithAPatrolResetWalksToTheEdgeAndThenRoarsBack) {
    MeleeCorpse* m = Born({5, 0, 5}, Level({S::None, BehaviorType::Idle, {}}, {S::None, BehaviorType::Parallel, {}}));
    bool arrived = false;
    // The callback can run more than once, so an arrival is latched and a later false cannot erase
    // it.
    m->MoveTo(MoveStyle::Walk, {32, 0, 2}, [&](NavMeshPathStatus, bool a) { arrived = arrived || a; });
    Steps(2);
    // Two frames in, the Idle reset would already have turned back; here the walk goes on.
    EXPECT_FALSE(m->ContainStation(S::ResetToBorn));
    ASSERT_TRUE(Until([&] { return arrived; }));
    EXPECT_TRUE(m->ContainStation(S::ResetToBorn));
    EXPECT_TRUE(m->isTired);
}

TEST_F(MonsterCommandsTest, TheWalkBackTurnsSwitchesToTheResetTreeAndTakesTheResetFlags) {
    // Start and reset entries differ on purpose: Escape and the Chase tree can then come from
    // nothing but the reset.
    MeleeCorpse* m = Born({5, 0, 5}, Level({S::None, BehaviorType::None, {}}, {S::Escape, BehaviorType::Chase, {}}), {"Chase"});
    bool away = false;
    m->MoveTo(MoveStyle::Walk, {12, 0, 12}, [&](NavMeshPathStatus, bool arrived) { away = away || arrived; });
    ASSERT_TRUE(Until([&] { return away; }));
    // Raised first so that the fall back to Normal at the start of the return can be seen.
    m->SwitchFightState(FightState::Alert);
    int calls = 0;
    // With false as the first argument the monster goes back without getting tired, unlike after a
    // partial path.
    m->ResetToBorn(false, [&] { ++calls; });
    EXPECT_TRUE(m->ContainStation(S::ResetToBorn));
    EXPECT_EQ(m->fightState(), FightState::Normal);
    EXPECT_FALSE(m->isTired);
    ASSERT_TRUE(Until([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    // The whole station is compared, so this also shows that ResetToBorn is gone and Escape alone
    // remains.
    EXPECT_EQ(m->station(), S::Escape);
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Chase");
    // The walk ends near the birth point, not exactly on it. It began about 9.9 units away, so 0.6
    // still proves the return.
    EXPECT_LT(engine::Vector3::Distance(m->transform()->position(), {5, 0, 5}), 0.6f);
}

// One patrol type with its number of points and the point indices that successive calls must
// return, in order.
struct PatrolCase {
    const char* name;
    PatrolType type;
    int points;
    std::vector<int> visits;
};

class PatrolPointTest : public MonsterCommandsTest, public ::testing::WithParamInterface<PatrolCase> {};

// The index is passed by reference: a call returns the point to walk to and moves the index on for
// the next call. Pingpong over three points gives 1, 2, 1, 0, 1, 2, so the end points are not
// repeated at the turn. With a single point the starting index 1 is out of range and must still
// lead to point 0.
TEST_P(PatrolPointTest, ThePatrolStartsAtTheSecondPointAndWalksByItsType) {
    const PatrolCase& c = GetParam();
    MonsterLeveEditor level = Level();
    level.patrolType = c.type;
    // Points lie 4 apart from x = 2, so the index can be read back from a position: x = 10 gives
    // (10 - 2) / 4 = 2, and the added 0.5 rounds away float error before the cast.
    for (int i = 0; i < c.points; ++i) level.patrolPoint.push_back(Point("P" + std::to_string(i), {2.0f + 4 * static_cast<float>(i), 0, 10}));
    MeleeCorpse* m = Born({10, 0, 5}, level);
    int index = 1;
    std::vector<int> visits;
    for (size_t i = 0; i < c.visits.size(); ++i) {
        const engine::Vector3 p = m->GetPatrolPoint(index);
        visits.push_back(static_cast<int>((p.x - 2) / 4 + 0.5f));
    }
    EXPECT_EQ(visits, c.visits);
}

INSTANTIATE_TEST_SUITE_P(Types, PatrolPointTest,
                         ::testing::Values(PatrolCase{"Loop", PatrolType::Loop, 3, {1, 2, 0, 1, 2}},
                                           PatrolCase{"Pingpong", PatrolType::Pingpong, 3, {1, 2, 1, 0, 1, 2}},
                                           PatrolCase{"LoopOnePoint", PatrolType::Loop, 1, {0, 0, 0}},
                                           PatrolCase{"PingpongOnePoint", PatrolType::Pingpong, 1, {0, 0, 0}},
                                           PatrolCase{"RandomOnePoint", PatrolType::Random, 1, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<PatrolCase>& info) { return std::string(info.param.name); });

// Compares the index before and after a call, since a random order has no fixed list of visits.
// Fifty draws over three points give a repeat or an index outside 0 to 2 ample chance to show.
TEST_F(MonsterCommandsTest, ARandomPatrolNeverPicksThePointItStandsAt) {
    MonsterLeveEditor level = Level();
    level.patrolType = PatrolType::Random;
    for (int i = 0; i < 3; ++i) level.patrolPoint.push_back(Point("P" + std::to_string(i), {2.0f + 4 * static_cast<float>(i), 0, 10}));
    MeleeCorpse* m = Born({10, 0, 5}, level);
    int index = 1;
    for (int i = 0; i < 50; ++i) {
        const int before = index;
        m->GetPatrolPoint(index);
        EXPECT_NE(index, before);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
    }
}

TEST_F(MonsterCommandsTest, WithoutPatrolPointsTheErrorIsLoggedAndTheMonsterStays) {
    std::vector<std::string> lines;
    // The sink writes into the local list, so it is removed before the list goes out of scope.
    const int sink = engine::Log::AddSink([&](const engine::LogEntry& e) { lines.push_back(e.text); });
    MeleeCorpse* m = Born({10, 0, 5});
    int index = 1;
    // Its own position is the answer, so a caller that walks to the result stays where it is.
    EXPECT_EQ(m->GetPatrolPoint(index), m->transform()->position());
    engine::Log::RemoveSink(sink);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "巡逻点出错"), lines.end());
}

TEST_F(MonsterCommandsTest, AlarmAndRoarWithoutAnimationUndoTheirFlagAndRoarCallsBackOnce) {
    MeleeCorpse* m = Born({10, 0, 5});
    m->AddStation(S::Paraller);
    // This monster has no animator set up, so the alarm cannot play, and the flag must not stay
    // behind without an animation to end it.
    EXPECT_FALSE(m->Alarm());
    EXPECT_FALSE(m->ContainStation(S::Alarm));
    int calls = 0;
    // False says that no animation plays, yet the callback has already run inside the call, so a
    // caller waiting for the roar is not stuck.
    EXPECT_FALSE(m->Roar([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m->ContainStation(S::Roar));
    EXPECT_FALSE(m->ContainStation(S::Paraller));
    m->AddStation(S::Paralysis);
    // Under Paralysis the roar is refused outright: the result is false again, but this time the
    // callback does not run and the count stays at 1.
    EXPECT_FALSE(m->Roar([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(MonsterCommandsTest, ARoarWithItsAnimationCallsBackAtTheAnimationsEndAndThenDropsTheFlag) {
    MeleeCorpse* m = MakeMonster<MeleeCorpse>({10, 0, 5}, Level({S::None, BehaviorType::Idle, {}}, {}), [](MeleeCorpse& monster) {
        engine::Animator* animator = monster.gameObject()->AddComponent<engine::Animator>();
        animator->SetController(
            engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.controller"));
        monster._animator = engine::Ref<engine::Animator>(animator);
        // Maps the command's key to the controller state; the trees go too, so nothing else starts
        // an animation.
        monster.animationKey = {{"roar", "Melee_roar"}};
        monster.behaviorTree.clear();
    });
    m->Born();
    Steps(1);
    m->AddStation(S::Paraller);
    // Records whether the Roar flag was still up when the callback ran; a single true proves that
    // the callback comes before the flag drops.
    std::vector<bool> roaringWhenCalled;
    ASSERT_TRUE(m->Roar([&] { roaringWhenCalled.push_back(m->ContainStation(S::Roar)); }));
    EXPECT_TRUE(m->ContainStation(S::Roar));
    EXPECT_FALSE(m->ContainStation(S::Paraller));
    // Refused while the first roar plays. Its callback would add a false, which the comparison
    // below would show.
    EXPECT_FALSE(m->Roar([&] { roaringWhenCalled.push_back(false); }));
    // The end is bracketed: nothing at 1.3 s, done at 1.7 s. A changed roar clip length or
    // transition would move this window.
    Seconds(1.3f);
    EXPECT_TRUE(roaringWhenCalled.empty());
    EXPECT_TRUE(m->ContainStation(S::Roar));
    Seconds(0.4f);
    EXPECT_EQ(roaringWhenCalled, std::vector<bool>{true});
    EXPECT_FALSE(m->ContainStation(S::Roar));
    Seconds(1);
    EXPECT_EQ(roaringWhenCalled.size(), 1u);
}

// A cut-scene type and whether it breaks off what its own monster was doing.
struct FreezeCase {
    const char* name;
    TimeLineType type;
    bool broken;
};

class FreezeTest : public MonsterCommandsTest, public ::testing::WithParamInterface<FreezeCase> {};

// The events name b alone, but all three monsters must freeze and be released. The type decides
// only whether b loses its running command.
TEST_P(FreezeTest, ACutSceneFreezesEveryMonsterAndBreaksOnlyItsOwn) {
    MeleeCorpse* a = Born({5, 0, 5});
    MeleeCorpse* b = Born({10, 0, 5});
    MeleeCorpse* c = Born({15, 0, 5});
    // A wait far longer than the test, so a missing Wait flag means it was broken off and not that
    // it ran out.
    for (MeleeCorpse* m : {a, b, c}) m->WaitWhile(10, nullptr);
    Steps(1);  // the monsters hear the cut-scene events from their start on
    Module::EventCenter::Dispatch(EventKey::MonsterTimeLine, static_cast<Monster*>(b), GetParam().type);
    for (MeleeCorpse* m : {a, b, c}) {
        EXPECT_TRUE(m->ContainStation(S::TimeLine));
        EXPECT_FALSE(m->canSee());
        EXPECT_FLOAT_EQ(m->moveSpeed(), 0);
    }
    EXPECT_TRUE(a->ContainStation(S::Wait));
    // For Ass, broken is true and b must have lost its wait; for GetOut it keeps it.
    EXPECT_EQ(b->ContainStation(S::Wait), !GetParam().broken);
    EXPECT_TRUE(c->ContainStation(S::Wait));
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, static_cast<Monster*>(b), GetParam().type);
    for (MeleeCorpse* m : {a, b, c}) EXPECT_FALSE(m->ContainStation(S::TimeLine));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FreezeTest,
                         ::testing::Values(FreezeCase{"Ass", TimeLineType::Ass, true}, FreezeCase{"GetOut", TimeLineType::GetOut, false}),
                         [](const ::testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.name); });

TEST_F(MonsterCommandsTest, AWaitHoldsTheMonsterForItsTimeThenCallsBack) {
    MeleeCorpse* m = Born({10, 0, 5});
    int calls = 0;
    // Checked on both sides of the second: not yet at 0.9 s, done with the flag gone at 1.1 s.
    m->WaitWhile(1, [&] { ++calls; });
    EXPECT_TRUE(m->ContainStation(S::Wait));
    Seconds(0.9f);
    EXPECT_EQ(calls, 0);
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m->ContainStation(S::Wait));
}

TEST_F(MonsterCommandsTest, IdleVariationsCountOnlyWhileStandingInNormal) {
    MeleeCorpse* m = Born({10, 0, 5});
    IdleStyle* idle = m->gameObject()->AddComponent<IdleStyle>();
    // Both directions are wired by hand, since the component is added after birth and not loaded
    // with a prefab.
    idle->monster = engine::Ref<Monster>(m);
    m->idleStyle = engine::Ref<IdleStyle>(idle);
    idle->interval = 1;
    Seconds(0.5f);
    EXPECT_NEAR(idle->currTime, 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_LT(idle->currTime, 0.2f);  // a variation ran at 1 s and counting began again
    m->SwitchMoveStyle(MoveStyle::Walk);
    // Walking sets the count back to zero instead of pausing it.
    Steps(1);
    EXPECT_FLOAT_EQ(idle->currTime, 0);
    m->SwitchMoveStyle(MoveStyle::None);
    m->SwitchFightState(FightState::Alert);
    // Standing again but in Alert, the count stays at zero for three frames, so standing alone is
    // not enough.
    Steps(3);
    EXPECT_FLOAT_EQ(idle->currTime, 0);
}

}  // namespace
}  // namespace Game::Testing
