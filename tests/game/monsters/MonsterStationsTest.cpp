// The monster's flags, fight states and the values derived from them; birth and its level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MonsterWorld.h"
#include "engine/behaviour/TreeInstance.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/IActiveSkill.h"
#include "framework/actor/Skill.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/actor/SkillRegistry.h"
#include "framework/actor/TimeAction.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Checks the monster's flags and fight states through the values computed from them: speeds, stop
// distance and the can... predicates. Most tests create a corpse, call Born, change one flag or
// state and read the result at once, without running a frame. The parameterised fixtures repeat
// this for a table of flags. The remaining tests cover what Born takes from the level record and
// the data row, the animation defaults of two kinds, and two tasks run through small trees
// registered as text.
class MonsterStationsTest : public MonsterWorld {};

TEST_F(MonsterStationsTest, APartialAddAddsTheMissingBitsAndAPartialRemoveChangesNothing) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    int changes = 0;
    // Four calls below really change the flags: two adds, one remove and the switch to Roar. The
    // three calls that return false must not raise the event, hence the 4 at the end.
    auto hook = m->onSwitchStation().Subscribe([&] { ++changes; });
    EXPECT_TRUE(m->AddStation(S::Alarm));
    // Alarm is already set, yet the call succeeds because Wait is new. An add fails only when
    // every bit asked for is present.
    EXPECT_TRUE(m->AddStation(S::Alarm | S::Wait));
    EXPECT_EQ(m->station(), S::Alarm | S::Wait);
    EXPECT_FALSE(m->AddStation(S::Alarm | S::Wait));
    EXPECT_TRUE(m->RemoveStation(S::Wait));
    // Wait is already gone, so the two bits are not both held and the call must leave Alarm in
    // place.
    EXPECT_FALSE(m->RemoveStation(S::Alarm | S::Wait));
    EXPECT_EQ(m->station(), S::Alarm);
    EXPECT_FALSE(m->SwitchStation(S::Alarm));
    EXPECT_TRUE(m->SwitchStation(S::Roar));
    EXPECT_EQ(changes, 4);
}

// One flag and whether holding it should bring the monster to a stop.
struct FlagCase {
    const char* name;
    MonsterStation flag;
    bool stops;
};

class MoveSpeedFlagTest : public MonsterWorld, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(MoveSpeedFlagTest, EachFlagThatHoldsTheMonsterZeroesItsSpeed) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    // Without a move style both speeds are 0, so Walk is needed before a flag's effect can be
    // seen.
    m->SwitchMoveStyle(MoveStyle::Walk);
    EXPECT_FLOAT_EQ(m->moveSpeed(), 2.5f);
    m->AddStation(GetParam().flag);
    EXPECT_FLOAT_EQ(m->moveSpeed(), GetParam().stops ? 0.0f : 2.5f);
    // 60 is half the row's 120, because the monster is still in Normal.
    EXPECT_FLOAT_EQ(m->rotateSpeed(), GetParam().stops ? 0.0f : 60.0f);
}

