// Reading controller files: what a full file gives, the clip list in order of first appearance,
// the defaults, state behaviours with their fields, and the faults that refuse a file.
#include <gtest/gtest.h>

#include <string>

#include "AnimatorTestKit.h"
#include "engine/core/Log.h"

namespace engine::Testing {
namespace {

class AnimatorControllerTest : public AnimatorFixture {};

// Several entries stand out of order, and the tests rely on it: the blend children come with
// threshold 2 before 0, Idle's events with 1.5 before 0.5, and the default state is the second
// one. Idle's clip has no name, and Hit repeats the Walk clip with the same length. Moving entries
// changes the expected indices below.
constexpr const char* kFull = R"({
  "parameters": [{"name": "Fire", "type": "trigger"}, {"name": "isAim", "type": "bool", "default": true},
                 {"name": "ReloadCount", "type": "int", "default": 2}, {"name": "MoveSpeed", "type": "float", "default": 1.5}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "anyState": [{"to": "Hit", "conditions": [{"parameter": "Fire", "mode": "if"}], "duration": 0.1, "fixedDuration": true}],
     "states": [
       {"name": "Move", "blendTree": {"parameter": "MoveSpeed", "children": [
          {"threshold": 2, "clip": {"name": "Run", "length": 0.5, "loop": true}},
          {"threshold": 0, "clip": {"name": "Walk", "length": 1, "loop": true}, "events": [{"time": 0.5, "function": "Step"}]}]}},
       {"name": "Idle", "clip": {"length": 2, "loop": true}, "speed": 0.5, "speedParameter": "MoveSpeed",
        "events": [{"time": 1.5, "function": "Blink", "string": "eye", "int": 3, "float": 0.25}, {"time": 0.5, "function": "Breath"}],
        "behaviours": [{"type": "StateJournal", "fields": {"label": "idle"}}],
        "transitions": [{"to": "Move", "exitTime": 0.75, "duration": 0.25, "offset": 0.5,
                         "conditions": [{"parameter": "ReloadCount", "mode": "greater", "threshold": 1},
                                        {"parameter": "isAim", "mode": "ifNot"}]}]},
       {"name": "Hit", "clip": {"name": "Walk", "length": 1, "loop": true}}]},
    {"name": "Upper", "weight": 0.5, "states": [{"name": "Aim", "clip": {"name": "AimClip", "length": 0.3}}]}]})";

