// The ammunition shop over the real content: its tiles from the common values, the fade-in
// after the last tile, the single buy binding of a reused tile, and what a purchase reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Log.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/screens/BulletUI.h"
#include "game/screens/BulletUIItem.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

// OpenShop waits for initComplete, so the tiles can be read right after it. They are found through
// the list's content object and identified by the id of the offer each one carries.
class BulletUITest : public Testing::MenuWorld {
protected:
    BulletUI* OpenShop() {
        Module::UIController::Instance().Open(BulletUI::WindowName, Module::UITweenType::None);
        Idle();
        BulletUI* shop = View<BulletUI>(BulletUI::WindowName);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. On
        // failure the result may be null.
        EXPECT_TRUE(shop && RunUntil([shop] { return shop->initComplete; }));
        return shop;
    }
    void CloseShop() {
        Module::UIController::Instance().Close(BulletUI::WindowName, Module::UITweenType::None);
        Idle();
    }
    static std::vector<BulletUIItem*> Tiles(BulletUI* shop) {
        return shop->itemRoot.Get()->content.Get()->gameObject()->GetComponentsInChildren<BulletUIItem>();
    }
    static std::vector<int32_t> TileIds(BulletUI* shop) {
        std::vector<int32_t> ids;
        for (BulletUIItem* tile : Tiles(shop)) ids.push_back(tile->reward->iap()->id());
        return ids;
    }
    float Alpha(BulletUI* shop) { return shop->canvasGroup.Get()->alpha; }
};

TEST(BulletUIItemCount, TheAmountMadeIsRoundedHalfToEven) {
    struct Case {
        float finalCount;
        int32_t made;
    };
    // 2.5 and 3.5 are exact in binary, so they land on the tie: 2.5 goes down to 2 and 3.5 up to
    // 4, where rounding half up would make 3 and 4.
    for (const Case& c : {Case{29.6f, 30}, Case{2.5f, 2}, Case{3.5f, 4}, Case{24.0f, 24}, Case{0.4f, 0}})
        EXPECT_EQ(BulletUIItem::CreatedCount(c.finalCount), c.made) << c.finalCount;
}

TEST_F(BulletUITest, TheListFadesInOnlyAfterItsLastTileAndAgainOnEveryOpening) {
    ToMenu();
    // OpenShop is avoided here, because its Idle could run past the moment when the tiles are
    // complete and the alpha is still 0.
    Module::UIController::Instance().Open(BulletUI::WindowName, Module::UITweenType::None);
    ASSERT_TRUE(RunUntil([] { return View<BulletUI>(BulletUI::WindowName) != nullptr; }));
    BulletUI* shop = View<BulletUI>(BulletUI::WindowName);
    ASSERT_TRUE(RunUntil([shop] { return shop->initComplete; }));
    EXPECT_EQ(Alpha(shop), 0.0f) << "not before every tile is filled";
    EXPECT_EQ(TileIds(shop), (std::vector<int32_t>{30019, 30020}));
    ASSERT_TRUE(RunUntil([this, shop] { return Alpha(shop) >= 1.0f; }, 60));
    CloseShop();
    // Closing puts the alpha back to 0 and keeps the view object, so the next opening fades in
    // from the start.
    EXPECT_EQ(Alpha(shop), 0.0f);
    shop = OpenShop();
    EXPECT_EQ(TileIds(shop), (std::vector<int32_t>{30019, 30020})) << "the same tiles";
    ASSERT_TRUE(RunUntil([this, shop] { return Alpha(shop) >= 1.0f; }, 60));
}

TEST_F(BulletUITest, AMissingCommonValueOrOfferIsLoggedSkippedAndTheListStillFadesIn) {
    ToMenu();
    auto row = Module::DataMgr::Instance().GetSqlService<Module::TongYong>().WhereID(33020);
    ASSERT_NE(row, nullptr);
    // The configuration cache outlives the test: the value is put back at the end.
    struct Restore {
        std::shared_ptr<Module::TongYong> row;
        std::string value;
        // As a destructor it also runs when an ASSERT leaves the test early, so a failure here
        // does not carry the changed value into later tests.
        ~Restore() { row->lockID = value; }
    } restore{row, row->lockID};
    // Changed before the shop opens, as the tiles are built from the common values then. Row 33020
    // normally leads to offer 30019, so only 30020 is left below.
    row->lockID = "30099";  // names no row
    engine::LogCapture log;
    BulletUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(log.HasError("BulletUI: common value 33020"));
    EXPECT_EQ(TileIds(shop), (std::vector<int32_t>{30020}));
    ASSERT_TRUE(RunUntil([this, shop] { return Alpha(shop) >= 1.0f; }, 60));
}

TEST_F(BulletUITest, APurchaseReportsTheAmountMadeOpensThePopupAndATileRefilledKeepsOneBinding) {
    ToMenu();
    BulletUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TileIds(shop), (std::vector<int32_t>{30019, 30020}));
    BulletUIItem* tile = Tiles(shop)[0];
    ASSERT_EQ(tile->reward->iap()->id(), 30019);
    EXPECT_TRUE(tile->isSet);
    // Together with the opening, these two calls make three fills of the same tile. Its buy button
    // must still have one handler, or a click would buy more than once.
    tile->SetItem(tile->reward);
    tile->SetItem(tile->reward);
    EXPECT_EQ(tile->BuyBtn.Get()->click.Count(), 1u);
    EXPECT_TRUE(tile->adsButton.Get()->activeSelf());
    EXPECT_FALSE(tile->BuyButton.Get()->activeSelf());
    EXPECT_FALSE(tile->off.Get()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(tile->rewardCount.Get()->text, tile->reward->GetText("rewardCount"));

    // Declared before the subscription, so it outlives the one whose handler writes to it.
    std::vector<int32_t> made;
    auto subscription = Module::EventCenter::Subscribe(EventKey::BulletCreat, [&made](int32_t n) { made.push_back(n); });
    RewardBag::Reset();  // no advertisement cooldown left by an earlier test of the process
    tile->BuyBtn.Get()->Click();
    ASSERT_TRUE(RunUntil([&made] { return !made.empty(); }, 120));
    EXPECT_EQ(made, (std::vector<int32_t>{30}));
    Idle();
    auto* popup = View<RewardUI>(std::string(RewardUI::WindowName));
    ASSERT_NE(popup, nullptr);
    // The comparison is of identity: the popup must show the tile's own reward object and not an
    // equal copy.
    EXPECT_EQ(popup->reward, std::static_pointer_cast<Module::IRewardObject>(tile->reward));
}

}  // namespace
}  // namespace Game