// Eight flags stop the monster. Escape, Paraller and ResetToBorn leave both speeds as they were.
INSTANTIATE_TEST_SUITE_P(Flags, MoveSpeedFlagTest,
                         ::testing::Values(FlagCase{"Alarm", S::Alarm, true}, FlagCase{"Attack", S::Attack, true},
                                           FlagCase{"Wait", S::Wait, true}, FlagCase{"Paralysis", S::Paralysis, true},
                                           FlagCase{"TimeLine", S::TimeLine, true}, FlagCase{"Roar", S::Roar, true},
                                           FlagCase{"CheckLook", S::CheckLook, true},
                                           FlagCase{"HitParalysis", S::HitParalysis, true},
                                           FlagCase{"Escape", S::Escape, false}, FlagCase{"Paraller", S::Paraller, false},
                                           FlagCase{"ResetToBorn", S::ResetToBorn, false}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(MonsterStationsTest, RotateSpeedIsHalvedInNormalAndNoneWithoutMoving) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    // Birth leaves the move style at None, which gives no speed to move or turn with.
    EXPECT_FLOAT_EQ(m->moveSpeed(), 0);
    EXPECT_FLOAT_EQ(m->rotateSpeed(), 0);
    m->SwitchMoveStyle(MoveStyle::Walk);
    EXPECT_FLOAT_EQ(m->rotateSpeed(), 60);
    m->SwitchFightState(FightState::Alert);
    // Outside Normal the row's full 120 applies; the halving above gave 60.
    EXPECT_FLOAT_EQ(m->rotateSpeed(), 120);
}

// A skill of one timed action: running for its first `seconds`.
class TimedSkill : public Module::Skill, public Module::IActiveSkill {
public:
    float seconds = 1;

    int32_t weight() const override { return 1; }
    void OnLoadToOwner(Module::ISkillObject& owner) override {
        // The base class loads first, then the action is built from the current seconds, so a test
        // has to set seconds before the skill is loaded.
        Skill::OnLoadToOwner(owner);
        PushAction(std::make_unique<Module::SkillAction::TimeAction>(seconds, owner));
    }
};

// A corpse whose running skill wants to stop 1.8 units short.
class ReachingCorpse : public MeleeCorpse {
protected:
    // Replaces the plain kind's answer, which is 0 as the PlainKindSkillIsZero row shows.
    float ActiveSkillStopDistance(Module::IActiveSkill&) const override { return 1.8f; }
};

// One combination of kind, running skill, flag and elapsed time, with the stop distance it should
// give.
struct StopCase {
    const char* name;
    bool reaching;  // the kind answering for its running skill
    bool release;   // a skill running
    MonsterStation flag;
    float seconds;  // simulated before asking
    float expected;
};

class StopDistanceTest : public MonsterWorld, public ::testing::WithParamInterface<StopCase> {
public:
    void SetUp() override {
        MonsterWorld::SetUp();
        // The registry is reached through static calls and outlives a single test, so it is
        // emptied here before TimedSkill is registered and again in TearDown.
        Module::SkillRegistry::Reset();
        Module::SkillRegistry::Register<TimedSkill>("TimedSkill").Field("seconds", &TimedSkill::seconds);
    }
    void TearDown() override {
        MonsterWorld::TearDown();
        Module::SkillRegistry::Reset();
    }
};

TEST_P(StopDistanceTest, ARunningSkillFirstThenZeroUnderTimeLineOrResetToBornThenTheRadius) {
    const StopCase& c = GetParam();
    MonsterLeveEditor level = Level();
    auto skill = std::make_shared<TimedSkill>();
    skill->seconds = 1;
    level.skills = {skill};
    MeleeCorpse* m = c.reaching ? MakeMonster<ReachingCorpse>({10, 0, 5}, level) : MakeMonster({10, 0, 5}, level);
    m->Born();
    // 0.6 differs from both the skill's 1.8 and the flags' 0, so the result tells which of the
    // three sources answered.
    m->_navmesh->radius = 0.6f;
    if (c.release) {
        // A release is only allowed in Fight, so the state changes first. The flag is added after
        // the release, so that it cannot stop the skill from starting.
        m->SwitchFightState(FightState::Fight);
        ASSERT_NE(m->skillCtrl()->TryRelease([](bool) {}), nullptr);
    }
    m->AddStation(c.flag);
    Seconds(c.seconds);
    // The skill lasts one second: at 0.5 it is still running and at 1.5 it has ended. This
    // confirms the setup before the distance is read.
    EXPECT_EQ(m->skillCtrl()->isBusy(), c.release && c.seconds < 1);
    EXPECT_FLOAT_EQ(m->stopMoveDistance(), c.expected);
}

// A running skill wins even when it answers 0, as the plain kind does, and even under TimeLine or
// ResetToBorn. Once it has ended, the same ResetToBorn flag gives 0, and with no flag the agent's
// radius of 0.6 returns.
INSTANTIATE_TEST_SUITE_P(
    MonsterStopDistance, StopDistanceTest,
    ::testing::Values(StopCase{"Radius", true, false, S::None, 0, 0.6f}, StopCase{"TimeLine", true, false, S::TimeLine, 0, 0},
                      StopCase{"ResetToBorn", true, false, S::ResetToBorn, 0, 0},
                      StopCase{"SkillOverRadius", true, true, S::None, 0, 1.8f},
                      StopCase{"SkillOverTimeLine", true, true, S::TimeLine, 0, 1.8f},
                      StopCase{"SkillOverResetToBorn", true, true, S::ResetToBorn, 0.5f, 1.8f},
                      StopCase{"PlainKindSkillIsZero", false, true, S::None, 0, 0},
                      StopCase{"EndedSkillGivesTheRadius", true, true, S::None, 1.5f, 0.6f},
                      StopCase{"EndedSkillUnderResetToBorn", true, true, S::ResetToBorn, 1.5f, 0}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// A flag and the answers expected under it. canReleaseSkill has no column because it is false for
// every row.
struct PredicateCase {
    const char* name;
    MonsterStation flag;
    bool see, hear, hurt, addParalysis;
};

class PredicateTest : public MonsterWorld, public ::testing::WithParamInterface<PredicateCase> {};

TEST_P(PredicateTest, PredicatesUnderTheFlag) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    m->AddStation(GetParam().flag);
    EXPECT_EQ(m->canSee(), GetParam().see);
    EXPECT_EQ(m->canHear(), GetParam().hear);
    EXPECT_EQ(m->canHurt(), GetParam().hurt);
    EXPECT_EQ(m->canAddParalysis(), GetParam().addParalysis);
    EXPECT_FALSE(m->canReleaseSkill());
}

// TimeLine blocks damage but still lets paralysis build up. The two paralysis flags do the
// reverse: the monster can be hurt but takes no further paralysis. All three shut off sight and
// hearing.
INSTANTIATE_TEST_SUITE_P(Flags, PredicateTest,
                         ::testing::Values(PredicateCase{"TimeLine", S::TimeLine, false, false, false, true},
                                           PredicateCase{"Paralysis", S::Paralysis, false, false, true, false},
                                           PredicateCase{"HitParalysis", S::HitParalysis, false, false, true, false}),
                         [](const ::testing::TestParamInfo<PredicateCase>& info) { return std::string(info.param.name); });

TEST_F(MonsterStationsTest, ReleasingNeedsFightAndNoHoldingFlag) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    // No flag is set here; being in Normal is enough to refuse a release.
    EXPECT_FALSE(m->canReleaseSkill());
    m->SwitchFightState(FightState::Fight);
    EXPECT_TRUE(m->canReleaseSkill());
    EXPECT_TRUE(m->canHurt());
    // Hearing is off during a fight even with no flag set.
    EXPECT_FALSE(m->canHear());
}

TEST_F(MonsterStationsTest, BornWithPatrolFlagsAndResetZeroHoldsNoFlag) {
    MeleeCorpse* m = MakeMonster({10, 0, 5}, Level({S::Paraller, BehaviorType::Idle, {}}, {}));
    // MakeMonster stops after OnCreat, so the monster exists but is not alive until Born runs.
    EXPECT_EQ(m->initStation(), Module::InitStation::OnlyCreat);
    EXPECT_FALSE(m->isAlive());
    m->Born();
    EXPECT_TRUE(m->isAlive());
    // The born record carries Paraller, yet the monster does not hold it after birth when the
    // reset record is a default one.
    EXPECT_EQ(m->station(), S::None);
    // Health and both eye values come from data row 27001, not from the components' own defaults.
    EXPECT_FLOAT_EQ(m->hp(), 120);
    EXPECT_FLOAT_EQ(m->eye->viewAngle, 90);
    EXPECT_FLOAT_EQ(m->eye->viewDistance, 15);
    EXPECT_EQ(m->fightState(), FightState::Normal);
    EXPECT_EQ(m->moveStyle(), MoveStyle::None);
}

TEST_F(MonsterStationsTest, BirthRunsOptionZerosTreeWithItsArguments) {
    MeleeCorpse* m = MakeMonster({10, 0, 5}, Level({S::None, BehaviorType::Idle, {int32_t{2}}}, {}));
    m->Born();
    auto tree = m->behaviorCtrl()->currBT();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->name(), "Idle");
    ASSERT_EQ(tree->args.size(), 1u);
    // Arguments are read back by type, which is why the level spells out int32_t{2}.
    EXPECT_EQ(Module::ArgAs<int32_t>(&tree->args[0]), 2);
    // "None" gives the first tree in the list, while an unknown name gives null, so callers have
    // to be ready for null.
    EXPECT_EQ(m->GetBehaviorTree("None"), m->behaviorTree.front());
    EXPECT_EQ(m->GetBehaviorTree("Nothing"), nullptr);
}

