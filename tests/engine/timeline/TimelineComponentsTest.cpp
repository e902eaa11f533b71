// The stored-tree binding of the timeline player: a prefab's director loads its timeline by
// bundle path or full address, plays it and raises its markers; bad addresses and modes report.
#include "engine/timeline/TimelineComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../assets/AssetTestFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

// Fixture that writes a one-second timeline into the test's asset folder and builds directors from
// prefab text, so that the fields go through the same reading as stored ones.
class TimelineComponentsTest : public Testing::AssetTestFolder {
public:
    void SetUp() override {
        // The base goes first, because WriteBundle needs the folder it prepares. The component
        // type has to be registered before a prefab that names it is instantiated.
        AssetTestFolder::SetUp();
        RegisterTimelineComponents();
        WriteBundle("Timeline/Intro.playable",
                    R"({"duration": 1.0, "tracks": [{"name": "Logo", "type": "Activation"}],
                        "markers": [{"time": 0.5, "signal": "Half"}, {"time": 1.0, "signal": "End"}]})");
    }
    void TearDown() override {
        AssetTestFolder::TearDown();
        // Undoes the time scale of zero that one of the tests leaves behind.
        Time::Reset();
    }

    // A new prefab "Cut<n>.prefab" whose root "Cut" holds a director with these fields.
    PlayableDirector* Instantiate(const std::string& fields) {
        // The counter gives each call a path of its own, so a prefab loaded earlier in the test is
        // not picked up in place of the new text.
        const std::string path = "Cut" + std::to_string(++prefabs) + ".prefab";
        WriteBundle(path, R"({"name": "Cut", "components": [{"type": "PlayableDirector", "fields": )" + fields + "}]}");
        SceneObject* o = Assets::Instantiate("Assets/Bundles/" + path, nullptr);
        // The fields are pasted in as raw JSON. If the prefab can't be instantiated, null is
        // returned, and the tests assert on that before using the director.
        return o ? o->GetComponent<PlayableDirector>() : nullptr;
    }

    int32_t prefabs = 0;
};

TEST_F(TimelineComponentsTest, ADirectorLoadsItsTimelineAndPlaysItOnAwake) {
    // The short path and the full address must lead to the same timeline, and the asset reports
    // the full address in both cases.
    for (const char* address : {"Timeline/Intro.playable", "Assets/Bundles/Timeline/Intro.playable"}) {
        SCOPED_TRACE(address);
        LogCapture log;
        PlayableDirector* director = Instantiate(std::string(R"({"playableAsset": ")") + address +
                                                 R"(", "extrapolationMode": 2, "timeUpdateMode": 0})");
        ASSERT_NE(director, nullptr);
        ASSERT_NE(director->playableAsset, nullptr);
        EXPECT_EQ(director->playableAsset->address(), "Assets/Bundles/Timeline/Intro.playable");
        EXPECT_DOUBLE_EQ(director->duration(), 1.0);
        // The fields don't mention playOnAwake, so this is its default.
        EXPECT_TRUE(director->playOnAwake);
        EXPECT_EQ(director->state(), PlayState::Playing);  // played on awake
        EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::None);
        std::vector<std::string> signals;
        int32_t stops = 0;
        // The director is already playing here, but no frame has run since, so no marker can have
        // been missed.
        director->onMarker.AddListener([&](const TimelineMarker& m) { signals.push_back(m.signal); });
        director->stopped.AddListener([&](PlayableDirector&) { ++stops; });
        // Twenty frames are two seconds, twice the duration. A director that looped or restarted
        // would raise its markers again.
        for (int i = 0; i < 20; ++i) world->Step(0.1f);
        EXPECT_EQ(signals, (std::vector<std::string>{"Half", "End"}));
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(director->state(), PlayState::Paused);
        EXPECT_TRUE(log.Errors().empty());
        // The director is removed before the next address is tried, so the two runs don't overlap
        // in the world.
        world->Destroy(director->gameObject());
        world->Step(0.1f);
    }
}

TEST_F(TimelineComponentsTest, TheAuthoredModesHoldUntilPlayed) {
    PlayableDirector* director =
        Instantiate(R"({"playableAsset": "Timeline/Intro.playable", "playOnAwake": false, "extrapolationMode": 0, "timeUpdateMode": 1})");
    ASSERT_NE(director, nullptr);
    EXPECT_FALSE(director->playOnAwake);
    // The stored numbers map to wrap modes as 0 for Hold and 2 for None, and to clocks as 0 for
    // GameTime and 1 for UnscaledGameTime. Renumbering either enum would change what existing
    // prefabs mean.
    EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::Hold);
    EXPECT_EQ(director->timeUpdateMode, DirectorUpdateMode::UnscaledGameTime);
    EXPECT_EQ(director->state(), PlayState::Paused);
    director->Play();
    Time::SetTimeScale(0);  // unscaled time still runs it
    // Fifteen frames are 1.5 seconds, past the end, so the exact 1.0 below shows the clamp.
    for (int i = 0; i < 15; ++i) world->Step(0.1f);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);  // held at the end
    EXPECT_EQ(director->state(), PlayState::Playing);
}

TEST_F(TimelineComponentsTest, NullLeavesNoTimeline) {
    LogCapture log;
    // An explicit null is a valid way to have no timeline and logs nothing, unlike the number 7 in
    // the test below.
    PlayableDirector* director = Instantiate(R"({"playableAsset": null})");
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->playableAsset, nullptr);
    EXPECT_EQ(director->state(), PlayState::Paused);  // nothing to play on awake
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TimelineComponentsTest, BadValuesAreReportedAndLeaveTheDefaults) {
    // The key "loops" is unknown, so reading refuses this file. The director then reports it in
    // the same words as a file that does not exist.
    WriteBundle("Timeline/Broken.playable", R"({"duration": 1.0, "loops": 3})");
    // A set of fields holding one bad value, and text that the logged error must contain. The
    // first case also spells out the object, component and field that lead the message.
    struct Case {
        const char* fields;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"playableAsset": "Timeline/Missing.playable"})", "Cut.PlayableDirector.playableAsset: no timeline at 'Assets/Bundles/Timeline/Missing.playable'"},
        {R"({"playableAsset": "Timeline/Broken.playable"})", "no timeline at 'Assets/Bundles/Timeline/Broken.playable'"},
        {R"({"playableAsset": 7})", "playableAsset: value of the wrong kind"},
        {R"({"extrapolationMode": 3})", "extrapolationMode: value of the wrong kind"},
        {R"({"timeUpdateMode": -1})", "timeUpdateMode: value of the wrong kind"},
        {R"({"timeUpdateMode": "Manual"})", "timeUpdateMode: value of the wrong kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture log;
        PlayableDirector* director = Instantiate(c.fields);
        // A bad field costs only that field. The component is still created, with its defaults in
        // place, and since no case yields a timeline it stays paused.
        ASSERT_NE(director, nullptr);
        EXPECT_TRUE(log.HasError(c.error)) << ::testing::PrintToString(log.Errors());
        EXPECT_EQ(director->playableAsset, nullptr);
        EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::None);
        EXPECT_EQ(director->timeUpdateMode, DirectorUpdateMode::GameTime);
        EXPECT_EQ(director->state(), PlayState::Paused);
        world->Destroy(director->gameObject());
        world->Step(0.1f);
    }
}

}  // namespace
}  // namespace engine
