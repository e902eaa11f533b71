// The texts and icons of a reward bag by kind, and the state code of its contents.
#include "game/commerce/RewardBag.h"

#include <gtest/gtest.h>

#include "CommerceWorld.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

// Checks the texts, icon and state code of reward bags, taken from the shared shop world by id or
// built by hand from a row. TwoPerks supplies the two-content bags, whose row texts and icon a
// test can leave empty to reach the fallbacks. Granting a bag changes the counts its texts show,
// so tests read a text, grant, and read it again. Log captures are opened right before the calls
// whose errors they count.
class RewardBagTextTest : public Testing::CommerceWorld {
protected:
    // A paid row of two perks (counts 5 and 3) with the given texts; none is stored.
    static std::shared_ptr<RewardBag> TwoPerks(std::string title, std::string getDes, std::string icon = "", int32_t id = 16901) {
        auto row = std::make_shared<Module::IapData>();
        row->ID = id;
        // The two lists pair up by position: 21001 goes with 5 and 21002 with 3.
        row->rewardID = "21001_21002";
        row->rewardCount = "5_3";
        row->title = std::move(title);
        row->getDes = std::move(getDes);
        row->icon = std::move(icon);
        return std::make_shared<RewardBag>(std::static_pointer_cast<Module::IapSqlData>(row));
    }
};

TEST_F(RewardBagTextTest, ASingleContentBagTakesTheRowTextsAndTheContentCount) {
    auto bag = Bag(16007);
    EXPECT_EQ(bag->GetText("Title"), Module::Language::GetContent("9007"));
    EXPECT_EQ(bag->GetText("Des"), Module::Language::GetContent("9107"));
    EXPECT_EQ(bag->GetText("rewardCount"), "×1");
    // The qualified name picks IapBag's own GetReward and skips virtual dispatch. The base count
    // of 1 times 3 gives the "×3" below.
    bag->IapBag::GetReward(3, Module::RewardFlag::None);
    EXPECT_EQ(bag->GetText("rewardCount"), "×3");
    EXPECT_EQ(bag->GetText("GetDes"), Module::StringFormat::Format(Module::Language::GetContent("9207"), 3.0f));
    // A kind with no row column: the contents' texts.
    EXPECT_EQ(bag->GetText("Other"), "");
}

TEST_F(RewardBagTextTest, ATwoContentBagWithoutTitleHasNoTextAndLogsIt) {
    auto bag = TwoPerks("", "");
    engine::LogCapture log;
    EXPECT_EQ(bag->GetText("Title"), "文本缺失");
    EXPECT_EQ(bag->GetText("rewardCount"), "");
    // One error for Title and one for rewardCount, counted before GetDes is read.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("IapData16901奖励数量2,无法获取文本"), std::string::npos);
    // An empty getDes falls back to the contents' own texts, joined by a comma in row order.
    EXPECT_EQ(bag->GetText("GetDes"), Module::Language::GetContent("9621") + "," + Module::Language::GetContent("9622"));
}

TEST_F(RewardBagTextTest, GetDesPlacesTheFinalCountsInOrder) {
    auto bag = TwoPerks("9004", "9203");
    EXPECT_EQ(bag->GetText("GetDes"), Module::StringFormat::Format(Module::Language::GetContent("9203"), 5.0f, 3.0f));
    bag->product(2);
    // The product of 2 serves as the multiplier, so 5 and 3 become 10 and 6 in the same places.
    bag->IapBag::GetReward(bag->product(), Module::RewardFlag::None);
    EXPECT_EQ(bag->GetText("GetDes"), Module::StringFormat::Format(Module::Language::GetContent("9203"), 10.0f, 6.0f));
}

TEST_F(RewardBagTextTest, TheIconIsTheRowsElseTheSingleContentsElseNone) {
    std::vector<std::string> icons;
    // A callback with no sprite would record "null", so the final list also proves that the bags
    // without an icon never call back.
    auto record = [&](std::shared_ptr<engine::Sprite> s) { icons.push_back(s ? s->name : "null"); };
    Bag(16007)->GetIcon("High", record);
    Bag(16008)->GetIcon("High", record);  // one content without reward object: nothing
    engine::LogCapture log;
    TwoPerks("", "")->GetIcon("High", record);
    EXPECT_EQ(log.Errors().size(), 1u);
    TwoPerks("", "", "iap_gems", 16902)->GetIcon("High", record);
    // Lets icons that arrive on a later frame be recorded before the list is compared.
    Frames(3);
    EXPECT_EQ(icons, (std::vector<std::string>{"service_noads", "iap_gems"}));
}

TEST_F(RewardBagTextTest, TheStateCodeIsZeroInNormalAndMinusOneOtherwise) {
    EXPECT_EQ(Bag(16001)->stationCode(), 0);
    EXPECT_EQ(Bag(16005)->stationCode(), -1);
    EXPECT_EQ(Bag(16006)->stationCode(), -1);
    // The result wraps the bag and answers count and title from it.
    auto result = std::make_shared<IapResult>(Bag(16004));
    EXPECT_EQ(result->rewardCount(), 3);
    EXPECT_EQ(result->GetText("Title"), Module::Language::GetContent("9004"));
}

}  // namespace
}  // namespace Game
