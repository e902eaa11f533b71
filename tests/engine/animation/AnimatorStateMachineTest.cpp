// The state machine frame by frame: speeds and speed parameters, triggered and exit-time
// transitions, a counted loop, cross-fades in both units, the update modes under time scales, a
// controller swap and a clip played over the state machine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnimatorTestKit.h"
#include "engine/core/Log.h"

namespace engine::Testing {
namespace {

class AnimatorStateMachineTest : public AnimatorFixture {};

// A 2 s "Attack" clip whose speed parameter is its own name; it goes back to "Idle" at its end.
constexpr const char* kAttack = R"({
  "parameters": [{"name": "Attack", "type": "float", "default": 1}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true}},
    {"name": "Attack", "clip": {"length": 2}, "speedParameter": "Attack",
     "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

struct SpeedCase {
    const char* name;
    float parameter;
    float animatorSpeed;
    int framesInState;  // frames of 0.125 s until the state has ended
};

class AnimatorSpeedTest : public AnimatorFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeedTest, TheStateEndsWhenItsClockReachesTheClipsEnd) {
    const SpeedCase& c = GetParam();
    Animator* a = Make(kAttack);
    a->SetFloat("Attack", c.parameter);
    a->speed = c.animatorSpeed;
    a->Play("Attack");
    EXPECT_EQ(StateName(*a, {"Idle", "Attack"}), "Idle");  // the call applies at the next phase
    Frames(c.framesInState - 1);
    EXPECT_EQ(StateName(*a, {"Idle", "Attack"}), "Attack");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f - 1.0f / static_cast<float>(c.framesInState), 1e-5);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).loop);
    Frames(1);
    EXPECT_EQ(StateName(*a, {"Idle", "Attack"}), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest,
                         ::testing::Values(SpeedCase{"ParameterTwoEndsInOneSecond", 2, 1, 8},
                                           SpeedCase{"ParameterOneEndsInTwoSeconds", 1, 1, 16},
                                           SpeedCase{"ParameterHalfEndsInFourSeconds", 0.5f, 1, 32},
                                           SpeedCase{"AnimatorSpeedTwiceParameterTwo", 2, 2, 4}),
                         [](const ::testing::TestParamInfo<SpeedCase>& i) { return std::string(i.param.name); });

constexpr const char* kWeapon = R"({
  "parameters": [{"name": "Fire", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true},
     "transitions": [{"to": "Shot", "conditions": [{"parameter": "Fire", "mode": "if"}]}]},
    {"name": "Shot", "clip": {"length": 0.5}, "events": [{"time": 0.1, "function": "Attack"}],
     "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

TEST_F(AnimatorStateMachineTest, ATriggerFiresTheShotWhichGoesBackToIdleAndIsUsedUp) {
    Animator* a = Make(kWeapon);
    std::vector<std::string> states;
    const auto frame = [&] {
        Frames(1);
        states.push_back(StateName(*a, {"Idle", "Shot"}));
    };
    frame();
    a->SetTrigger("Fire");
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_EQ(states, (std::vector<std::string>{"Idle", "Shot", "Shot", "Shot", "Shot", "Idle", "Idle", "Idle"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"3 Attack"}));  // the shot's clock starts at frame 3
}

TEST_F(AnimatorStateMachineTest, ATriggerSetWhereNoTransitionUsesItWaitsForOne) {
    Animator* a = Make(kWeapon);
    Frames(1);
    a->SetTrigger("Fire");
    Frames(2);  // in the shot
    a->SetTrigger("Fire");
    Frames(3);  // back in idle at frame 6, where the trigger is tested at the next phase
    EXPECT_EQ(StateName(*a, {"Idle", "Shot"}), "Idle");
    Frames(1);
    EXPECT_EQ(StateName(*a, {"Idle", "Shot"}), "Shot");
    a->SetTrigger("Fire");
    a->ResetTrigger("Fire");
    Frames(8);
    EXPECT_EQ(StateName(*a, {"Idle", "Shot"}), "Idle");
    EXPECT_EQ(Journal().size(), 2u);
}

// The shotgun's shell-by-shell reload: the state repeats while "ReloadCount" is above 0.
constexpr const char* kShotgun = R"({
  "parameters": [{"name": "ReloadCount", "type": "int"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "collimationIdle", "clip": {"length": 1, "loop": true}},
    {"name": "Reload", "clip": {"length": 0.5}, "events": [{"time": 0.25, "function": "Reload"}],
     "behaviours": [{"type": "StateJournal", "fields": {"label": "Reload"}}],
     "transitions": [
       {"to": "Reload", "exitTime": 1, "conditions": [{"parameter": "ReloadCount", "mode": "greater", "threshold": 0}]},
       {"to": "collimationIdle", "exitTime": 1, "conditions": [{"parameter": "ReloadCount", "mode": "equals", "threshold": 0}]}]}]}]})";

