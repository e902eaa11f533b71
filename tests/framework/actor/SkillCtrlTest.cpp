// Releases, breaks, cool-downs and loading of skills under their controller, driven by a small
// owner through the contract's life cycle.
#include "framework/actor/SkillCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SkillTestKit.h"
#include "engine/core/Log.h"

namespace Module {
namespace {

using Testing::ChainAsset;
using Testing::ChainSkill;
using Testing::ManualAction;
using Testing::TestSkillAgent;
using Strings = std::vector<std::string>;

// Runs a real SkillCtrl on a TestSkillAgent. Skill hooks, station events, hand-ended actions,
// release callbacks and the owner's log lines all append to agent.events, so a test can check
// their order across objects. Most tests call Load, start a release with TryRelease, and then end
// its actions by hand or move the clocks with Tick.
class SkillCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared by the tests and refuses a name that is already taken, so it must
        // be empty before the test kinds are registered.
        SkillRegistry::Reset();
        Clock::KillAll();
        Testing::RegisterTestSkills();
        ctrl = &agent.Add<SkillCtrl>();
    }
    void TearDown() override {
        // Skills and actions hold a pointer to agent.events. The controller list belongs to the
        // base class TestAgent, so without this line it would be destroyed after the events it
        // points to.
        agent.ctrls.Clear();
        Clock::KillAll();
        SkillRegistry::Reset();
    }

    // Loads the assets as level 0 and brings the owner to life.
    ChainSkill& Load(std::vector<std::shared_ptr<Skill>> assets) {
        agent.levels[0] = std::move(assets);
        agent.Create();
        // Born calls OnTransform(0), for which the controller asks the owner for levels[0], and
        // then OnBorn, which activates the loaded skills. The events of the loading are dropped
        // afterwards, so a test starts with an empty list.
        agent.Born(0);
        agent.events.clear();
        // Returns the skill held by the controller, not the asset passed in. At least one asset is
        // needed, and the first must be a ChainSkill, or the cast throws.
        return dynamic_cast<ChainSkill&>(*ctrl->allSkill().front());
    }
    // The result is dereferenced without a check, so the index must lead to a ManualAction. A
    // "time:", "pred" or "anim" step needs another way in.
    ManualAction& Manual(Skill& skill, int32_t index) { return *skill.GetAction<ManualAction>(index); }
    // The release callback records into the event list.
    std::function<void(bool)> Callback() {
        // The suffix is taken while the callback runs: "busy" means that the controller had not
        // yet let go of the skill at that moment.
        return [this](bool complete) {
            agent.events.push_back(std::string("callback ") + (complete ? "true" : "false") +
                                   (ctrl->isBusy() ? " busy" : " idle"));
        };
    }
    size_t Count(const std::string& event) const { return std::count(agent.events.begin(), agent.events.end(), event); }
    // Frames of the clocks on the owner's time.
    void Tick(int32_t frames) {
        // A frame here moves the clocks by the owner's scaled delta. It does not call agent.Frame,
        // so controllers and skills get no OnUpdate.
        for (int32_t i = 0; i < frames; ++i) Clock::Update();
    }

    TestSkillAgent agent;
    SkillCtrl* ctrl = nullptr;
};

TEST_F(SkillCtrlTest, AReleaseOfThreeActionsAndACoolDownRaisesItsEventsInOrder) {
    ChainSkill& skill = Load({ChainAsset({"A", "B", "C"}, "manual")});
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    EXPECT_EQ(ctrl->currActive(), &skill);
    Manual(skill, 0).End();
    Manual(skill, 1).End();
    // The end of the last action closes the release and starts the cool-down within this one call,
    // so the station is already CD on the next line.
    Manual(skill, 2).End();
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_FALSE(ctrl->isBusy());
    EXPECT_FALSE(skill.isReadyRelease());
    skill.cd()->End();
    // The first action gets OnReleaseStart where the later ones get OnActionEnter. The callback
    // runs before OnReleaseEnd and while the controller is still busy. A station event comes
    // before the hooks of the station it announces. The whole list is compared, so an extra,
    // missing or swapped event fails the test.
    const Strings expected{
        "station true OnRelease",
        "OnRelesePrepare",
        "A.Start",
        "OnReleaseStart",
        "log agent 开始释放技能 ChainSkill",
        "OnActionEnd A",
        "B.Start",
        "OnActionEnter B",
        "OnActionEnd B",
        "C.Start",
        "OnActionEnter C",
        "log agent技能ChainSkill结束",
        "callback true busy",
        "OnReleaseEnd true",
        "station true CD",
        "cd.Start",
        "OnCdStart",
        "log agent开技能ChainSkill进入CD",
        "station true Ready",
        "OnCdEnd",
        "log agent 开技能 ChainSkill Cd 结束",
    };
    EXPECT_EQ(agent.events, expected);
    EXPECT_TRUE(skill.isReadyRelease());
}

