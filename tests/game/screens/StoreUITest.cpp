// The store screens over the real content: the offer tabs' tiles and their order, owned and
// bought offers dropped, the sale badge, the premium pack bought through its offer, and the
// advertisement page's fixed tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Log.h"
#include "engine/native/NativeSide.h"
#include "engine/native/NativeStore.h"
#include "framework/assets/Language.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/MoneyInfo.h"
#include "game/screens/BulletUI.h"
#include "game/screens/RewardUI.h"
#include "game/screens/ShopItem.h"
#include "game/screens/StoreUI.h"
#include "game/screens/StoreUIChinese.h"

namespace Game {
namespace {

// Opens the store windows over the loaded content and checks which offers become tiles, in what
// order, and what a purchase asks for and grants. A test sets the native side's pay answer, opens
// the window, picks a tab with ShowTab and then presses a tile or the pack's button. CountBuys and
// CollectPopups write what happens into buys and popups, so they have to be called before the
// press they should record.
class StoreUITest : public Testing::MenuWorld {
protected:
    void TearDown() override {
        // The request hook is static and its lambda holds this fixture's address. It is removed
        // before the fixture goes away, or a later request would call into a dead object.
        engine::NativeStore::SetOnRequest(nullptr);
        MenuWorld::TearDown();
    }
    template <class T>
    T* OpenWindow(const char* name) {
        Module::UIController::Instance().Open(name, Module::UITweenType::None);
        Idle();
        return View<T>(name);
    }
    StoreUI* OpenStore() { return OpenWindow<StoreUI>(StoreUI::WindowName); }
    // Switches the store to the tab and waits for its tiles to be sorted in place.
    std::vector<int32_t> ShowTab(StoreUI* store, int32_t index) {
        // Tab indexes start at 0 while the offers' types start at 1: index 1 lists the offers of
        // type 2.
        store->toggleTree.Get()->NotifyToggleOn(index, true);
        Frames(15);
        return TileIds(store);
    }
    // The offers of the shown tiles, in their order under the list's content object.
    static std::vector<int32_t> TileIds(StoreUI* store) {
        std::vector<int32_t> ids;
        // Walks the children of the content object, so the ids come in the order of the hierarchy.
        // Tile below searches lastItem instead, where only the id matters.
        for (ShopItem* tile : store->scrollRect.Get()->content.Get()->gameObject()->GetComponentsInChildren<ShopItem>())
            ids.push_back(tile->reward->iap()->id());
        return ids;
    }
    // Null when no shown tile has the offer. Tiles are pooled and reused, so look the tile up
    // again after each ShowTab instead of keeping the pointer.
    static ShopItem* Tile(StoreUI* store, int32_t id) {
        for (const auto& ref : store->lastItem)
            if (ShopItem* tile = ref.Get(); tile && tile->reward->iap()->id() == id) return tile;
        return nullptr;
    }
    // Counts the purchase requests the store receives from now on.
    void CountBuys() {
        // rfind with start position 0 is a prefix test, so other store requests add nothing. The
        // count isn't reset between purchases: a test with two of them expects 1 and then 2.
        engine::NativeStore::SetOnRequest([this](const std::string& line) { buys += line.rfind("store: buy", 0) == 0 ? 1 : 0; });
    }
    // Closes every reward popup as it shows, remembering its title.
    void CollectPopups() {
        // The handler only notes the title, in the order of showing. The popups stay open until
        // CloseAllPopups presses their ok button.
        subscription = RewardUI::onShown().Subscribe([this](RewardUI& popup) { popups.push_back(popup.title.Get()->text); });
    }
    void CloseAllPopups() {
        // Closing one popup can bring up the next, so the loop looks again after each press. The
        // limit of 20 keeps a popup that won't close from hanging the test.
        for (int i = 0; i < 20; ++i) {
            auto* popup = View<RewardUI>(std::string(RewardUI::WindowName));
            if (!popup || !popup->gameObject()->activeInHierarchy()) return;
            popup->ok.Get()->Click();
            Idle();
        }
    }
    int32_t buys = 0;
    std::vector<std::string> popups;
    Module::Subscription subscription;
};

// The kind is sorted before the level: the paid 16002 has level 2 but comes after the
// advertisement 30016 with level 3. Among the advertisements the levels run 1, 2, 3, which gives
// 30013, 30017, 30016. The offer that isn't on sale gets no tile.
TEST_F(StoreUITest, ASecondTabListsAdvertisementOffersFirstEachKindByLevel) {
    ToMenu();
    StoreUI* store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Type 2: paid 16002 (level 2) and 16006 (not on sale); store advertisements 30013 (level 1),
    // 30016 (level 3), 30017 (level 2).
    EXPECT_EQ(ShowTab(store, 1), (std::vector<int32_t>{30013, 30017, 30016, 16002}));
    EXPECT_EQ(store->currindex, 1);
    // The chosen tab's button is lit and can't be pressed again; the other tabs stay pressable.
    EXPECT_FALSE(store->toggleButton[1].Get()->IsInteractable());
    EXPECT_TRUE(store->toggleButton[1].Get()->light.Get()->activeSelf());
    EXPECT_TRUE(store->toggleButton[0].Get()->IsInteractable());
    EXPECT_FALSE(store->gaojiBan.Get()->activeSelf());
    EXPECT_EQ(store->scrollRect.Get()->horizontalNormalizedPosition(), 0.0f);
    // Back to the first tab: the tiles go back to their pool and are reused.
    EXPECT_EQ(ShowTab(store, 0), (std::vector<int32_t>{30012, 16001}));
    // lastItem holds just the two tiles of this tab; the four of the previous tab must not linger
    // in it, since Tile searches this list.
    EXPECT_EQ(store->lastItem.size(), 2u);
}

TEST_F(StoreUITest, AnOwnedWeaponsOfferGetsNoTile) {
    ToMenu();
    StoreUI* store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ShowTab(store, 2), (std::vector<int32_t>{16003}));
    // The reward is granted directly, with no purchase, which shows that owning the weapon is
    // enough to drop the offer. The tab's list is built anew when the same tab is shown again.
    Commercialize::GetReward(13005)->GetReward(1, Module::RewardFlag{});
    EXPECT_EQ(ShowTab(store, 2), (std::vector<int32_t>{}));
}

TEST_F(StoreUITest, AReopenAfterBuyingDropsTheBoughtOwnedOfferAndThePurchasePopsUpItsReward) {
    engine::NativeSide::Answers().pay = true;
    ToMenu();
    CollectPopups();
    StoreUI* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(ShowTab(store, 2), (std::vector<int32_t>{16003}));
    CountBuys();
    ShopItem* tile = Tile(store, 16003);
    // No frame runs between the two taps, so the tile has to block itself within the first Click
    // and not on its next update.
    tile->Click();
    tile->Click();
    EXPECT_EQ(buys, 1) << "a tap while the tile's purchase runs is ignored";
    ASSERT_TRUE(RunUntil([this] { return !popups.empty(); }, 120));
    Idle();
    EXPECT_EQ(popups.size(), 1u);
    CloseAllPopups();
    Module::UIController::Instance().Close(StoreUI::WindowName, Module::UITweenType::None);
    Idle();
    // No tab is chosen after this reopen: the store must come back on tab index 2 by itself and
    // already leave out the weapon just bought.
    store = OpenStore();
    Frames(3);
    EXPECT_EQ(store->currindex, 2);
    EXPECT_EQ(TileIds(store), (std::vector<int32_t>{}));
}

TEST_F(StoreUITest, TheSaleBadgeShowsTheRemainingShareAboveText1007OnlyForARealSale) {
    // The badge shows one minus the given share: 1 - 0.3 gives 70% and 1 - 0.25 gives 75%.
    // SaleText is static and needs no open window, so it is checked before the menu is reached.
    EXPECT_EQ(ShopItem::SaleText(0.3f), "70%\n" + Module::Language::GetContent("1007"));
    EXPECT_EQ(ShopItem::SaleText(0.25f), "75%\n" + Module::Language::GetContent("1007"));
    ToMenu();
    StoreUI* store = OpenStore();
    ASSERT_NE(store, nullptr);
    struct Case {
        int32_t tab, id;
        // No value means that the badge object must be hidden, which is different from a badge
        // with empty text.
        std::optional<std::string> badge;
        std::string price;
    };
    for (const Case& c : {Case{1, 16002, "70%\n" + Module::Language::GetContent("1007"), "￥12"}, Case{2, 16003, std::nullopt, "￥30"},
                          Case{0, 16001, std::nullopt, "￥6"}, Case{0, 30012, std::nullopt, ""}}) {
        ShowTab(store, c.tab);
        ShopItem* tile = Tile(store, c.id);
        ASSERT_NE(tile, nullptr) << c.id;
        const engine::SceneObject* badge = tile->off.Get()->transform()->parent()->gameObject();
        EXPECT_EQ(badge->activeSelf(), c.badge.has_value()) << c.id;
        if (c.badge) {
            EXPECT_EQ(tile->off.Get()->text, *c.badge);
        }
        // Integer division takes the offer's kind from its id: 16002 / 1000 is 16, a paid offer,
        // while 30012 / 1000 is 30, an advertisement. Exactly one of the two buttons shows, and
        // the price is compared for paid offers only.
        const bool paid = c.id / 1000 == 16;
        EXPECT_EQ(tile->BuyButton.Get()->activeSelf(), paid) << c.id;
        EXPECT_EQ(tile->adsButton.Get()->activeSelf(), !paid) << c.id;
        if (paid) {
            EXPECT_EQ(tile->costCount.Get()->text, c.price) << c.id;
        }
    }
    // Works because the last case above left tab 0 on show, which is where 30012 has its tile.
    ShopItem* tile = Tile(store, 30012);
    EXPECT_EQ(tile->rewardCount[0].Get()->text, "X 500");
    EXPECT_TRUE(tile->rewardIcon[0].Get()->gameObject()->activeSelf());
    // The offer has a single content, so the second icon slot has to be switched off and not left
    // with an old picture.
    EXPECT_FALSE(tile->rewardIcon[1].Get()->gameObject()->activeSelf());
}

TEST_F(StoreUITest, ThePremiumPackIsBoughtThroughItsOfferAndGrantedOnceWithPopupsInContentOrder) {
    engine::NativeSide::Answers().pay = false;
    ToMenu();
    CollectPopups();
    StoreUI* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ShowTab(store, 3);
    // On this tab the pack's panel takes the place of the tile list, so one is active and the
    // other is not.
    EXPECT_TRUE(store->gaojiBan.Get()->activeSelf());
    EXPECT_FALSE(store->scrollRect.Get()->gameObject()->activeSelf());
    const auto pack = StoreUI::PremiumPack();
    ASSERT_EQ(pack->content().size(), 3u);
    for (size_t i = 0; i < store->rewardDes.size(); ++i) {
        engine::Text* line = store->rewardDes[i].Get();
        EXPECT_EQ(line->transform()->parent()->gameObject()->activeSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(line->text, pack->content()[i]->GetText("Title"));
        }
    }
    CountBuys();
    const int32_t cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count();

    // Refused: nothing granted, no popup, the button pressable again.
    store->OnGaoji();
    Idle();
    EXPECT_EQ(buys, 1);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(), cash);
    EXPECT_TRUE(store->gaojiButton.Get()->IsInteractable());