TEST_F(AnimatorStateMachineTest, TheShotgunReloadLoopsOncePerShellOnReloadCount) {
    Animator* a = Make(kShotgun);
    journal->onEvent = [a](const AnimationEvent&) { a->SetInteger("ReloadCount", a->GetInteger("ReloadCount") - 1); };
    a->SetInteger("ReloadCount", 3);
    a->CrossFadeInFixedTime("Reload", 0.1f);
    Frames(12);
    EXPECT_EQ(StateName(*a, {"collimationIdle", "Reload"}), "collimationIdle");
    EXPECT_EQ(a->GetInteger("ReloadCount"), 0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter Reload", "2 Reload", "4 exit Reload", "4 enter Reload", "6 Reload",
                                                   "8 exit Reload", "8 enter Reload", "10 Reload", "12 exit Reload"}));
}

// Cross-fades from "A" (1 s) to "B" (2 s), asked before the first frame.
constexpr const char* kTwoStates = R"({
  "layers": [{"name": "Base Layer", "states": [
    {"name": "A", "clip": {"length": 1, "loop": true}, "behaviours": [{"type": "StateJournal", "fields": {"label": "A"}}]},
    {"name": "B", "clip": {"length": 2, "loop": true}, "behaviours": [{"type": "StateJournal", "fields": {"label": "B"}}]},
    {"name": "C", "clip": {"length": 1, "loop": true}, "behaviours": [{"type": "StateJournal", "fields": {"label": "C"}}]}]}]})";

struct CrossFadeCase {
    const char* name;
    bool fixed;
    float duration;
    float offset;
    std::vector<bool> inTransition;  // after each frame
    float finalTime;                 // B's normalised time after the last frame
};

class AnimatorCrossFadeTest : public AnimatorFixture, public ::testing::WithParamInterface<CrossFadeCase> {};

TEST_P(AnimatorCrossFadeTest, IsInTransitionFrameByFrame) {
    const CrossFadeCase& c = GetParam();
    Animator* a = Make(kTwoStates);
    Frames(1);
    if (c.fixed) a->CrossFadeInFixedTime("B", c.duration);
    else a->CrossFade("B", c.duration, 0, c.offset);
    EXPECT_FALSE(a->IsInTransition(0));  // until the next phase
    std::vector<bool> seen;
    for (size_t i = 0; i < c.inTransition.size(); ++i) {
        Frames(1);
        seen.push_back(a->IsInTransition(0));
        EXPECT_EQ(StateName(*a, {"A", "B"}), a->IsInTransition(0) ? "A" : "B") << "frame " << i;
    }
    EXPECT_EQ(seen, c.inTransition);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.finalTime, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    CrossFades, AnimatorCrossFadeTest,
    ::testing::Values(CrossFadeCase{"FixedQuarterSecond", true, 0.25f, 0, {true, false}, 0.125f},
                      CrossFadeCase{"FixedTenthOfASecond", true, 0.1f, 0, {false}, 0.0625f},
                      CrossFadeCase{"FixedZeroIsASwitch", true, 0, 0, {false}, 0.0625f},
                      CrossFadeCase{"NormalisedQuarterOfTheDestination", false, 0.25f, 0, {true, true, true, false}, 0.25f},
                      CrossFadeCase{"NormalisedWithOffset", false, 0.25f, 0.5f, {true, true, true, false}, 0.75f}),
    [](const ::testing::TestParamInfo<CrossFadeCase>& i) { return std::string(i.param.name); });

TEST_F(AnimatorStateMachineTest, EnterAndExitAcrossACrossFadeAndASwitch) {
    Animator* a = Make(kTwoStates);
    Frames(1);
    a->CrossFadeInFixedTime("B", 0.25f);
    Frames(3);
    a->Play("C");
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter A", "2 enter B", "3 exit A", "5 exit B", "5 enter C"}));
}