TEST_F(SkillCtrlTest, WithoutACoolDownTheSkillIsReadyAtTheEndOfItsRelease) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "")});
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    Manual(skill, 0).End();
    EXPECT_EQ(skill.station(), SkillStation::Ready);
    // Without a cool-down action the skill skips the CD station, but OnCdEnd still runs once, with
    // no OnCdStart before it.
    EXPECT_EQ(Count("OnCdEnd"), 1u);
    EXPECT_EQ(Count("OnCdStart"), 0u);
    EXPECT_FLOAT_EQ(skill.cdTime(), 0.0f);
}

TEST_F(SkillCtrlTest, ABusyControllerOrAnUnwillingOwnerReleasesNothing) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "manual"), ChainAsset({"B"}, "manual")});
    auto& other = dynamic_cast<ChainSkill&>(*ctrl->allSkill()[1]);
    agent.willing = false;
    EXPECT_FALSE(ctrl->CanReleaseSkill(&skill));
    // This overload takes its skill from the owner's RefreshReadySkill, here the first active
    // skill in the list, and returns it, or null when nothing was released.
    EXPECT_EQ(ctrl->TryRelease(Callback()), nullptr);
    agent.willing = true;
    EXPECT_EQ(ctrl->TryRelease(Callback()), &skill);
    EXPECT_FALSE(ctrl->TryRelease(&other, Callback()));
    EXPECT_EQ(ctrl->TryRelease(Callback()), nullptr);
    EXPECT_EQ(other.station(), SkillStation::Ready);
    EXPECT_EQ(ctrl->currActive(), &skill);
    // Both loaded skills have this name; the lookup gives the first one.
    EXPECT_EQ((*ctrl)["ChainSkill"], &skill);
    EXPECT_EQ((*ctrl)["Missing"], nullptr);
}

TEST_F(SkillCtrlTest, InsideTheReleaseAnEndFromAnEarlierActionAdvancesButNeverPastTheLast) {
    ChainSkill& skill = Load({ChainAsset({"A", "B", "C"}, "manual")});
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    Manual(skill, 0).End();
    // A's second end arrives while B runs and is taken as B's end, so C starts. An end is not
    // matched to its sender until the last action runs; from then on C's own end alone finishes
    // the release.
    Manual(skill, 0).End();  // not the running one: the chain still advances
    EXPECT_EQ(skill.runningAction(), skill.actions()[2].get());
    Manual(skill, 0).End();  // the last one runs: nothing to advance to
    Manual(skill, 1).End();
    EXPECT_EQ(skill.runningAction(), skill.actions()[2].get());
    EXPECT_EQ(skill.station(), SkillStation::OnRelease);
    Manual(skill, 2).End();
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_EQ(Count("callback true busy"), 1u);
}

TEST_F(SkillCtrlTest, StaleEndsDuringTheCoolDownAndWhenReadyAreIgnored) {
    ChainSkill& skill = Load({ChainAsset({"A", "B"}, "manual")});
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    Manual(skill, 0).End();
    Manual(skill, 1).End();
    ASSERT_EQ(skill.station(), SkillStation::CD);
    // ManualAction::End raises onEnd without writing an event, so a list that stays empty shows
    // that the skill did not react.
    agent.events.clear();
    Manual(skill, 0).End();
    Manual(skill, 1).End();
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_TRUE(agent.events.empty());
    skill.cd()->End();
    ASSERT_EQ(skill.station(), SkillStation::Ready);
    agent.events.clear();
    Manual(skill, 0).End();
    Manual(skill, 1).End();
    skill.cd()->End();
    EXPECT_EQ(skill.station(), SkillStation::Ready);
    EXPECT_TRUE(agent.events.empty());
    EXPECT_FALSE(ctrl->isBusy());
}

