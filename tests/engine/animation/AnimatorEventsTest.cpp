// Clip events: the table of boundaries, loops, cross-fades, blend trees, layers and speeds, then
// receivers (two, none, failing, destroying the animator's object, swapping its controller).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnimatorTestKit.h"
#include "engine/core/Log.h"

namespace engine::Testing {
namespace {

// One controller and the full list of events it must give. setUp may be empty; when present it
// runs after the animator is made and before its first frame.
struct EventCase {
    const char* name;
    const char* controller;
    std::function<void(Animator&)> setUp;
    int frames;
    std::vector<std::string> fired;  // "<frame> <function>"
};

class AnimatorEventTableTest : public AnimatorFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEventTableTest, EventsFireWhereTheClockPassesThem) {
    const EventCase& c = GetParam();
    Animator* a = Make(c.controller);
    ASSERT_NE(a->controller(), nullptr);
    // Calling an empty std::function throws, so the cases without a setup are skipped here.
    if (c.setUp) c.setUp(*a);
    LogCapture log;
    Frames(c.frames);
    // The whole journal is compared, so an extra, missing, late or reordered event fails the case.
    EXPECT_EQ(Journal(), c.fired);
    EXPECT_TRUE(log.Errors().empty());
}

constexpr const char* kOnce = R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 0.5},
    "events": [{"time": 0.5, "function": "End"}, {"time": 0, "function": "Start"}, {"time": 0.25, "function": "Mid"}]}]}]})";
// The end of one pass is the start of the next: at 0.5 s, in frame 4, Start fires again, then Mid
// at 0.75 s in frame 6.
constexpr const char* kLooping = R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 0.5, "loop": true},
    "events": [{"time": 0, "function": "Start"}, {"time": 0.25, "function": "Mid"}]}]}]})";
// At speed 8 one frame covers 1 s, which is two passes of this clip, so Mid must fire twice in a
// frame.
constexpr const char* kFastLoop = R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 0.5, "loop": true},
    "events": [{"time": 0.25, "function": "Mid"}]}]}]})";
// During the 0.5 s fade both clocks run. B reaches 0.125 in frame 1 and A reaches 0.25 in frame 2.
// The fade is over after frame 4, so A's next event at 0.75 s, in frame 6, does not come.
constexpr const char* kCrossFade = R"({"layers": [{"name": "Base", "states": [
    {"name": "A", "clip": {"length": 0.5, "loop": true}, "events": [{"time": 0.25, "function": "A"}]},
    {"name": "B", "clip": {"length": 1, "loop": true}, "events": [{"time": 0.125, "function": "B"}]}]}]})";
constexpr const char* kBlend = R"({"parameters": [{"name": "MoveSpeed", "type": "float"}],
  "layers": [{"name": "Base", "states": [{"name": "Move", "blendTree": {"parameter": "MoveSpeed", "children": [
    {"threshold": 1, "clip": {"name": "Run", "length": 0.5, "loop": true}, "events": [{"time": 0, "function": "Run"}]},
    {"threshold": 0, "clip": {"name": "Walk", "length": 1, "loop": true}, "events": [{"time": 0.5, "function": "Walk"}]}]}}]}]})";
// The second layer has weight 0 and still fires its events, after those of the layer before it.
constexpr const char* kLayers = R"({"layers": [
    {"name": "Base", "states": [{"name": "S", "clip": {"length": 1}, "events": [{"time": 0, "function": "Base"}]}]},
    {"name": "Upper", "weight": 0, "states": [{"name": "U", "clip": {"length": 1}, "events": [{"time": 0, "function": "Upper"}]}]}]})";
// Playing from offset 0.5 skips Start, but an event lying exactly on the offset fires in the first
// frame. Late at 0.75 follows when frame 2 takes the clock from 0.625 to 0.75.
constexpr const char* kOffset = R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 1},
    "events": [{"time": 0, "function": "Start"}, {"time": 0.5, "function": "Half"}, {"time": 0.75, "function": "Late"}]}]}]})";

