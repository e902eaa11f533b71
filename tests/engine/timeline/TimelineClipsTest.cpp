// Typed clips of timeline tracks in the ".playable" form.
#include <gtest/gtest.h>

#include <string>

#include "engine/timeline/TimelineAsset.h"

namespace engine::testing {
namespace {

TEST(TimelineClips, TracksReadTheirClipsInOrder) {
    std::string error;
    const auto asset = TimelineAsset::Read("Clips", R"({"duration": 3,
        "tracks": [{"name": "Boss", "type": "Animation",
                    "clips": [{"type": "AnimationClip", "start": 0.5, "duration": 2},
                              {"type": "AudioClip"}]},
                   {"name": "Camera", "type": "Activation"}]})",
                                           error);
    ASSERT_TRUE(asset) << error;
    ASSERT_EQ(asset->tracks().size(), 2u);
    // Clips keep the order of the file within their track. The second clip leaves out its start,
    // which then reads as 0, and a track without a "clips" key gets an empty list.
    const auto& clips = asset->tracks()[0].clips;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].type, "AnimationClip");
    EXPECT_DOUBLE_EQ(clips[0].start, 0.5);
    EXPECT_DOUBLE_EQ(clips[0].duration, 2.0);
    EXPECT_EQ(clips[1].type, "AudioClip");
    EXPECT_DOUBLE_EQ(clips[1].start, 0.0);
    EXPECT_TRUE(asset->tracks()[1].clips.empty());
}

TEST(TimelineClips, BadClipsAreRefused) {
    // In turn: clips that are not a list, a clip that is not an object, a negative start and an
    // unknown key. One bad clip refuses the whole timeline, with a message, instead of being
    // dropped from its track.
    for (const char* text : {R"({"tracks": [{"clips": 1}]})", R"({"tracks": [{"clips": [3]}]})",
                             R"({"tracks": [{"clips": [{"start": -1}]}]})",
                             R"({"tracks": [{"clips": [{"kind": "x"}]}]})"}) {
        std::string error;
        EXPECT_FALSE(TimelineAsset::Read("Bad", text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TimelineClips, AddClipIgnoresAMissingTrack) {
    TimelineAsset asset("Code");
    asset.AddTrack("Boss", "Animation");
    asset.AddClip(0, {"AnimationClip", 1.0, 0.5});
    // Only track 0 exists, so index 4 is out of range. The call must change nothing, and the clip
    // must not land on another track.
    asset.AddClip(4, {"AnimationClip", 1.0, 0.5});
    ASSERT_EQ(asset.tracks()[0].clips.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
