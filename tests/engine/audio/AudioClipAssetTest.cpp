// The audio clip asset kind: a JSON file with the clip's length.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClipAsset.h"

namespace engine {
namespace {

TEST(AudioClipAsset, ReadsTheLengthAndNamesTheClipAfterTheFile) {
    std::string error;
    auto asset = AudioClipAsset::Read("Assets/Bundles/Audio/door.clip", R"({"length": 1.5, "frequency": 22050, "channels": 1})", error);
    ASSERT_NE(asset, nullptr) << error;
    // The JSON holds no name, so it comes from the file's stem.
    EXPECT_EQ(asset->clip()->name, "door");
    EXPECT_FLOAT_EQ(asset->clip()->length, 1.5f);
    EXPECT_EQ(asset->clip()->frequency, 22050);
    EXPECT_EQ(asset->clip()->channels, 1);
    // Repeated calls must return one shared clip, so that sources playing this asset can be
    // compared by pointer.
    EXPECT_EQ(asset->clip(), asset->clip());
}

TEST(AudioClipAsset, RefusesFilesThatAreNoClip) {
    // Besides text that is no JSON object, these leave out the length, give it as a string or
    // below zero, or set a frequency of 0 or a fractional channel count.
    for (const char* bytes : {"", "[]", R"({"len": 1})", R"({"length": "1"})", R"({"length": -1})",
                              R"({"length": 1, "frequency": 0})", R"({"length": 1, "channels": 1.5})"}) {
        std::string error;
        EXPECT_EQ(AudioClipAsset::Read("Assets/Bundles/Audio/x.clip", bytes, error), nullptr) << bytes;
        EXPECT_FALSE(error.empty()) << bytes;
    }
}

}  // namespace
}  // namespace engine