INSTANTIATE_TEST_SUITE_P(
    Events, AnimatorEventTableTest,
    ::testing::Values(
        EventCase{"StartIncludedEndReachedOnceWithoutLoop", kOnce, {}, 8, {"1 Start", "2 Mid", "4 End"}},
        EventCase{"AgainOnEveryLoop", kLooping, {}, 8, {"1 Start", "2 Mid", "4 Start", "6 Mid", "8 Start"}},
        EventCase{"EveryPassAFastClockCrosses", kFastLoop, [](Animator& a) { a.speed = 8; }, 2,
                  {"1 Mid", "1 Mid", "2 Mid", "2 Mid"}},
        EventCase{"BothStatesDuringACrossFade", kCrossFade, [](Animator& a) { a.CrossFadeInFixedTime("B", 0.5f); }, 8,
                  {"1 B", "2 A"}},
        EventCase{"TheHeaviestChildOfABlendTreeWalking", kBlend, [](Animator& a) { a.SetFloat("MoveSpeed", 0.25f); }, 4,
                  {"4 Walk"}},
        EventCase{"TheHeaviestChildOfABlendTreeRunning", kBlend, [](Animator& a) { a.SetFloat("MoveSpeed", 0.75f); }, 5,
                  {"1 Run", "5 Run"}},
        EventCase{"EveryLayerWhateverItsWeight", kLayers, {}, 2, {"1 Base", "1 Upper"}},
        EventCase{"NothingWhileTheSpeedIsZero", kLooping, [](Animator& a) { a.speed = 0; }, 4, {}},
        EventCase{"FromTheStartOffsetOfAPlay", kOffset, [](Animator& a) { a.Play("S", 0, 0.5f); }, 2, {"1 Half", "2 Late"}}),
    [](const ::testing::TestParamInfo<EventCase>& i) { return std::string(i.param.name); });

class AnimatorEventsTest : public AnimatorFixture {};

// One pass is two frames long. The clip has no name of its own, so messages about it call it Shot,
// after the state.
constexpr const char* kTwoFunctions = R"({"layers": [{"name": "Base", "states": [{"name": "Shot",
    "clip": {"length": 0.25, "loop": true},
    "events": [{"time": 0, "function": "Attack", "string": "left", "int": 2, "float": 0.5},
               {"time": 0.125, "function": "Reload"}, {"time": 0.125, "function": "Missing"}]}]}]})";

// Frame 1 covers all three events, frame 2 starts the next pass with Attack, and frame 3 reaches
// 0.125 again. Missing is therefore passed twice without a receiver but must be logged once.
// Receivers are asked in the order they were added.
TEST_F(AnimatorEventsTest, EachReceiverTakesTheFunctionsItHasAndAnUnreceivedOneLogsOnce) {
    Animator* a = Make(kTwoFunctions);
    journal->functions = {"Attack"};
    journal->tag = "gun ";
    std::vector<AnimationEvent> taken;
    journal->onEvent = [&](const AnimationEvent& e) { taken.push_back(e); };
    auto* second = a->gameObject()->AddComponent<EventJournal>();
    second->functions = {"Attack", "Reload"};
    second->tag = "hands ";
    LogCapture log;
    Frames(3);  // into the second pass
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 gun Attack", "1 hands Attack", "1 hands Reload", "2 gun Attack",
                                                   "2 hands Attack", "3 hands Reload"}));
    // The callback runs for events the journal accepts: Attack in frames 1 and 2, not Reload or
    // Missing.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].stringParameter, "left");
    EXPECT_EQ(taken[0].intParameter, 2);
    EXPECT_FLOAT_EQ(taken[0].floatParameter, 0.5f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Animator on 'Model': AnimationEvent 'Missing' of clip 'Shot' has no receiver"}));
}

