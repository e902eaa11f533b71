// A content grants its base count times the multiplier, remembers it, and shows it in its texts.
#include "game/commerce/RewardContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Game {
namespace {

// A reward object that records its grants.
class CountingReward : public Module::IRewardObject {
public:
    int32_t code = 0;
    float granted = 0;
    Module::RewardFlag lastFlag = Module::RewardFlag::None;
    int icons = 0;

    int32_t stationCode() override { return code; }
    float GetReward(float rewardCount, Module::RewardFlag flag) override {
        // Adds up over calls, so a double grant would show as 12 where 6 is expected.
        granted += rewardCount;
        lastFlag = flag;
        // Hands back the amount it was asked for, so the content's return value can be compared
        // with what reached the object.
        return rewardCount;
    }
    void GetIcon(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override {
        ++icons;
        // Calls back at once and without a sprite: tests look at whether the call came, not at
        // what it carried.
        callback(nullptr);
    }
    // The count text keeps a {0} for the content to fill with its final count; other kinds echo
    // their name, which shows they pass through unchanged.
    std::string GetText(std::string_view type) override { return type == "rewardCount" ? "×{0}" : std::string(type); }
};

TEST(RewardContentTest, ACountOfTwoGrantedWithMultiplierThreeGrantsSixAndShowsSix) {
    auto reward = std::make_shared<CountingReward>();
    RewardContent content(reward, 2);
    // Before a grant the final count equals the base count.
    EXPECT_FLOAT_EQ(content.finalCount(), 2);
    EXPECT_EQ(content.GetText("rewardCount"), "×2");
    EXPECT_FLOAT_EQ(content.GetReward(3, Module::RewardFlag::NoAudio), 6);
    EXPECT_FLOAT_EQ(reward->granted, 6);
    EXPECT_EQ(reward->lastFlag, Module::RewardFlag::NoAudio);
    // The base count stays 2 after the grant; the multiplied 6 goes to finalCount alone.
    EXPECT_FLOAT_EQ(content.dbCount(), 2);
    EXPECT_FLOAT_EQ(content.finalCount(), 6);
    EXPECT_EQ(content.GetText("rewardCount"), "×6");
    EXPECT_EQ(content.GetText("Title"), "Title");
}

TEST(RewardContentTest, ForwardsTheStateCodeAndTheIcon) {
    auto reward = std::make_shared<CountingReward>();
    reward->code = 3;
    RewardContent content(reward, 1);
    EXPECT_EQ(content.stationCode(), 3);
    bool called = false;
    content.GetIcon("Normal", [&](std::shared_ptr<engine::Sprite>) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(reward->icons, 1);
}

TEST(RewardContentTest, WithoutARewardObjectItGrantsNothingAndReportsZero) {
    RewardContent content(nullptr, 4);
    EXPECT_EQ(content.stationCode(), 0);
    EXPECT_FLOAT_EQ(content.GetReward(2, Module::RewardFlag::None), 0);
    // The multiplier of 2 leaves no trace here: the count stays 4 and does not become 8.
    EXPECT_FLOAT_EQ(content.finalCount(), 4);
    EXPECT_EQ(content.GetText("Title"), "");
    bool called = false;
    content.GetIcon("Normal", [&](std::shared_ptr<engine::Sprite>) { called = true; });
    // The callback is not called at all, not even with a null sprite.
    EXPECT_FALSE(called);
}

TEST(RewardContentTest, ARegistryObjectIsHandedOutWithoutOwnership) {
    CountingReward registryOwned;
    std::shared_ptr<Module::IRewardObject> handle = Module::UnownedReward(&registryOwned);
    EXPECT_EQ(handle.get(), &registryOwned);
    // A count of 0 with a non-null pointer means the handle has no control block. Dropping it
    // therefore deletes nothing, which matters because the object lives on the stack.
    EXPECT_EQ(handle.use_count(), 0);
    EXPECT_EQ(Module::UnownedReward<CountingReward>(nullptr), nullptr);
}

}  // namespace
}  // namespace Game