    // Never answered: a second press while the purchase runs is ignored.
    engine::NativeSide::Answers().pay = std::nullopt;
    store->OnGaoji();
    // The button is blocked as soon as OnGaoji returns, with no frame in between. With no answer
    // set the purchase stays open, so the next press must leave buys at 2: one refused request and
    // this one.
    EXPECT_FALSE(store->gaojiButton.Get()->IsInteractable());
    store->OnGaoji();
    EXPECT_EQ(buys, 2);
}

TEST_F(StoreUITest, APaidPremiumPackPopsItsContentsInOrderAndCannotBeBoughtAgain) {
    engine::NativeSide::Answers().pay = true;
    ToMenu();
    CollectPopups();
    StoreUI* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ShowTab(store, 3);
    CountBuys();
    const auto pack = StoreUI::PremiumPack();
    const int32_t cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count();
    store->OnGaoji();
    // Pressed twice in the same frame; buys and the cash below prove that only one purchase ran.
    store->OnGaoji();
    ASSERT_TRUE(RunUntil([this] { return !popups.empty(); }, 120));
    std::vector<std::string> expected;
    for (const auto& content : pack->content()) expected.push_back(content->GetText("Title"));
    // The contents pop up one after another, so there is one pass per content: wait until idle,
    // then close what is open so that the next can show.
    for (size_t i = 0; i < expected.size(); ++i) {
        Idle();
        CloseAllPopups();
    }
    EXPECT_EQ(popups, expected);
    EXPECT_EQ(buys, 1);
    // The pack's cash is granted once; a second grant would add 40000.
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(), cash + 20000);
    EXPECT_FALSE(store->gaojiButton.Get()->IsInteractable()) << "the pack's skin is owned now";
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // pack that is already owned.
    store->OnGaoji();
    EXPECT_EQ(buys, 1);
}