// The clip restarts every second frame, so ticks fall in frames 1, 2, 4 and 6. An animator that
// kept the receivers it found at its first event would miss the second one and go on calling the
// destroyed one.
TEST_F(AnimatorEventsTest, ReceiversAddedOrRemovedLaterAreSeen) {
    Animator* a = Make(R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 0.25, "loop": true},
        "events": [{"time": 0, "function": "Tick"}]}]}]})");
    journal->tag = "first ";
    Frames(2);  // ticks at frames 1 and 2
    auto* second = a->gameObject()->AddComponent<EventJournal>();
    second->tag = "second ";
    Frames(2);  // frame 4
    world->Destroy(journal);
    Frames(3);  // gone after frame 4; ticks at 6
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 first Tick", "2 first Tick", "4 first Tick", "4 second Tick", "6 second Tick"}));
}

TEST_F(AnimatorEventsTest, ARaisedEventGoesToTheReceivers) {
    Animator* a = Make(kTwoFunctions);
    AnimationEvent e;
    e.functionName = "SkillEvent";
    e.stringParameter = "charge";
    std::string key;
    journal->onEvent = [&](const AnimationEvent& got) { key = got.stringParameter; };
    // Delivered during the call, before any frame has run, hence the 0 in the journal. The
    // function does not have to appear in the controller.
    a->RaiseEvent(e);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"0 SkillEvent"}));
    EXPECT_EQ(key, "charge");
}

// A receiver that fails on "Attack".
class FailingReceiver : public Behaviour, public IAnimationEventReceiver {
public:
    // The return value says whether the event was received; false leaves it to the other receivers
    // and counts towards reporting it as unreceived.
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != "Attack") return false;
        throw std::runtime_error("jammed");
    }
};

TEST_F(AnimatorEventsTest, AFailingReceiverIsLoggedAndTheFrameGoesOn) {
    Animator* a = Make(kTwoFunctions);
    a->gameObject()->AddComponent<FailingReceiver>();
    // The journal also takes Missing, so no complaint about a missing receiver is logged and the
    // exception must be the single error.
    journal->functions = {"Attack", "Reload", "Missing"};
    LogCapture log;
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 Attack", "1 Reload", "1 Missing"}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Animator on 'Model': event Attack"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("jammed"), std::string::npos);
}

// A state behaviour that fails on entry.
class FailingBehaviour : public StateMachineBehaviour {
public:
    // Just the entry hook is overridden, so the failure happens before the state's first event.
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int32_t) override { throw std::runtime_error("broken hook"); }
};

TEST_F(AnimatorEventsTest, AFailingBehaviourIsLoggedAndTheFrameGoesOn) {
    // Registration has to come before Make, because reading a controller leaves out behaviour
    // types it does not know, and then nothing would fail.
    StateMachineBehaviourRegistry::Register<FailingBehaviour>("FailingBehaviour");
    Animator* a = Make(R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 1},
        "behaviours": [{"type": "FailingBehaviour"}, {"type": "StateJournal", "fields": {"label": "S"}}],
        "events": [{"time": 0, "function": "Go"}]}]}]})");
    LogCapture log;
    Frames(1);
    // The failing behaviour stands first in the file, so "enter S" shows that the next behaviour
    // is still called, and Go that events still follow.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter S", "1 Go"}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("OnStateEnter of FailingBehaviour"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(a->GetBehaviour<StateJournal>(), nullptr);
}

// The order of work in the first frame shows how far an update got: enter S, Kill, Later at the
// same time, then Upper from the second layer. Next at 0.5 s needs four updates of the first
// layer.
constexpr const char* kKiller = R"({"layers": [{"name": "Base", "states": [{"name": "S", "clip": {"length": 1},
    "behaviours": [{"type": "StateJournal", "fields": {"label": "S"}}],
    "events": [{"time": 0, "function": "Kill"}, {"time": 0, "function": "Later"}, {"time": 0.5, "function": "Next"}]}]},
    {"name": "Upper", "states": [{"name": "U", "clip": {"length": 1}, "events": [{"time": 0, "function": "Upper"}]}]}]})";