TEST_F(AnimatorControllerTest, AFullFileReadsIntoItsParametersLayersStatesAndClips) {
    const auto c = Controller(kFull);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->parameters().size(), 4u);
    EXPECT_EQ(c->parameters()[0].type, AnimatorControllerParameterType::Trigger);
    EXPECT_TRUE(c->parameters()[1].defaultBool);
    EXPECT_EQ(c->parameters()[2].defaultInt, 2);
    EXPECT_FLOAT_EQ(c->parameters()[3].defaultFloat, 1.5f);
    EXPECT_EQ(c->parameters()[3].nameHash, Animator::StringToHash("MoveSpeed"));
    // Parameters are found by position in the file, counting from 0, and -1 means there is none.
    EXPECT_EQ(c->FindParameter("ReloadCount"), 2);
    EXPECT_EQ(c->FindParameter("Nothing"), -1);

    // Clips in order of first appearance; "Hit" shares the walk clip.
    ASSERT_EQ(c->animationClips().size(), 4u);
    // Run comes before Walk because clips are collected in the order they are read, before the
    // blend children are sorted. The unnamed clip takes the name of its state, Idle.
    const char* names[] = {"Run", "Walk", "Idle", "AimClip"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(c->animationClips()[i].name, names[i]);
    EXPECT_FLOAT_EQ(c->animationClips()[2].length, 2.0f);
    EXPECT_TRUE(c->animationClips()[2].loop);

    ASSERT_EQ(c->layers().size(), 2u);
    const AnimatorControllerLayer& base = c->layers()[0];
    // A layer that leaves out its weight gets 1.
    EXPECT_FLOAT_EQ(base.defaultWeight, 1.0f);
    // The name "Idle" is resolved to its index in the layer. Had the name been ignored, the first
    // state, Move, at 0 would show up here.
    EXPECT_EQ(base.defaultState, 1);
    EXPECT_FLOAT_EQ(c->layers()[1].defaultWeight, 0.5f);
    const AnimatorState& move = base.states[0];
    EXPECT_TRUE(move.isBlendTree());
    ASSERT_EQ(move.motions.size(), 2u);
    EXPECT_FLOAT_EQ(move.motions[0].threshold, 0.0f);  // children by threshold
    // Sorting moves the child but not the clip list, so the first child, at threshold 0, points to
    // clip 1, Walk. Its events must move along with it.
    EXPECT_EQ(move.motions[0].clip, 1);
    EXPECT_EQ(move.motions[0].events.size(), 1u);
    const AnimatorState& idle = base.states[1];
    EXPECT_EQ(idle.nameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(idle.speed, 0.5f);
    // The index of MoveSpeed in the parameter list, not a speed value.
    EXPECT_EQ(idle.speedParameter, 3);
    ASSERT_EQ(idle.motions[0].events.size(), 2u);
    EXPECT_EQ(idle.motions[0].events[0].functionName, "Breath");  // by time
    const AnimationEvent& blink = idle.motions[0].events[1];
    EXPECT_EQ(blink.stringParameter, "eye");
    EXPECT_EQ(blink.intParameter, 3);
    EXPECT_FLOAT_EQ(blink.floatParameter, 0.25f);
    ASSERT_EQ(idle.behaviours.size(), 1u);
    EXPECT_EQ(idle.behaviours[0].type, "StateJournal");
    ASSERT_EQ(idle.transitions.size(), 1u);
    const AnimatorStateTransition& t = idle.transitions[0];
    // Destinations are state indices too: 0 is Move.
    EXPECT_EQ(t.destination, 0);
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_FLOAT_EQ(t.exitTime, 0.75f);
    // fixedDuration is left out of this transition and reads as false; the any-state transition
    // below sets it.
    EXPECT_FALSE(t.hasFixedDuration);
    EXPECT_FLOAT_EQ(t.duration, 0.25f);
    EXPECT_FLOAT_EQ(t.offset, 0.5f);
    ASSERT_EQ(t.conditions.size(), 2u);
    EXPECT_EQ(t.conditions[0].mode, AnimatorConditionMode::Greater);
    EXPECT_EQ(t.conditions[1].mode, AnimatorConditionMode::IfNot);
    ASSERT_EQ(base.anyStateTransitions.size(), 1u);
    EXPECT_TRUE(base.anyStateTransitions[0].hasFixedDuration);
}

// A frame here is 0.125 s and the transition lasts 0.1 s, so it is still running at the end of the
// frame that starts it and over in the next one. The second trigger is set while Hit is the
// current state; starting Hit again from itself would show as a transition.
TEST_F(AnimatorControllerTest, AnAnyStateTransitionFiresFromEveryStateButItsOwn) {
    Animator* a = Make(kFull);
    Frames(1);
    a->SetTrigger("Fire");
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    Frames(1);
    EXPECT_EQ(StateName(*a, {"Idle", "Hit", "Move"}), "Hit");
    a->SetTrigger("Fire");
    Frames(3);
    EXPECT_EQ(StateName(*a, {"Idle", "Hit", "Move"}), "Hit");
    EXPECT_FALSE(a->IsInTransition(0));
}

// ReloadCount starts at 2, so its condition holds throughout and isAim alone blocks the way. With
// MoveSpeed at 2 the state moves 0.125 s of its 2 s clip per frame, or 0.0625 of a pass.
TEST_F(AnimatorControllerTest, AnExitTimeTransitionWithConditionsWaitsForBoth) {
    Animator* a = Make(kFull);  // idle: 2 s at speed 0.5 x 1.5, leaves at 0.75 when ReloadCount > 1 and not aiming
    a->SetFloat("MoveSpeed", 2);  // speed 1: a quarter of the clip per half second
    // 12 frames times 0.0625 is exactly 0.75, so the exit time is met on the last of these frames
    // and refused by the condition.
    Frames(12);                   // 0.75 reached, but still aiming
    EXPECT_EQ(StateName(*a, {"Idle", "Hit", "Move"}), "Idle");
    a->SetBool("isAim", false);
    // 27 frames in all give 1.6875. The exit time passed earlier is not remembered: clearing isAim
    // does not start the transition until 0.75 is crossed again, at frame 28.
    Frames(15);  // the next pass reaches 0.75 at 1.75
    EXPECT_EQ(StateName(*a, {"Idle", "Hit", "Move"}), "Idle");
    EXPECT_FALSE(a->IsInTransition(0));
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
}

// A fault in a behaviour is milder than one in the file's structure: the controller still loads.
// The unknown type is dropped, while the two journals with a bad field are kept without that
// field, which makes two behaviours and three errors, logged in file order.
TEST_F(AnimatorControllerTest, AnUnknownBehaviourTypeIsLoggedAndLeftOut) {
    LogCapture log;
    const auto c = Controller(R"({"layers": [{"name": "Base", "states": [{"name": "S",
        "behaviours": [{"type": "Nobody"}, {"type": "StateJournal", "fields": {"label": "x", "colour": 1}},
                       {"type": "StateJournal", "fields": {"label": 5}}]}]}]})");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->layers()[0].states[0].behaviours.size(), 2u);
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(log.Errors()[0].find("unknown behaviour type 'Nobody'"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("field 'colour': unknown field"), std::string::npos) << log.Errors()[1];
    EXPECT_NE(log.Errors()[2].find("field 'label': value of the wrong kind"), std::string::npos) << log.Errors()[2];
}

// A controller text with one fault in it, and words the logged reason must contain.
struct FaultCase {
    const char* name;
    const char* json;
    const char* error;  // part of the reason logged
};

class AnimatorControllerFaultTest : public AnimatorFixture, public ::testing::WithParamInterface<FaultCase> {};

