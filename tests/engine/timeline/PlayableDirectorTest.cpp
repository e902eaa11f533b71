// The timeline player: time, play and pause, speed, markers, completion and output bindings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine::testing {
namespace {

// As a float this is not exactly 0.1, which is why sums of frames are compared within 1e-6. Exact
// comparisons are kept for times that were set or clamped.
constexpr float kFrame = 0.1f;

// Builds a timeline in code with two fixed tracks, which the binding test relies on by name and
// order. Markers are added in the order given, so a test can hand them over unsorted.
std::shared_ptr<TimelineAsset> Timeline(double duration, std::vector<std::pair<double, std::string>> markers) {
    auto asset = std::make_shared<TimelineAsset>("Intro");
    asset->SetDuration(duration);
    asset->AddTrack("Player", "Animation");
    asset->AddTrack("Camera", "Activation");
    for (auto& [t, s] : markers) asset->AddMarker(t, s);
    return asset;
}

// A world with one director, counting its stops and collecting the signals of its markers in the
// order they are raised. The listeners capture this, so a Fixture has to stay where it was built.
struct Fixture {
    World world;
    PlayableDirector* director = nullptr;
    std::vector<std::string> signals;
    int32_t stops = 0;

    explicit Fixture(std::shared_ptr<TimelineAsset> asset, bool playOnAwake = false) {
        Time::SetFixedDeltaTime(0);
        SceneObject* o = world.CreateObject("Timeline");
        // The object is inactive while the director is set up. Activated earlier, it would awake
        // before it had an asset or its playOnAwake value, and the play-on-awake test would find
        // nothing playing.
        o->SetActive(false);
        director = o->AddComponent<PlayableDirector>();
        director->playableAsset = std::move(asset);
        director->playOnAwake = playOnAwake;
        o->SetActive(true);
        director->onMarker.AddListener([this](const TimelineMarker& m) { signals.push_back(m.signal); });
        director->stopped.AddListener([this](PlayableDirector&) { ++stops; });
    }
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) world.Step(kFrame);
    }
};

TEST(PlayableDirector, PlaysOnAwakeAndAdvancesFromTheNextFrame) {
    Fixture f(Timeline(10, {}), true);
    EXPECT_EQ(f.director->state(), PlayState::Playing);
    EXPECT_TRUE(f.director->isPrepared());
    f.Frames(1);  // started before the first frame: that frame advances
    EXPECT_NEAR(f.director->time(), 0.1, 1e-6);
    f.Frames(4);
    EXPECT_NEAR(f.director->time(), 0.5, 1e-6);
}

TEST(PlayableDirector, PlayPauseResumeAndSpeed) {
    Fixture f(Timeline(10, {}));
    EXPECT_FALSE(f.director->isPrepared());
    // Frames without a Play leave the time at zero.
    f.Frames(2);
    EXPECT_EQ(f.director->time(), 0.0);
    f.director->Play();
    f.Frames(3);
    EXPECT_NEAR(f.director->time(), 0.3, 1e-6);
    f.director->Pause();
    EXPECT_EQ(f.director->state(), PlayState::Paused);
    EXPECT_TRUE(f.director->isPrepared());
    f.Frames(3);
    EXPECT_NEAR(f.director->time(), 0.3, 1e-6);
    f.director->Resume();
    // Two frames at double speed add 0.4 to the 0.3 that the pause preserved, giving 0.7.
    f.director->SetSpeed(2);
    f.Frames(2);
    EXPECT_NEAR(f.director->time(), 0.7, 1e-6);
    f.director->SetSpeed(-1);
    // A negative speed is clamped to zero, so playback can't run backwards.
    EXPECT_EQ(f.director->speed(), 0.0);
}

TEST(PlayableDirector, TimeFollowsTheGameClockOrTheUnscaledOne) {
    Fixture f(Timeline(10, {}));
    f.director->Play();
    f.Frames(1);
    // At half scale two frames add 0.05 each, from 0.1 to 0.2. The unscaled clock then ignores the
    // scale and adds 0.1 each, up to 0.4.
    Time::SetTimeScale(0.5f);
    f.Frames(2);
    EXPECT_NEAR(f.director->time(), 0.2, 1e-6);
    f.director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    f.Frames(2);
    EXPECT_NEAR(f.director->time(), 0.4, 1e-6);
    f.director->timeUpdateMode = DirectorUpdateMode::Manual;
    f.Frames(2);
    // In manual mode the two frames before this add nothing, and only the explicit Advance moves
    // the time, from 0.4 to 1.4.
    f.director->Advance(1.0);
    EXPECT_NEAR(f.director->time(), 1.4, 1e-6);
    // The time scale is static state that outlives this world. The Fixture does not reset it, so
    // leaving it at 0.5 would slow the tests that follow.
    Time::SetTimeScale(1);
}