TEST_F(AnimatorStateMachineTest, ACrossFadeDuringATransitionStartsFromItsDestination) {
    Animator* a = Make(kTwoStates);
    Frames(1);
    a->CrossFadeInFixedTime("B", 1.0f);
    Frames(1);
    a->CrossFadeInFixedTime("C", 0.25f);
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(StateName(*a, {"A", "B", "C"}), "B");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-6);  // B kept its clock
    Frames(1);
    EXPECT_EQ(StateName(*a, {"A", "B", "C"}), "C");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter A", "2 enter B", "3 exit A", "3 enter C", "4 exit B"}));
}

TEST_F(AnimatorStateMachineTest, TheLatestCallOfAFrameWins) {
    Animator* a = Make(kTwoStates);
    a->Play("B");
    a->Play("C");
    Frames(1);
    EXPECT_EQ(StateName(*a, {"A", "B", "C"}), "C");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter A", "1 exit A", "1 enter C"}));
}

struct ModeCase {
    const char* name;
    AnimatorUpdateMode mode;
    float timeScale;
    float time;  // normalised time of a 1 s clip after four frames of 0.125 s
};

class AnimatorUpdateModeTest : public AnimatorFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AnimatorUpdateModeTest, TheClockFollowsItsTime) {
    const ModeCase& c = GetParam();
    Animator* a = Make(R"({"layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": true}, "events": [{"time": 0, "function": "Start"}]}]}]})");
    a->updateMode = c.mode;
    Time::SetTimeScale(c.timeScale);
    Frames(4);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.time);
    EXPECT_EQ(Journal().size(), c.time > 0 ? 1u : 0u);  // standing still, nothing fires
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorUpdateModeTest,
                         ::testing::Values(ModeCase{"NormalAtScaleZeroStandsStill", AnimatorUpdateMode::Normal, 0, 0},
                                           ModeCase{"NormalAtScaleHalf", AnimatorUpdateMode::Normal, 0.5f, 0.25f},
                                           ModeCase{"UnscaledAtScaleZero", AnimatorUpdateMode::UnscaledTime, 0, 0.5f},
                                           ModeCase{"UnscaledAtScaleHalf", AnimatorUpdateMode::UnscaledTime, 0.5f, 0.5f}),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

TEST_F(AnimatorStateMachineTest, AnAnimatorAtSpeedZeroOrOnAnInactiveObjectStandsStill) {
    Animator* a = Make(kTwoStates);
    Frames(2);
    a->speed = 0;
    Frames(2);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a->speed = 1;
    a->gameObject()->SetActive(false);
    a->Play("B");
    Frames(2);
    EXPECT_EQ(StateName(*a, {"A", "B"}), "A");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a->gameObject()->SetActive(true);  // where it stood, with the call still asked
    Frames(1);
    EXPECT_EQ(StateName(*a, {"A", "B"}), "B");
}

TEST_F(AnimatorStateMachineTest, ASwappedControllerStartsOverAtItsDefaults) {
    Animator* a = Make(kWeapon);
    Frames(1);
    a->SetTrigger("Fire");
    Frames(2);
    Journal().clear();
    const auto second = Controller(R"({
      "parameters": [{"name": "ReloadCount", "type": "int", "default": 4}, {"name": "Fire", "type": "trigger"}],
      "layers": [{"name": "Base", "defaultState": "Run", "states": [
          {"name": "Walk", "clip": {"length": 1, "loop": true}},
          {"name": "Run", "clip": {"length": 0.5, "loop": true}, "behaviours": [{"type": "StateJournal", "fields": {"label": "Run"}}]}]},
        {"name": "Upper", "weight": 0.5, "states": [{"name": "Aim", "clip": {"length": 1}}]}]})");
    ASSERT_NE(second, nullptr);
    a->SetController(second);
    EXPECT_EQ(a->controller(), second);
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(a->GetInteger("ReloadCount"), 4);
    EXPECT_EQ(StateName(*a, {"Walk", "Run"}), "Run");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(Journal().empty());  // entered at the next phase
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"4 enter Run"}));
    ASSERT_EQ(second->animationClips().size(), 3u);
    EXPECT_EQ(second->animationClips()[2].name, "Aim");
    a->SetController(Controller(kTwoStates));
    EXPECT_EQ(Journal().back(), "4 exit Run");  // the playing state stops with the swap
}