TEST_F(MonsterStationsTest, AMissingRowLeavesTheNumbersAtZero) {
    MonsterLeveEditor level = Level();
    // The table holds only row 27001, so this id finds nothing. The level still becomes current
    // with a null dbData, and health and speed fall to 0 instead of the birth failing.
    level.dataId = 27999;
    MeleeCorpse* m = MakeMonster({10, 0, 5}, level);
    m->Born();
    ASSERT_NE(m->currentLevel(), nullptr);
    EXPECT_EQ(m->currentLevel()->dbData, nullptr);
    EXPECT_FLOAT_EQ(m->hp(), 0);
    m->SwitchMoveStyle(MoveStyle::Walk);
    EXPECT_FLOAT_EQ(m->moveSpeed(), 0);
}

TEST_F(MonsterStationsTest, BlendStatesAreRegisteredWithTheAnimationController) {
    MonsterLeveEditor level = Level();
    level.blendInfo = {"Base.Walk"};
    MeleeCorpse* m = MakeMonster({10, 0, 5}, level);
    m->Born();
    bool found = false;
    // Entries in this list may be null, so each pointer is tested before its name is read.
    for (const auto& info : m->animatorCtrl()->animationInfo())
        if (info && info->fullName == "Base.Walk") found = true;
    EXPECT_TRUE(found);
}