TEST(PlayableDirector, MarkersFireOnceWhenPassedInTimeOrder) {
    // The markers are given out of time order, and two share 0.25. Those two must fire in the
    // order they were added, "b" before "c".
    Fixture f(Timeline(10, {{0.25, "b"}, {0.15, "a"}, {0.25, "c"}, {0.3, "d"}}));
    f.director->Play();
    f.Frames(2);  // 0 -> 0.1 -> 0.2
    EXPECT_EQ(f.signals, (std::vector<std::string>{"a"}));
    f.Frames(1);  // -> 0.3: both markers at 0.25, then the one exactly at 0.3
    EXPECT_EQ(f.signals, (std::vector<std::string>{"a", "b", "c", "d"}));
    f.Frames(3);
    // Later frames don't raise markers that have already been passed.
    EXPECT_EQ(f.signals.size(), 4u);
}

TEST(PlayableDirector, SetTimeSkipsMarkersAndFiresOneAtTheNewTime) {
    Fixture f(Timeline(10, {{1.0, "skipped"}, {5.0, "at"}, {5.05, "after"}}));
    f.director->Play();
    f.Frames(1);
    // The jump from 0.1 to 5.0 does not raise the marker at 1.0. The next frame covers 5.0 to 5.1
    // with its start included, so the marker exactly at the new time fires along with the one at
    // 5.05.
    f.director->SetTime(5.0);
    f.Frames(1);
    EXPECT_EQ(f.signals, (std::vector<std::string>{"at", "after"}));
    EXPECT_NEAR(f.director->time(), 5.1, 1e-6);
    f.director->SetTime(-3);
    // A negative time is clamped to zero.
    EXPECT_EQ(f.director->time(), 0.0);
}

TEST(PlayableDirector, SetTimeHoldsTheNewTimeForTheRestOfThatFrame) {
    Fixture f(Timeline(10, {}));
    // Calls SetTime once from its Update, that is, in the middle of a frame. In the test above the
    // call comes between frames instead, and the next frame advances from the new time at once.
    struct Jumper : Behaviour {
        PlayableDirector* d = nullptr;
        bool jump = false;
        void Update() override {
            if (jump) d->SetTime(4.0);
            jump = false;
        }
    };
    auto* jumper = f.world.CreateObject("Jumper")->AddComponent<Jumper>();
    jumper->d = f.director;
    f.director->Play();
    f.Frames(1);
    jumper->jump = true;
    f.Frames(1);
    // Exactly 4.0: the frame that made the jump adds none of its own delta. Advancing resumes with
    // the next frame.
    EXPECT_EQ(f.director->time(), 4.0);
    f.Frames(1);
    EXPECT_NEAR(f.director->time(), 4.1, 1e-6);
}

TEST(PlayableDirector, WrapModesAtTheEnd) {
    {
        Fixture f(Timeline(0.35, {{0.35, "end"}}));
        f.director->Play();
        f.Frames(3);
        EXPECT_EQ(f.stops, 0);
        // The fourth frame would reach 0.4 but is cut to the duration of 0.35, so a marker placed
        // exactly at the end still fires. With the default wrap mode the director then stops,
        // going back to time zero and no longer prepared.
        f.Frames(1);  // reaches 0.35: the end marker, then the completion
        EXPECT_EQ(f.signals, (std::vector<std::string>{"end"}));
        EXPECT_EQ(f.stops, 1);
        EXPECT_EQ(f.director->state(), PlayState::Paused);
        EXPECT_FALSE(f.director->isPrepared());
        EXPECT_EQ(f.director->time(), 0.0);
        f.Frames(3);
        EXPECT_EQ(f.stops, 1);
    }
    {
        Fixture f(Timeline(0.35, {}));
        // Hold keeps the time at the exact duration although six frames add up to 0.6. The
        // director still counts as playing and never raises stopped.
        f.director->extrapolationMode = DirectorWrapMode::Hold;
        f.director->Play();
        f.Frames(6);
        EXPECT_EQ(f.director->time(), 0.35);
        EXPECT_EQ(f.director->state(), PlayState::Playing);
        EXPECT_EQ(f.stops, 0);
    }
    {
        // The marker at 0.0 fires in the first frame and again after the wrap, because the start
        // of the timeline is included in each pass. The time beyond the end is carried over: 0.3 -
        // 0.25 = 0.05.
        Fixture f(Timeline(0.25, {{0.0, "start"}, {0.2, "mid"}}));
        f.director->extrapolationMode = DirectorWrapMode::Loop;
        f.director->Play();
        f.Frames(3);  // 0.1 (start), 0.2 (mid), 0.3 -> wraps to 0.05 (start again)
        EXPECT_EQ(f.signals, (std::vector<std::string>{"start", "mid", "start"}));
        EXPECT_NEAR(f.director->time(), 0.05, 1e-6);
        EXPECT_EQ(f.stops, 0);
    }
}

TEST(PlayableDirector, StopReleasesAndRaisesStoppedOnce) {
    Fixture f(Timeline(10, {}));
    // Stopping a director that was never played raises nothing, and neither does the second Stop
    // below.
    f.director->Stop();
    EXPECT_EQ(f.stops, 0);
    f.director->Play();
    f.Frames(2);
    f.director->Stop();
    f.director->Stop();
    EXPECT_EQ(f.stops, 1);
    EXPECT_EQ(f.director->time(), 0.0);
    EXPECT_FALSE(f.director->isPrepared());
}

