// The headless video player: an existing clip prepares in the frame after the request and then
// plays; a missing clip reports an error and never prepares; Stop drops the preparation.
#include "engine/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Fixture with one player in a fresh world and a small real file for it to find. The file holds
// only the text "clip", so these tests rest on the file being there and not on its being
// decodable.
class VideoPlayerTest : public ::testing::Test {
public:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time from deleting
        // each other's clip.
        clip = std::filesystem::temp_directory_path() / ("video_player_test_" + std::to_string(::getpid()) + ".mp4");
        std::ofstream(clip) << "clip";
        player = world->CreateObject("Video")->AddComponent<VideoPlayer>();
        player->prepareCompleted.AddListener([this](VideoPlayer*) { ++prepared; });
        player->errorReceived.AddListener([this](VideoPlayer*, const std::string&) { ++errors; });
        // One frame passes before the test body, so the frame counts below start from a player
        // that is already in the world.
        world->Step(0.1f);
    }
    void TearDown() override {
        world.reset();
        Time::Reset();
        std::filesystem::remove(clip);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    std::filesystem::path clip;
    // Owned by the world through its object, so it dangles once TearDown resets the world.
    VideoPlayer* player = nullptr;
    int prepared = 0;
    int errors = 0;
};

TEST_F(VideoPlayerTest, AnExistingClipPreparesTheFrameAfterAndThenPlays) {
    player->url = clip.string();
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(prepared, 0);
    world->Step(0.1f);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(errors, 0);
}

TEST_F(VideoPlayerTest, PlayBeforePreparedStartsWhenReady) {
    player->url = clip.string();
    // Play with no Prepare before it requests the preparation itself and remembers to start: one
    // step later the player is prepared and playing.
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    world->Step(0.1f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, AMissingClipReportsAnErrorAndNeverPrepares) {
    player->url = (clip.parent_path() / "no_such_clip.mp4").string();
    player->Play();
    // Three frames rather than one, to show that the error is raised once and not again on each
    // frame.
    for (int i = 0; i < 3; ++i) world->Step(0.1f);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace engine