TEST_F(SkillCtrlTest, ClearCDMakesTheSkillReadyAndItsLateClockLeavesTheNextReleaseAlone) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "time:1"), ChainAsset({"B"}, "")});
    auto& plain = dynamic_cast<ChainSkill&>(*ctrl->allSkill()[1]);
    EXPECT_FLOAT_EQ(skill.cdTime(), 1.0f);
    agent.delta = 0.25f;
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    Manual(skill, 0).End();
    ASSERT_EQ(skill.station(), SkillStation::CD);
    // Two frames of 0.25 s leave the clock at 0.5 of 1 s when ClearCD is called.
    Tick(2);  // 0.5 s of the cool-down
    ctrl->ClearCD();
    EXPECT_EQ(skill.station(), SkillStation::Ready);
    EXPECT_EQ(plain.station(), SkillStation::Ready);
    // Both skills write to the same list, so a count of 1 also shows that the skill that was
    // already ready got no OnCdEnd.
    EXPECT_EQ(Count("OnCdEnd"), 1u);

    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    // From 0.5 s the old clock reaches 1 s at the second of these three frames. Taken as a valid
    // end, it would make the skill ready in the middle of its release.
    Tick(3);  // the old cool-down ends during the release
    EXPECT_EQ(skill.station(), SkillStation::OnRelease);
    EXPECT_EQ(Count("OnCdEnd"), 1u);
    Manual(skill, 0).End();
    EXPECT_EQ(skill.station(), SkillStation::CD);  // its own cool-down, from 0
    // Three frames give 0.75 s, and the fourth reaches 1 s. Had the new cool-down gone on from the
    // old time, it would have ended within these three.
    Tick(3);
    EXPECT_EQ(skill.station(), SkillStation::CD);
    Tick(1);
    EXPECT_EQ(skill.station(), SkillStation::Ready);
    EXPECT_EQ(Count("callback true busy"), 2u);
}

TEST_F(SkillCtrlTest, ACoolDownEndsUnUpdatedOnTheOwnersTimeAndNotWhilePaused) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "time:0.5")});
    agent.delta = 0.1f;
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    Manual(skill, 0).End();
    agent.paused = true;
    // While the owner is paused its delta is 0, so twenty frames add nothing; unpaused they would
    // be 2 s against a cool-down of 0.5 s. Afterwards four frames give 0.4 s and the fifth ends
    // it.
    Tick(20);
    EXPECT_EQ(skill.station(), SkillStation::CD);
    agent.paused = false;
    Tick(4);
    EXPECT_EQ(skill.station(), SkillStation::CD);
    Tick(1);
    EXPECT_EQ(skill.station(), SkillStation::Ready);
    agent.Frame();  // the skill is never updated for its cool-down, and it is not needed
}

TEST_F(SkillCtrlTest, AnEmptyChainIsRefusedAndLogged) {
    engine::LogCapture capture;
    ChainSkill& skill = Load({ChainAsset({}, "manual")});
    bool called = false;
    EXPECT_FALSE(ctrl->TryRelease(&skill, [&](bool) { called = true; }));
    EXPECT_FALSE(ctrl->isBusy());
    EXPECT_EQ(skill.station(), SkillStation::Ready);
    EXPECT_FALSE(called);
    EXPECT_TRUE(capture.HasError("ChainSkill技能队列不能为空"));
    // The refusal comes before any station change or hook, and the error goes to the engine log,
    // not to the owner's log lines.
    EXPECT_TRUE(agent.events.empty());
}