TEST(PlayableDirector, AHandlerThatMovesThePlaybackEndsThatAdvance) {
    Fixture f(Timeline(10, {{0.1, "loop"}, {0.15, "never"}}));
    // The handler bound to the signal moves the time, while the fixture's onMarker listener
    // records the same marker. Both hear it.
    f.director->BindSignal("loop", [&] { f.director->SetTime(0); });
    f.director->Play();
    f.Frames(10);  // each frame reaches 0.1 and jumps back; the later marker is never reached
    for (const std::string& s : f.signals) EXPECT_EQ(s, "loop");
    EXPECT_LT(f.director->time(), 0.15);
    // Both markers share one time, so the first handler's Stop must also cancel a marker that was
    // already due in the same advance.
    Fixture g(Timeline(10, {{0.1, "stop"}, {0.1, "never"}}));
    g.director->BindSignal("stop", [&] { g.director->Stop(); });
    g.director->Play();
    g.Frames(1);
    EXPECT_EQ(g.signals, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(g.stops, 1);
}

TEST(PlayableDirector, OutputsAreBoundByStreamName) {
    Fixture f(Timeline(10, {}));
    // There is one output for each track, in track order, with the track's name as the stream name
    // and its type as the output type.
    const std::vector<PlayableBinding> outputs = f.director->playableAsset->outputs();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].streamName, "Player");
    EXPECT_EQ(outputs[1].outputType, "Activation");
    SceneObject* actor = f.world.CreateObject("Actor");
    f.director->SetGenericBinding("Player", actor);
    EXPECT_EQ(f.director->GetGenericBinding("Player"), actor);
    EXPECT_EQ(f.director->GetGenericBinding("Camera"), nullptr);
    f.director->Play();
    f.director->Stop();
    // Stop releases the playback but not the bindings, so a director can be played again without
    // binding its actors anew.
    EXPECT_EQ(f.director->GetGenericBinding("Player"), actor);
    f.world.DestroyImmediate(actor);
    // A binding to a destroyed object reads as null rather than as a dangling pointer. Clearing
    // such a binding is still allowed.
    EXPECT_EQ(f.director->GetGenericBinding("Player"), nullptr);
    f.director->ClearGenericBinding("Player");
}

TEST(TimelineAsset, ReadsItsFileAndRefusesMistakes) {
    std::string error;
    auto asset = TimelineAsset::Read("Assets/Bundles/Timeline/Menu.playable",
                                     R"({"duration": 20, "tracks": [{"name": "Player", "type": "Animation"}],
                                         "markers": [{"time": 13.0, "signal": "CheckLoop"}, {"time": 2, "signal": "a"}]})",
                                     error);
    ASSERT_NE(asset, nullptr) << error;
    EXPECT_EQ(asset->duration(), 20.0);
    ASSERT_EQ(asset->markers().size(), 2u);
    // The file lists 13.0 before 2, so reading must sort the markers by time.
    EXPECT_EQ(asset->markers()[0].signal, "a");
    EXPECT_EQ(asset->markers()[1].time, 13.0);
    EXPECT_EQ(asset->tracks()[0].name, "Player");
    // Each text breaks one rule: the root must be an object, a duration can't be negative, unknown
    // keys are refused rather than skipped, and a marker's time must be a number. A marker's value
    // has to be a whole number that fits: 1.5, 4294967296 (2 to the power 32) and the string "1"
    // are all refused.
    for (const char* bad : {"[]", "{\"duration\": -1}", "{\"durration\": 3}", "{\"tracks\": [{\"nme\": \"x\"}]}",
                            "{\"markers\": [{\"time\": \"1\"}]}", "{\"markers\": 3}", "not json",
                            "{\"markers\": [{\"value\": 1.5}]}", "{\"markers\": [{\"value\": 4294967296}]}",
                            "{\"markers\": [{\"value\": \"1\"}]}"}) {
        // Cleared on each pass, so that a message left by the previous text can't satisfy the
        // check below.
        error.clear();
        EXPECT_EQ(TimelineAsset::Read("x", bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(TimelineAsset, AMarkerCarriesAWholeNumberToItsHandlers) {
    std::string error;
    auto asset = TimelineAsset::Read("x", R"({"duration": 4, "markers": [{"time": 3, "signal": "Step", "value": 1},
                                                                         {"time": 1, "signal": "Step", "value": -2},
                                                                         {"time": 2, "signal": "Step"}]})",
                                     error);
    ASSERT_NE(asset, nullptr) << error;
    ASSERT_EQ(asset->markers().size(), 3u);
    // The three markers share a signal, so only the value tells them apart. Sorted by time 1, 2,
    // 3, they carry -2, 0 and 1.
    EXPECT_EQ(asset->markers()[0].value, -2);
    EXPECT_EQ(asset->markers()[1].value, 0) << "left out: 0";
    EXPECT_EQ(asset->markers()[2].value, 1);
}

}  // namespace
}  // namespace engine::testing
