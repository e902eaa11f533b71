// The advertisement page's locking tiles over the real content and a set wall clock: the daily
// supply (one take per calendar day, open again after midnight, also in place), the timed reward
// (locked for its row's deadTune, open again in place), and the take-count bag (×1 to ×5, then
// ×1, and ×1 on a new day). Failed attempts change nothing; a double tap grants once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClockedMenuWorld.h"
#include "engine/core/WallClock.h"
#include "engine/native/NativeSide.h"
#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"
#include "game/commerce/MoneyInfo.h"
#include "game/commerce/RewardBag.h"
#include "game/screens/AddCountBag.h"
#include "game/screens/DailySupply.h"
#include "game/screens/RewardUI.h"
#include "game/screens/StoreTimeReward.h"
#include "game/screens/StoreUIChinese.h"

namespace Game {
namespace {

using Module::DateTime;

// Drives the advertisement page under a wall clock that the tests set, and checks how its tiles
// lock, count down and open again. A test goes to the menu, stores Open's result in page, takes a
// reward through Take, moves the clock with At, and then either runs frames on the open page or
// calls Reopen. Tile searches page, so page has to be set first. A tile pointer is looked up again
// after Reopen, because the window has been closed and opened in between.
class StoreTilesTest : public Testing::ClockedMenuWorld {
protected:
    // The clock starts one minute before midnight. A test that doesn't move it takes its reward at
    // 23:59, so the day changes soon after; the timed tests set an hour of their own after ToMenu.
    StoreTilesTest() : ClockedMenuWorld(DateTime(2025, 3, 1, 23, 59, 0)) {}
    // Opens without a tween and waits until the menu is idle, so the tiles can be read at once.
    // The static overload with a tile argument is a different thing: it only answers whether that
    // tile can be taken.
    StoreUIChinese* Open() {
        Module::UIController::Instance().Open(StoreUIChinese::WindowName, Module::UITweenType::None);
        Idle();
        return View<StoreUIChinese>(StoreUIChinese::WindowName);
    }
    void Reopen() {
        Module::UIController::Instance().Close(StoreUIChinese::WindowName, Module::UITweenType::None);
        Idle();
        page = Open();
    }
    // Finds the first tile of the dynamic type T, so the tests don't rely on its position in the
    // row. It gives null when the page has no such tile.
    template <class T>
    T* Tile() {
        for (const auto& ref : page->itemList)
            if (T* tile = dynamic_cast<T*>(ref.Get())) return tile;
        return nullptr;
    }
    // The lock is the object that holds the countdown text, so the text's parent is read.
    // activeSelf reports that object's own flag, whatever its ancestors do.
    static bool Locked(const ShopItemChinese& tile) { return tile.remainTime.Get()->transform()->parent()->gameObject()->activeSelf(); }
    // Stricter than "not locked": a tile whose attempt is still running has no lock, yet it fails
    // here because it takes no taps.
    static bool Open(const ShopItemChinese& tile) {
        return tile.IsInteractable() && tile.adsBuy.Get()->activeSelf() && !Locked(tile);
    }
    // Taps the tile, lets the advertisement answer and closes the reward popup.
    void Take(ShopItemChinese& tile) {
        // The cooldown is asked of RewardBag and not of one tile, so a take right after another
        // tile's take has to wait too. A failed assertion leaves only this helper; the test goes
        // on.
        ASSERT_TRUE(RunUntil([] { return RewardBag::canGetReward(); }, 900)) << "the advertisement cooldown";
        tile.Click();
        Frames(5);
        Idle();
        CloseRewardPopup();
    }
    void CloseRewardPopup() {
        auto* popup = View<RewardUI>(std::string(RewardUI::WindowName));
        // A failed attempt shows no reward popup, so a missing or inactive popup is a normal case
        // here and not an error.
        if (popup && popup->gameObject()->activeInHierarchy()) {
            popup->ok.Get()->Click();
            Idle();
        }
    }
    void Native(const std::string& method, const std::string& text) {
        engine::NativeSide::Post(method, text);
        Frames(1);
    }
    // Built from the same language entry as the tile's text, so a comparison checks the three
    // numbers and doesn't depend on the wording.
    static std::string Countdown(int h, int m, int s) { return Module::StringFormat::Format(Module::Language::GetContent("1507"), h, m, s); }