TEST_F(SkillCtrlTest, AReloadDuringAReleaseBreaksItOnceThenLoadsTheNewSet) {
    ChainSkill& skill = Load({ChainAsset({"time:5", "A"}, "time:2")});
    agent.levels[1] = {ChainAsset({"B"}, "")};
    int32_t changes = 0;
    // Subscribed after Load, so the first loading is not counted: the reload makes 1 and
    // OnDestroy, which empties the list, makes 2.
    auto changed = ctrl->onSkillChanged.Subscribe([&](const SkillCtrl::SkillList&) { ++changes; });
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    // Called on the controller alone, without the OnBorn that Born would add. The reload drops the
    // old skill, so the reference skill must not be used after this line.
    ctrl->OnTransform(1);
    EXPECT_EQ(Count("callback false busy"), 1u);
    EXPECT_EQ(Count("OnReleaseEnd false"), 1u);
    EXPECT_EQ(Count("OnBreak true"), 1u);
    EXPECT_EQ(Count("unload ChainSkill"), 1u);
    EXPECT_EQ(Count("A.Dispose"), 1u);
    EXPECT_EQ(Count("OnDispose"), 1u);
    EXPECT_EQ(Count("load ChainSkill"), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(ctrl->isBusy());
    ASSERT_EQ(ctrl->allSkill().size(), 1u);
    auto& fresh = dynamic_cast<ChainSkill&>(*ctrl->allSkill().front());
    EXPECT_EQ(fresh.chain, Strings{"B"});
    EXPECT_FALSE(fresh.isActive());  // activated at the next birth
    // The old clone's clocks are gone with it.
    EXPECT_EQ(Clock::RunningCount(), 0u);
    ctrl->OnDestroy();
    EXPECT_TRUE(ctrl->allSkill().empty());
    EXPECT_EQ(changes, 2);
}

TEST_F(SkillCtrlTest, DeactivatingAReleasingSkillBreaksItBeforeTheEvent) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "manual")});
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    skill.isActive(false);
    const auto breakAt = std::find(agent.events.begin(), agent.events.end(), "A.Break");
    // The event carries the new inactive flag together with CD, the station in which the break
    // left the skill.
    const auto eventAt = std::find(agent.events.begin(), agent.events.end(), "station false CD");
    ASSERT_NE(breakAt, agent.events.end());
    ASSERT_NE(eventAt, agent.events.end());
    EXPECT_LT(breakAt, eventAt);
    EXPECT_EQ(Count("callback false idle"), 0u);
    EXPECT_EQ(Count("callback false busy"), 1u);
    agent.events.clear();
    skill.isActive(false);
    EXPECT_TRUE(agent.events.empty());
}

TEST_F(SkillCtrlTest, AReleaseBrokenByItsStationListenerStartsNoAction) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "manual")});
    auto breaker = skill.onStationChanged.Subscribe([&](bool, SkillStation station) {
        // The break comes from inside TryRelease, at the station event and before OnRelesePrepare.
        // The controller is not busy yet, hence "callback false idle" below, and TryRelease still
        // returns true although no action was started.
        if (station == SkillStation::OnRelease) skill.Break(BreakSkillFlag::BreakAction);
    });
    EXPECT_TRUE(ctrl->TryRelease(&skill, Callback()));
    EXPECT_EQ(Count("callback false idle"), 1u);
    EXPECT_EQ(Count("A.Start"), 0u);
    EXPECT_EQ(Count("OnRelesePrepare"), 0u);
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_FALSE(ctrl->isBusy());
}

TEST_F(SkillCtrlTest, TriggerPassiveFindsAReadyPassiveSkillAndReleasesNothing) {
    auto passive = std::make_shared<Testing::PassiveSkill>();
    passive->chain = {"P"};
    Load({ChainAsset({"A"}, ""), passive});
    EXPECT_TRUE(ctrl->TriggerPassive());
    EXPECT_EQ(agent.events, Strings{"log agent 触发被动技能 PassiveSkill"});
    EXPECT_FALSE(ctrl->isBusy());
    // With exists false the owner is not alive, so canReleaseSkill refuses passive skills too.
    agent.exists = false;
    EXPECT_FALSE(ctrl->TriggerPassive());
}

TEST_F(SkillCtrlTest, TheOverlayNamesTheActiveOrTheReadySkill) {
    ChainSkill& skill = Load({ChainAsset({"A"}, "")});
    EXPECT_EQ(ctrl->GUIText(), "agent准备释放: ChainSkill");
    // A null callback is accepted: the release runs without reporting its end.
    ASSERT_TRUE(ctrl->TryRelease(&skill, nullptr));
    EXPECT_EQ(ctrl->GUIText(), "agent正在释放: ChainSkill");
}