// The whole file is refused: the result is null and no partly read controller is handed out. The
// last error is the one compared, so other messages may come before it.
TEST_P(AnimatorControllerFaultTest, TheFileIsRefusedNamingTheFault) {
    LogCapture log;
    EXPECT_EQ(Controller(GetParam().json), nullptr);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().back().find(GetParam().error), std::string::npos) << log.Errors().back();
}

// The rows mark where a rule begins. An event at 1.5 s in a 1 s clip is refused, though one placed
// exactly at the clip's end is accepted elsewhere in these tests. A clip name may be used by two
// states, but then with one length, since the clip is shared by name. A transition needs
// conditions or an exit time, and one from any state may not have an exit time even when it has
// conditions. A misspelt key is refused instead of skipped, so that a typing error cannot quietly
// leave a default in place.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimatorControllerFaultTest,
    ::testing::Values(
        FaultCase{"NotJson", "{", "not valid JSON"},
        FaultCase{"NoLayers", R"({"layers": []})", "at least one layer"},
        FaultCase{"UnknownKey", R"({"layers": [{"name": "B", "states": [{"name": "S", "lenght": 1}]}]})", "unknown key \"lenght\""},
        FaultCase{"StateWithoutName", R"({"layers": [{"name": "B", "states": [{"clip": {}}]}]})", "name is required"},
        FaultCase{"StateNamedTwice", R"({"layers": [{"name": "B", "states": [{"name": "S"}, {"name": "S"}]}]})", "named twice"},
        FaultCase{"MissingDefaultState", R"({"layers": [{"name": "B", "defaultState": "X", "states": [{"name": "S"}]}]})",
                  "no default state 'X'"},
        FaultCase{"TransitionToNowhere", R"({"layers": [{"name": "B", "states": [{"name": "S", "transitions": [{"to": "X", "exitTime": 1}]}]}]})",
                  "no state 'X'"},
        FaultCase{"TransitionWithNothingToWaitFor", R"({"layers": [{"name": "B", "states": [{"name": "S", "transitions": [{"to": "S"}]}]}]})",
                  "needs conditions or an exit time"},
        FaultCase{"AnyStateWithAnExitTime",
                  R"({"parameters": [{"name": "T", "type": "trigger"}], "layers": [{"name": "B", "states": [{"name": "S"}],
                      "anyState": [{"to": "S", "exitTime": 1, "conditions": [{"parameter": "T", "mode": "if"}]}]}]})",
                  "takes no exit time"},
        FaultCase{"ConditionOnAMissingParameter",
                  R"({"layers": [{"name": "B", "states": [{"name": "S", "transitions": [{"to": "S", "conditions": [{"parameter": "P", "mode": "if"}]}]}]}]})",
                  "no parameter 'P'"},
        FaultCase{"ModeOfAnotherType",
                  R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"name": "B", "states": [{"name": "S",
                      "transitions": [{"to": "S", "conditions": [{"parameter": "F", "mode": "equals", "threshold": 1}]}]}]}]})",
                  "wrong type"},
        FaultCase{"ComparisonWithoutThreshold",
                  R"({"parameters": [{"name": "I", "type": "int"}], "layers": [{"name": "B", "states": [{"name": "S",
                      "transitions": [{"to": "S", "conditions": [{"parameter": "I", "mode": "greater"}]}]}]}]})",
                  "needs a threshold"},
        FaultCase{"UnknownParameterType", R"({"parameters": [{"name": "P", "type": "double"}], "layers": [{"name": "B", "states": [{"name": "S"}]}]})",
                  "unknown type \"double\""},
        FaultCase{"SpeedParameterNotAFloat",
                  R"({"parameters": [{"name": "S", "type": "bool"}], "layers": [{"name": "B", "states": [{"name": "S", "speedParameter": "S"}]}]})",
                  "wrong type"},
        FaultCase{"EventBeyondTheClip",
                  R"({"layers": [{"name": "B", "states": [{"name": "S", "clip": {"length": 1}, "events": [{"time": 1.5, "function": "F"}]}]}]})",
                  "beyond the clip"},
        FaultCase{"EventWithoutFunction",
                  R"({"layers": [{"name": "B", "states": [{"name": "S", "clip": {"length": 1}, "events": [{"time": 0.5}]}]}]})",
                  "function is required"},
        FaultCase{"OneClipTwoLengths",
                  R"({"layers": [{"name": "B", "states": [{"name": "S", "clip": {"name": "C", "length": 1}},
                                                             {"name": "T", "clip": {"name": "C", "length": 2}}]}]})",
                  "another length"},
        FaultCase{"ClipAndBlendTree",
                  R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"name": "B", "states": [{"name": "S", "clip": {},
                      "blendTree": {"parameter": "F", "children": [{"clip": {"name": "C"}}]}}]}]})",
                  "not both"},
        FaultCase{"NegativeLength", R"({"layers": [{"name": "B", "states": [{"name": "S", "clip": {"length": -1}}]}]})",
                  "at least 0"}),
    [](const ::testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace engine::Testing
