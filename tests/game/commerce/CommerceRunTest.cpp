// Offers inside a level run of the booted game: an attempt pauses the run under its key until it
// ends or its close wait releases it, a granted advertisement saves the run, and the run's own perk
// flags join the process's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/native/NativeSide.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/GameService.h"
#include "game/commerce/RewardBag.h"
#include "game/level/LevelRunWorld.h"

namespace Game::Testing {
namespace {

// Enters a real level run and watches what an offer does to it through the pause keys of
// BattleController, the journal of the level world and the perk lookups. The native side is
// scripted: its prepared advertisement states leave the attempt open, and later messages are
// posted by hand to finish it. The commerce state is static and outlives a run, so it is cleared
// after each test.
class CommerceRunTest : public LevelRunWorld {
protected:
    void TearDown() override {
        RewardBag::Reset();
        // Without this the perk that the last test adds for the whole process would still be held
        // when another test starts.
        GameService::Reset();
        Iap::Reset();
        LevelRunWorld::TearDown();
    }
    static std::shared_ptr<RewardBag> Bag(int32_t id) { return std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(id)); }
    std::vector<std::string> PauseKeys() const {
        const std::vector<std::string>* keys = BattleController::Instance().pauseList();
        return keys ? *keys : std::vector<std::string>{};
    }
    bool Journalled(const std::string& what) const { return std::find(journal.begin(), journal.end(), what) != journal.end(); }
};

TEST_F(CommerceRunTest, AnUnansweredAdPausesTheRunUntilItsCloseWaitReleasesIt) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // These states bring no result. The attempt stays open until the test posts 6 and 7 itself.
    engine::NativeSide::Answers().adStates = {1, 2};
    std::vector<IapResultMessage> results;
    Bag(30007)->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    EXPECT_EQ(PauseKeys(), (std::vector<std::string>{"Iap30007"}));
    // After these 870 frames the key is still held. The 45 that follow make 915, and by then it is
    // gone, so the wait ends between the two counts.
    Frames(29 * 30);
    EXPECT_EQ(PauseKeys(), (std::vector<std::string>{"Iap30007"}));
    Frames(45);
    EXPECT_TRUE(PauseKeys().empty());
    EXPECT_FALSE(engine::AudioListener::pause());
    // Releasing the run is not an answer: the callback has not been called yet, and the late
    // success below still reaches it exactly once.
    EXPECT_TRUE(results.empty());
    // Cleared so that a save made before the answer can't satisfy the check at the end.
    journal.clear();
    engine::NativeSide::Post("OnAdStateChange", "6");
    engine::NativeSide::Post("OnAdStateChange", "7");
    Frames(2);
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Success}));
    EXPECT_TRUE(PauseKeys().empty());
    EXPECT_TRUE(Journalled("Save")) << "a granted advertisement saves the run";
}

TEST_F(CommerceRunTest, WithNoPauseTheRunGoesOn) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    engine::NativeSide::Answers().adStates = {1, 2};
    Bag(30007)->GetReward(nullptr, IapRewardFlag::NoPause);
    EXPECT_TRUE(PauseKeys().empty());
    // 930 frames are more than the 915 after which the pausing attempt had let go, yet input is
    // still frozen here.
    Frames(31 * 30);
    EXPECT_TRUE(Module::UICommpont::isFreezed()) << "no close wait: input waits for the answer";
}

TEST_F(CommerceRunTest, TheRunsOwnPerksJoinTheProcessesWhileItRuns) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    EXPECT_FALSE(GameService::ContainService(ServiceType::NoAds));
    procedure()->AddGlobalService(static_cast<int32_t>(ServiceType::NoAds));
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
    // The perk was added to the run, not to the process: the global flags stay None although
    // ContainService finds it, and leaving the run takes it away again.
    EXPECT_EQ(GameService::globalService(), ServiceType::None);
    ASSERT_TRUE(Leave(OutGameStation::Break));
    EXPECT_FALSE(GameService::ContainService(ServiceType::NoAds));
    GameService::AddGlobalService(ServiceType::NoAds);
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
}

}  // namespace
}  // namespace Game::Testing