    StoreUIChinese* page = nullptr;
};

TEST_F(StoreTilesTest, TheLayoutsTilesAreTheThreeKindsInRowOrder) {
    ToMenu();
    page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->itemList.size(), 3u);
    EXPECT_NE(dynamic_cast<AddCountBag*>(page->itemList[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<DailySupply*>(page->itemList[1].Get()), nullptr);
    auto* timed = dynamic_cast<StoreTimeReward*>(page->itemList[2].Get());
    ASSERT_NE(timed, nullptr);
    // One hour in seconds. The timed tile's deadline test adds the same 3600 to the moment of its
    // take.
    EXPECT_EQ(timed->reward->iap()->GetData<Module::IRwardData>()->deadTune, 3600);
    // No key: every tile open.
    for (const auto& ref : page->itemList) EXPECT_TRUE(Open(*ref.Get()));
}

TEST_F(StoreTilesTest, ADailyTakeAt2359IsOpenAgainAt0001AndTheCountdownShowsTheRestOfTheDay) {
    ToMenu();
    page = Open();
    DailySupply* daily = Tile<DailySupply>();
    ASSERT_NE(daily, nullptr);
    Take(*daily);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(DailySupply::isGet());
    EXPECT_TRUE(Locked(*daily));
    EXPECT_FALSE(daily->IsInteractable());
    EXPECT_FALSE(daily->adsBuy.Get()->activeSelf());
    daily->Click();
    Frames(5);
    EXPECT_EQ(shown, 1) << "a locked tile takes no taps";

    // The clock moves back but stays on the day of the take, so the lock holds. From 22:30:15 to
    // midnight is 1 h 29 min 45 s.
    At(DateTime(2025, 3, 1, 22, 30, 15));
    Frames(1);
    EXPECT_EQ(daily->remainTime.Get()->text, Countdown(1, 29, 45));

    // Only two minutes after the take at 23:59: the calendar date opens the tile, not 24 elapsed
    // hours.
    At(DateTime(2025, 3, 2, 0, 1, 0));
    Reopen();
    daily = Tile<DailySupply>();
    EXPECT_TRUE(Open(*daily));
    EXPECT_FALSE(DailySupply::isGet());
}

TEST_F(StoreTilesTest, TheDailyTileUnlocksInPlaceAtMidnight) {
    ToMenu();
    page = Open();
    DailySupply* daily = Tile<DailySupply>();
    Take(*daily);
    ASSERT_TRUE(Locked(*daily));
    // The last second of the day still counts as locked and 00:00:00 as open, which pins the
    // boundary exactly. The page stays open throughout, so the running frames must do the
    // unlocking.
    At(DateTime(2025, 3, 1, 23, 59, 59));
    Frames(1);
    EXPECT_TRUE(Locked(*daily));
    At(DateTime(2025, 3, 2, 0, 0, 0));
    Frames(2);
    EXPECT_TRUE(Open(*daily));
}

TEST_F(StoreTilesTest, AClockSetBackKeepsTheDailyLockUntilItReachesTheMark) {
    ToMenu();
    At(DateTime(2025, 3, 2, 9, 0, 0));
    page = Open();
    DailySupply* daily = Tile<DailySupply>();
    Take(*daily);
    // The date now differs from the day of the take but lies before it. A plain "not the same day"
    // check would open the tile here; the lock has to last until 3 March begins.
    At(DateTime(2025, 3, 1, 9, 0, 0));
    Reopen();
    EXPECT_TRUE(Locked(*Tile<DailySupply>()));
    At(DateTime(2025, 3, 2, 23, 0, 0));
    Reopen();
    EXPECT_TRUE(Locked(*Tile<DailySupply>()));
    At(DateTime(2025, 3, 3, 0, 0, 1));
    Reopen();
    EXPECT_TRUE(Open(*Tile<DailySupply>()));
}

TEST_F(StoreTilesTest, TheTimedTileLocksForItsDeadTuneAndUnlocksInPlace) {
    ToMenu();
    At(DateTime(2025, 3, 1, 10, 0, 0));
    page = Open();
    StoreTimeReward* timed = Tile<StoreTimeReward>();
    Take(*timed);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(StoreTimeReward::isGet());
    EXPECT_TRUE(Locked(*timed));
    // The comparison is exact, so the frames that Take runs must not move the set clock.
    EXPECT_EQ(StoreTimeReward::deadLine(), DateTime(2025, 3, 1, 10, 0, 0) + Module::TimeSpan::FromSeconds(3600));
    At(DateTime(2025, 3, 1, 10, 30, 15));
    Frames(1);
    EXPECT_EQ(timed->remainTime.Get()->text, Countdown(0, 29, 45));
    // Exactly the deadline, 10:00:00 plus 3600 s: the tile opens at that moment, not one second
    // later, and the stored flag is cleared without a reopen.
    At(DateTime(2025, 3, 1, 11, 0, 0));
    Frames(2);
    EXPECT_TRUE(Open(*timed));
    EXPECT_FALSE(StoreTimeReward::isGet());
}

TEST_F(StoreTilesTest, ADeadlineOverADayAwayShowsItsHourComponent) {
    ToMenu();
    At(DateTime(2025, 3, 1, 10, 0, 0));
    // The lock is stored directly, before the page opens, because a real take reaches only one
    // hour ahead and could never give a deadline over a day away.
    StoreTimeReward::isGet(true);
    StoreTimeReward::deadLine(DateTime(2025, 3, 2, 13, 20, 5));
    page = Open();
    StoreTimeReward* timed = Tile<StoreTimeReward>();
    ASSERT_TRUE(Locked(*timed));
    Frames(1);
    EXPECT_EQ(timed->remainTime.Get()->text, Countdown(3, 20, 5)) << "27 h 20 min 5 s: its hour component is 3";
}

TEST_F(StoreTilesTest, AFailedAttemptChangesNoTile) {
    engine::NativeSide::Answers().adStates = {7};
    ToMenu();
    page = Open();
    for (const auto& ref : page->itemList) Take(*ref.Get());
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(DailySupply::isGet());
    EXPECT_FALSE(StoreTimeReward::isGet());
    // beishu counts the takes done, so 0 means that the failed attempt didn't use up a step of the
    // bag.
    EXPECT_EQ(Tile<AddCountBag>()->beishu(), 0);
    for (const auto& ref : page->itemList) EXPECT_TRUE(Open(*ref.Get()));
}

TEST_F(StoreTilesTest, ADoubleTapDuringTheAttemptGrantsOnce) {
    engine::NativeSide::Answers().adStates = {1, 2};  // shown, answered below
    ToMenu();
    page = Open();
    DailySupply* daily = Tile<DailySupply>();
    const int32_t gems = MoneyInfo::GetMoneyEntity(MoneyType::Gemstone)->count();
    // Click is used instead of Take, because the test needs the time between the tap and the
    // advertisement's answer, which Take would run through.
    daily->Click();
    Frames(3);
    EXPECT_FALSE(daily->IsInteractable()) << "its attempt is open";
    daily->Click();
    Native("OnAdStateChange", "6");
    Native("OnAdStateChange", "7");
    Frames(5);
    Idle();
    EXPECT_EQ(shown, 1);
    // One grant is 3 gems; a second one from the repeated tap would show as 6.
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Gemstone)->count(), gems + 3);
    EXPECT_TRUE(Locked(*daily));
}

TEST_F(StoreTilesTest, TheCountBagGoesFromTimesOneToFiveAndBackAndANewDayResetsIt) {
    ToMenu();
    At(DateTime(2025, 3, 1, 10, 0, 0));
    page = Open();
    AddCountBag* bag = Tile<AddCountBag>();
    ASSERT_NE(bag, nullptr);
    // The badge is the parent of the multiplier text. It is hidden at ×1, although the text itself
    // is still kept up to date.
    const engine::SceneObject* badge = bag->off.Get()->transform()->parent()->gameObject();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(bag->rewardInfo[0].rewardCount.Get()->text, "×500");
    for (int take = 1; take <= 5; ++take) {
        // Read anew on each pass, so each take is checked alone: 500, 1000, 1500, 2000, then 2500.
        const int32_t cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count();
        Take(*bag);
        EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(), cash + 500 * take) << take;
        // The multiplier after this take. With a cycle of 5, take 4 gives 4 % 5 + 1 = 5 and take 5
        // gives 5 % 5 + 1 = 1.
        const int next = take % AddCountBag::Cycle + 1;
        EXPECT_EQ(bag->off.Get()->text, "×" + std::to_string(next)) << take;
        EXPECT_EQ(badge->activeSelf(), next > 1) << take;
        EXPECT_EQ(bag->rewardInfo[0].rewardCount.Get()->text, "×" + std::to_string(500 * next)) << take;
    }
    // The saved count wraps to 0 after the fifth take. It is zero-based: the multiplier on show is
    // the count plus one.
    EXPECT_EQ(Module::LocalFileMgr::GetInt("AddCountBag30014"), 0);
    // Two takes bring the count to 2, so the new day has something to reset; straight after the
    // wrap it would already be 0.
    Take(*bag);
    Take(*bag);
    EXPECT_EQ(bag->beishu(), 2);
    At(DateTime(2025, 3, 2, 8, 0, 0));
    Reopen();
    bag = Tile<AddCountBag>();
    EXPECT_EQ(bag->beishu(), 0);
    EXPECT_EQ(bag->off.Get()->text, "×1");
}

}  // namespace
}  // namespace Game