TEST_F(AnimatorStateMachineTest, LayerWeightsAreClampedAndLayerZeroStaysFull) {
    Animator* a = Make(R"({"layers": [{"name": "Base", "states": [{"name": "A"}]},
                                      {"name": "Upper", "states": [{"name": "B"}]}]})");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
    a->SetLayerWeight(0, 0.2f);
    a->SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
    a->SetLayerWeight(1, -1.0f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimatorStateMachineTest, AClipPlayedOverTheStateMachineHoldsItUntilStopped) {
    Animator* a = Make(kWeapon);
    Frames(2);
    a->PlayClip({"EmptyPose", 0.5f, false});
    a->SetTrigger("Fire");
    Frames(6);
    EXPECT_TRUE(a->isPlayingClip());
    EXPECT_EQ(a->playingClip().name, "EmptyPose");
    EXPECT_DOUBLE_EQ(a->clipTime(), 0.5);  // held at its end
    EXPECT_EQ(StateName(*a, {"Idle", "Shot"}), "Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a->StopClip();
    EXPECT_FALSE(a->isPlayingClip());
    Frames(1);
    EXPECT_EQ(StateName(*a, {"Idle", "Shot"}), "Shot");  // the trigger waited
}

TEST_F(AnimatorStateMachineTest, MissingParametersAndStatesWarnUnlessWarningsAreOff) {
    Animator* a = Make(kWeapon);
    {
        LogCapture log;
        a->SetFloat("Idle", 1);
        a->SetBool("Fire", true);  // a trigger, not a bool
        a->CrossFade("Nowhere", 0.1f);
        EXPECT_FLOAT_EQ(a->GetFloat("Idle"), 0.0f);
        const auto infos = log.Infos();
        ASSERT_EQ(infos.size(), 4u);
        EXPECT_EQ(infos[0], "Animator on 'Model': parameter 'Idle' does not exist");
        EXPECT_EQ(infos[1], "Animator on 'Model': parameter 'Fire' is not a bool");
        EXPECT_EQ(infos[2], "Animator on 'Model': CrossFade: state 'Nowhere' could not be found");
        EXPECT_TRUE(log.Errors().empty());
    }
    a->logWarnings = false;
    LogCapture log;
    a->SetFloat("Idle", 1);
    a->Play("Nowhere", 3);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(a->HasParameter("Fire"));
    EXPECT_FALSE(a->HasParameter("Idle"));
}

TEST_F(AnimatorStateMachineTest, AnimatorsMoveInCreationOrder) {
    SceneObject* first = world->CreateObject("First");
    first->SetActive(false);
    auto* late = first->AddComponent<Animator>();
    const std::string json = R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 1},
                                 "events": [{"time": 0, "function": "Go"}]}]}]})";
    late->SetController(Controller(json));
    first->AddComponent<EventJournal>()->tag = "first ";
    Make(json, "Second")->gameObject()->GetComponent<EventJournal>()->tag = "second ";
    first->SetActive(true);  // it awakes after the second, yet was made first
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 first Go", "1 second Go"}));
    EXPECT_EQ(world->animators().count(), 2u);
    world->Destroy(first);
    Frames(1);
    EXPECT_EQ(world->animators().count(), 1u);
}

TEST_F(AnimatorStateMachineTest, StringToHashIsCrc32) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
    AnimatorStateInfo info;
    info.shortNameHash = Animator::StringToHash("Reload");
    EXPECT_TRUE(info.IsName("Reload"));
    EXPECT_FALSE(info.IsName("reload"));
}

}  // namespace
}  // namespace engine::Testing

namespace engine::Testing {
namespace {

// Notes the layer and the state each hook was given.
class StateProbe : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int32_t layer) override {
        Note("enter layer " + std::to_string(layer) + (info.IsName("Aim") ? " Aim" : " ?") + " at " +
             std::to_string(info.normalizedTime));
    }
};

TEST_F(AnimatorStateMachineTest, CallsWithoutALayerTakeTheFirstLayerThatHasTheState) {
    StateMachineBehaviourRegistry::Register<StateProbe>("StateProbe");
    Animator* a = Make(R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}]},
        {"name": "Upper", "states": [{"name": "Rest", "clip": {"length": 1}},
                                     {"name": "Aim", "clip": {"length": 1}, "behaviours": [{"type": "StateProbe"}]}]}]})");
    a->CrossFade("Aim", 0.5f, -1, 0.25f);
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(1));
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter layer 1 Aim at 0.250000"}));
}

}  // namespace
}  // namespace engine::Testing