TEST_F(MonsterStationsTest, KindsNameTheirDefaultAnimationAndInstantFades) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    // None of these answers needs Born; they depend on the kind and the animation's name.
    EXPECT_EQ(m->GetLayerDefaultAnimation(0), "Melee_Normal");
    // The two "warrior_" names cut in with no fade, while an ordinary name such as "Melee_walk"
    // takes 0.1.
    EXPECT_FLOAT_EQ(m->GetTranslateTime("warrior_ass"), 0);
    EXPECT_FLOAT_EQ(m->GetTranslateTime("Melee_walk"), 0.1f);
    EXPECT_FLOAT_EQ(m->GetLayerFadeTime(Module::AnimationTranslate::Enter, "warrior_exc"), 0);
    Pharaonic* boss = MakeMonster<Pharaonic>({5, 0, 5});
    EXPECT_EQ(boss->GetLayerDefaultAnimation(1), "PharaonicNormal");
    EXPECT_FLOAT_EQ(boss->GetTranslateTime("shouji"), 0.5f);
    // The same name has two separate times: 0.5 for moving into the animation and 0.1 for fading
    // the layer out.
    EXPECT_FLOAT_EQ(boss->GetLayerFadeTime(Module::AnimationTranslate::Exit, "shouji"), 0.1f);
    // This kind can never be stealth-killed here, and it needs no time of seeing the player before
    // it fights.
    EXPECT_FALSE(boss->canAss());
    EXPECT_FLOAT_EQ(boss->seePlayerFightTime(), 0);
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST_F(MonsterStationsTest, ALevelNamingAnotherAnimatorSetUpSwapsItAndRebuildsTheLayers) {
    // One has a single layer and Two has a second, so the number of layers alone shows which
    // controller was used.
    engine::Assets::RegisterText("Assets/Bundles/Test/One.controller",
                                 R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A", "clip": {"name": "A", "length": 1}}]}]})");
    engine::Assets::RegisterText("Assets/Bundles/Test/Two.controller",
                                 R"({"layers": [{"name": "Base", "defaultState": "B", "states": [{"name": "B", "clip": {"name": "B", "length": 1}}]},
                                                {"name": "Reaction", "defaultState": "C", "states": [{"name": "C", "clip": {"name": "C", "length": 1}}]}]})");
    MonsterLeveEditor level = Level();
    level.animatorController = engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Test/Two.controller");
    // The animator is attached in the callback that runs before OnCreat, so creation already finds
    // controller One and builds its one layer. The level's controller only takes over at Born.
    MeleeCorpse* m = MakeMonster<MeleeCorpse>({10, 0, 5}, level, [](MeleeCorpse& monster) {
        engine::Animator* animator = monster.gameObject()->AddComponent<engine::Animator>();
        animator->SetController(engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Test/One.controller"));
        monster._animator = engine::Ref<engine::Animator>(animator);
    });
    EXPECT_EQ(m->animatorCtrl()->layer().size(), 1u);
    m->Born();
    EXPECT_EQ(m->animator()->controller(), level.animatorController);
    EXPECT_EQ(m->animatorCtrl()->layer().size(), 2u);
}