// The break matrix: flags x the running action.
struct BreakCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    BreakSkillFlag flag;
    const char* action;
    bool actionBroken;      // the running action's Break ran
    bool breakWithAnimation;  // the value OnBreak received
};

class SkillBreakTest : public SkillCtrlTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(SkillBreakTest, TheReleaseEndsOnceWithFalseAndTheControllerIsFree) {
    const BreakCase& c = GetParam();
    // The second step "A" is there to show that a break does not move the chain on: A.Start must
    // not appear.
    ChainSkill& skill = Load({ChainAsset({c.action, "A"}, "manual")});
    ASSERT_TRUE(ctrl->TryRelease(&skill, Callback()));
    int32_t timeBreaks = 0;
    Subscription onTimeBreak;
    if (auto* time = skill.GetAction<SkillAction::TimeAction>(0))
        onTimeBreak = time->onBreak.Subscribe([&](ISkillAction*) { ++timeBreaks; });
    auto* predicate = skill.GetAction<SkillAction::PredicateAction>(0);
    EXPECT_TRUE(ctrl->BreakSkill(c.flag));

    // The animation's break calls BreakSkill again while the first break is still running. Counts
    // of exactly 1 show that the nested call and the outer one together end the release once.
    EXPECT_EQ(Count("callback false busy"), 1u);
    EXPECT_EQ(Count("callback true busy"), 0u);
    EXPECT_EQ(Count("OnReleaseEnd false"), 1u);
    EXPECT_EQ(Count("OnCdStart"), 1u);
    EXPECT_EQ(Count(c.breakWithAnimation ? "OnBreak true" : "OnBreak false"), 1u);
    EXPECT_EQ(Count(c.breakWithAnimation ? "OnBreak false" : "OnBreak true"), 0u);
    EXPECT_EQ(Count("log 打断技能 ChainSkill"), 1u);
    EXPECT_EQ(Count("A.Start"), 0u);
    const bool broken = timeBreaks > 0 || Count("anim.Break") > 0 || (predicate && !predicate->isStart());
    EXPECT_EQ(broken, c.actionBroken);
    // The callback came before OnReleaseEnd and OnBreak.
    const auto callbackAt = std::find(agent.events.begin(), agent.events.end(), "callback false busy");
    const auto breakAt = std::find_if(agent.events.begin(), agent.events.end(),
                                      [](const std::string& e) { return e.rfind("OnBreak", 0) == 0; });
    EXPECT_LT(callbackAt, breakAt);
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_FALSE(ctrl->isBusy());
    // The skill is already in its cool-down, so neither the controller nor the skill has a release
    // left to break, and both return false.
    EXPECT_FALSE(ctrl->BreakSkill(c.flag));
    EXPECT_FALSE(skill.Break(c.flag));
}

constexpr BreakSkillFlag kBoth = BreakSkillFlag::WithAnimation | BreakSkillFlag::BreakAction;

// Three flag sets times three kinds of action. WithAnimation alone ends the release but leaves the
// action itself unbroken. BreakAction breaks the action, and OnBreak receives false, except for
// the animation: its nested WithAnimation break finishes the release first, so OnBreak receives
// true.
INSTANTIATE_TEST_SUITE_P(
    Matrix, SkillBreakTest,
    ::testing::Values(BreakCase{"TimeWithAnimation", BreakSkillFlag::WithAnimation, "time:5", false, true},
                      BreakCase{"TimeBreakAction", BreakSkillFlag::BreakAction, "time:5", true, false},
                      BreakCase{"TimeBoth", kBoth, "time:5", true, true},
                      BreakCase{"PredicateWithAnimation", BreakSkillFlag::WithAnimation, "pred", false, true},
                      BreakCase{"PredicateBreakAction", BreakSkillFlag::BreakAction, "pred", true, false},
                      BreakCase{"PredicateBoth", kBoth, "pred", true, true},
                      BreakCase{"AnimationWithAnimation", BreakSkillFlag::WithAnimation, "anim", false, true},
                      // The animation reports its break back: the nested break is one with animation.
                      BreakCase{"AnimationBreakAction", BreakSkillFlag::BreakAction, "anim", true, true},
                      BreakCase{"AnimationBoth", kBoth, "anim", true, true}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Module