// Once the object is gone in the middle of an event, the animator may not touch its own state
// again: neither Later, nor Upper, nor an exit hook follows. The other animator must still get its
// turn in the same frame.
TEST_F(AnimatorEventsTest, AReceiverThatDestroysTheObjectAtOnceEndsItsAnimatorsUpdate) {
    Animator* a = Make(kKiller);
    // Taken before the first frame, so the callback does not need the animator to find its object.
    SceneObject* object = a->gameObject();
    journal->onEvent = [&](const AnimationEvent& e) {
        if (e.functionName == "Kill") world->DestroyImmediate(object);
    };
    Make(R"({"layers": [{"name": "Base", "states": [{"name": "S", "events": [{"time": 0, "function": "Go"}]}]}]})", "Other")
        ->gameObject()
        ->GetComponent<EventJournal>()
        ->tag = "other ";
    LogCapture log;
    Frames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter S", "1 Kill", "1 other Go"}));
    EXPECT_TRUE(log.Errors().empty());
    // The destroyed animator is off the world's list and the other one remains.
    EXPECT_EQ(world->animators().count(), 1u);
}

// Destroy waits for the end of the frame, so Later and Upper still fire in frame 1, unlike with
// DestroyImmediate. The animator is gone before frame 2.
TEST_F(AnimatorEventsTest, AReceiverThatDestroysTheObjectAtTheFramesEndLetsTheFrameFinish) {
    Animator* a = Make(kKiller);
    SceneObject* object = a->gameObject();
    journal->onEvent = [&](const AnimationEvent& e) {
        if (e.functionName == "Kill") world->Destroy(object);
    };
    Frames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter S", "1 Kill", "1 Later", "1 Upper"}));
    EXPECT_EQ(world->animators().count(), 0u);
}

// Deactivating pauses the animator and does not restart it, so there is no exit and no second
// entry. Later is lost, not made up for.
TEST_F(AnimatorEventsTest, AReceiverThatDeactivatesTheObjectEndsTheUpdate) {
    Animator* a = Make(kKiller);
    journal->onEvent = [&](const AnimationEvent& e) {
        if (e.functionName == "Kill") a->gameObject()->SetActive(false);
    };
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter S", "1 Kill"}));
    a->gameObject()->SetActive(true);
    // These are frames 3 to 6. The first layer already moved 0.125 s in frame 1, so it reaches 0.5
    // s and Next in frame 5. The second layer was cut off before it started, so its event at time
    // 0 comes in frame 3.
    Frames(4);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter S", "1 Kill", "3 Upper", "5 Next"}));
}

// The swap leaves the old state at once, giving "exit S" in the same frame, and drops the rest of
// the old controller's events. The new state is not entered until the next frame. Going on with
// the old layers would be wrong here: the old controller has two and the new one has one.
TEST_F(AnimatorEventsTest, AReceiverThatSwapsTheControllerEndsTheUpdate) {
    Animator* a = Make(kKiller);
    const auto next = Controller(R"({"layers": [{"name": "Base", "states": [{"name": "T",
        "behaviours": [{"type": "StateJournal", "fields": {"label": "T"}}]}]}]})");
    journal->onEvent = [&](const AnimationEvent& e) {
        if (e.functionName == "Kill") a->SetController(next);
    };
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 enter S", "1 Kill", "1 exit S"}));
    Frames(1);
    EXPECT_EQ(Journal().back(), "2 enter T");
    EXPECT_EQ(a->layerCount(), 1);
}

// Both animators are built from the same text, yet a field changed on one behaviour must not show
// on the other. Sharing instances would mix the state of all objects that use a controller.
TEST_F(AnimatorEventsTest, EveryAnimatorHasItsOwnBehaviours) {
    Animator* a = Make(kKiller, "A");
    Animator* b = Make(kKiller, "B");
    StateJournal* mine = a->GetBehaviour<StateJournal>();
    StateJournal* theirs = b->GetBehaviour<StateJournal>();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine->label, "S");
    mine->label = "mine";
    EXPECT_EQ(theirs->label, "S");
    // Asking for a type the controller does not have gives null, not an error.
    EXPECT_EQ(b->GetBehaviour<FailingBehaviour>(), nullptr);
}

}  // namespace
}  // namespace engine::Testing