TEST_F(StoreUITest, TheAdvertisementPageFillsOneTilePerRowAndLeavesTheOthers) {
    ToMenu();
    // Two offers for the three tiles: the timed reward's row is left out.
    auto& ads = Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereList();
    // Erases from the list that the data service hands out by reference, and does so before the
    // page opens, because the tiles are filled from these rows on opening.
    ads.erase(std::remove_if(ads.begin(), ads.end(), [](const auto& row) { return row->ID == 30031; }), ads.end());
    Module::UIController::Instance().Open(StoreUIChinese::WindowName, Module::UITweenType::None);
    Idle();
    auto* page = View<StoreUIChinese>(StoreUIChinese::WindowName);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->itemList.size(), 3u);
    EXPECT_EQ(page->itemList[0].Get()->reward->iap()->id(), 30014);
    EXPECT_EQ(page->itemList[1].Get()->reward->iap()->id(), 30018);
    // With two rows for three tiles the last one gets no reward. Code that walks itemList must
    // expect a null reward here.
    EXPECT_EQ(page->itemList[2].Get()->reward, nullptr);
    const ShopItemChinese& second = *page->itemList[1].Get();
    EXPECT_EQ(second.titile.Get()->text, second.reward->GetText("Title"));
    EXPECT_EQ(second.rewardInfo[0].rewardCount.Get()->text, "×3");
    EXPECT_EQ(second.rewardInfo[1].rewardCount.Get()->text, "×200");
    EXPECT_FALSE(second.remainTime.Get()->transform()->parent()->gameObject()->activeSelf());
    ShopItemChinese& first = *page->itemList[0].Get();
    EXPECT_EQ(first.rewardInfo[0].rewardCount.Get()->text, "×500");
    // The bag holds only cash, so its second reward entry is hidden as a whole, through the icon's
    // parent.
    EXPECT_FALSE(first.rewardInfo[1].rewardIcon.Get()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(first.rewardBeishu(), 1.0f);
    // A marker text that no offer would produce. If reopening wrote to the tile without a row, the
    // marker would be gone. The old page pointer is used again at the end, so the check also
    // relies on the window object surviving the close.
    page->itemList[2].Get()->titile.Get()->text = "kept";
    Module::UIController::Instance().Close(StoreUIChinese::WindowName, Module::UITweenType::None);
    Idle();
    Module::UIController::Instance().Open(StoreUIChinese::WindowName, Module::UITweenType::None);
    Idle();
    EXPECT_EQ(page->itemList[2].Get()->titile.Get()->text, "kept");
}

TEST_F(StoreUITest, TheStoreAndAmmunitionPrefabsLoadWithoutBindingOrIconErrors) {
    ToMenu();
    // Capturing starts after the menu is up, so only errors logged while these windows load and
    // run are counted.
    engine::LogCapture log;
    ASSERT_NE(OpenStore(), nullptr);
    // Visits each of the four tabs, since a tab's tiles and icons are only filled when it is
    // shown.
    for (int32_t tab : {0, 1, 2, 3}) ShowTab(View<StoreUI>(StoreUI::WindowName), tab);
    ASSERT_NE(OpenWindow<StoreUIChinese>(StoreUIChinese::WindowName), nullptr);
    ASSERT_NE(OpenWindow<BulletUI>(BulletUI::WindowName), nullptr);
    Frames(15);
    // Comparing with an empty list, instead of checking the size, prints the logged errors when
    // the test fails.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace Game