TEST_F(MonsterStationsTest, ARefusedReleaseEndsTheReleaseTaskWithFailure) {
    engine::Assets::RegisterText("Assets/Bundles/Test/Release.tree",
                                 R"({"name": "Release", "restartWhenComplete": false, "root": {"task": "Game.ReleaseSkill"}})");
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    // Fight permits a release, but the level lists no skills, so there is nothing to release and
    // the task fails.
    m->SwitchFightState(FightState::Fight);
    m->behaviorCtrl()->SwitchBehavior(engine::Assets::Load<Module::AgentBehaviorTree>("Assets/Bundles/Test/Release.tree"), {});
    Steps(2);
    EXPECT_EQ(m->_behaviorTree->ExecutionStatus(), engine::TaskStatus::Failure);
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST_F(MonsterStationsTest, IdleReadsArgumentTwoOnceAndKeepsItAcrossRestarts) {
    engine::Assets::RegisterText("Assets/Bundles/Test/Stand.tree",
                                 R"({"name": "Stand", "restartWhenComplete": true, "root": {"task": "Game.Idle"}})");
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    m->Born();
    // Replaces the tree that birth started. The returned tree is kept because its arguments are
    // changed later while it is in use.
    auto tree = m->behaviorCtrl()->SwitchBehavior(engine::Assets::Load<Module::AgentBehaviorTree>("Assets/Bundles/Test/Stand.tree"),
                                                  {int32_t{2}});
    Steps(2);
    const engine::TreeInstance* instance = m->_behaviorTree->instance();
    ASSERT_NE(instance, nullptr);
    Idle* idle = nullptr;
    // Looks through the running instance for the live Idle task, since the value under test is
    // kept in the task and not in the tree asset.
    for (engine::Task* t : instance->tasks())
        if (auto* i = dynamic_cast<Idle*>(t)) idle = i;
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->type, 2);
    // Changing the arguments after the first read must have no effect: the task keeps 2 through
    // the following frames and does not pick up 5.
    tree->args = {int32_t{5}};
    Steps(3);
    EXPECT_EQ(idle->type, 2);
}

}  // namespace
}  // namespace Game::Testing
