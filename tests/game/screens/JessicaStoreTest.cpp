// The merchant's store over the real content and a set wall clock: the fixed tabs, the hourly
// limited draw (kept for the hour, re-drawn on the next, never on a clock set back a month), the
// sold-out tab and its paid re-draw, the offer goods leaving the limited list, the discount
// badge, the hour's countdown, lack of money and the analytics of each merchant type.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClockedMenuWorld.h"
#include "engine/core/WallClock.h"
#include "engine/native/NativeSide.h"
#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"
#include "framework/native/Analytics.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/MoneyInfo.h"
#include "game/commerce/RewardBag.h"
#include "game/screens/JessicaStore.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

using Module::DateTime;

// Opens the store from the menu for any merchant type and tab while the test sets the wall clock.
// OpenOn keeps the view in a field that Rows, Row, SoldOut and Redraw read, so it has to run
// before them, and ToMenu before it. Stored and StoreLimit work on the saved limited list behind
// the window, which lets a test compare what is kept with what is shown. MerchantRules and Events
// do the same for the analytics sent by a purchase.
class JessicaStoreTest : public Testing::ClockedMenuWorld {
protected:
    // Twenty past ten lies inside an hour, so tests can move on to 10:59:59 without leaving it and
    // to 11:00:00 to reach the next.
    JessicaStoreTest() : ClockedMenuWorld(DateTime(2025, 4, 15, 10, 20, 0)) {}
    // Opens (or reopens) the store of a merchant type on a tab and waits for its rows.
    JessicaStore* OpenOn(int32_t type, int32_t tab) {
        auto& ui = Module::UIController::Instance();
        ui.Close(JessicaStore::WindowName, Module::UITweenType::None);
        Idle();
        // There is no merchant in the menu to supply a voice, so a null of the Audio pointer type
        // takes that place in the arguments.
        ui.Open(JessicaStore::WindowName, Module::UITweenType::None, {type, static_cast<Module::Audio*>(nullptr)});
        Idle();
        store = View<JessicaStore>(JessicaStore::WindowName);
        // A reopened store starts on tab 0, so only the other tabs need their toggle switched.
        if (store && tab != 0) {
            store->toggleTree.Get()->NotifyToggleOn(tab, true);
        }
        Frames(10);
        return store;
    }
    // Reads the ids from the objects under the scroll content, not from lastItem, so the result
    // also shows the order in which the rows are laid out.
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (JessicaShopItem* row : store->scrollRect.Get()->content.Get()->gameObject()->GetComponentsInChildren<JessicaShopItem>())
            ids.push_back(row->ga->ToString());
        return ids;
    }
    // Null when the good is not in the open tab; a test that dereferences the result at once
    // relies on the good being listed.
    JessicaShopItem* Row(const std::string& id) const {
        for (const auto& ref : store->lastItem)
            if (JessicaShopItem* row = ref.Get(); row && row->ga->ToString() == id) return row;
        return nullptr;
    }
    // The fallback text keeps a list that was never written apart from one written as empty, which
    // is what a sold-out or candidate-less list looks like.
    static std::string Stored(int32_t type) { return Module::LocalFileMgr::GetString("JesscalLimit" + std::to_string(type)).value_or("<none>"); }
    // Keeps empty pieces: "31018_31020" gives two ids, but "" gives one empty string, not zero
    // pieces. An empty list is therefore compared with "" through Stored and not by the size of
    // this result.
    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> out;
        size_t start = 0;
        // The equal sign lets a text that ends in an underscore yield its last, empty piece.
        while (start <= text.size()) {
            const size_t at = text.find('_', start);
            out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        return out;
    }
    // Stores a limited list drawn in the current hour.
    static void StoreLimit(int32_t type, const std::string& ids) {
        Module::LocalFileMgr::SetString("JesscalLimit" + std::to_string(type), ids);
        // The list needs its hour beside it: with no mark for the current hour, the next opening
        // would draw anew and overwrite the prepared list. Both keys end in the type, so merchants
        // do not share a list.
        Module::LocalFileMgr::SetDateTime("newHour" + std::string(JessicaStore::HourKey) + std::to_string(type), Module::TimeHelper::now());
    }
    bool SoldOut() const { return store->jessica.Get()->gameObject()->activeSelf(); }
    bool Redraw() const { return store->refresh.Get()->gameObject()->activeSelf(); }
    // Waits until rewards may be taken, clicks, and closes the reward window if one appeared, so
    // that several taps can follow one another. It also serves a click that grants nothing.
    void Tap(Module::UIBtnBase& button) {
        ASSERT_TRUE(RunUntil([] { return RewardBag::canGetReward(); }, 900)) << "the advertisement cooldown";
        button.Click();
        Frames(5);
        Idle();
        auto* popup = View<RewardUI>(std::string(RewardUI::WindowName));
        // The view may be found while it is inactive, and then there is nothing to dismiss.
        if (popup && popup->gameObject()->activeInHierarchy()) {
            popup->ok.Get()->Click();
            Idle();
        }
    }
    // Analytics rules that send "<type>:<target>" for the merchant's buy events of the goods.
    static void MerchantRules() {
        std::string rules = R"({"type": 1, "info": [)";
        bool first = true;
        // Two event types times twenty goods make forty rules, with ids such as "16:31001", so the
        // id alone tells which merchant event fired and for which good.
        for (int32_t type : {16, 17})
            for (int32_t id = 31001; id <= 31020; ++id) {
                // The comma goes before each entry but the first, which keeps the array valid
                // JSON.
                if (!first) rules += ",";
                first = false;
                const std::string event = std::to_string(type) + ":" + std::to_string(id);
                rules += R"({"eventID": ")" + event + R"(", "type": )" + std::to_string(type) + R"(, "MissionID": 0, "targetID": ")" +
                         std::to_string(id) + R"(", "maxSendCount": -1})";
            }
        rules += "]}";
        // The loader answers at once and holds its own copy of the text, because the local string
        // ends with this function.
        Module::Analytics::SetTextLoader([rules](const std::string&, std::function<void(std::optional<std::string>)> done) { done(rules); });
        Module::Analytics::SetBackEnds({Module::SDK::E_AnalyticsType::FireBase});
        Module::Analytics::Init(std::make_shared<Module::AsyncLoadProcess>());
        // Drops the calls made while analytics started, so later checks see only what the
        // purchases cause.
        engine::NativeSide::ClearCalls();
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OnEvent") out.push_back(c.args.at(0));
        return out;
    }
    static MoneyInfo& Money(MoneyType type) { return *MoneyInfo::GetMoneyEntity(type); }

    // Set by OpenOn and null until then; the readers above dereference it without a check.
    JessicaStore* store = nullptr;
};

TEST_F(JessicaStoreTest, TheFixedTabsListTheGoodsOfTheTabAndTypeWithTheMerchantsTitle) {
    ToMenu();
    ASSERT_NE(OpenOn(1, 0), nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"31001", "31002", "31005"}));
    EXPECT_EQ(store->title.Get()->text, Module::Language::GetContent("1016"));
    EXPECT_FALSE(SoldOut());
    EXPECT_FALSE(Redraw());
    OpenOn(0, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"31009"}));
    EXPECT_EQ(store->title.Get()->text, Module::Language::GetContent("1001"));
    EXPECT_EQ(store->currIndex, 1);
    // The tab's own list of goods agrees with the single row shown for it.
    EXPECT_EQ(store->toggleButton[1].Get()->rewards.size(), 1u);
    // Closing forgets the tab.
    OpenOn(0, 0);
    EXPECT_EQ(store->currIndex, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"31006", "31008"}));
}

TEST_F(JessicaStoreTest, AFirstLimitedOpeningDrawsFourKeptForTheHourAndDrawnAnewTheNextHour) {
    ToMenu();
    OpenOn(0, 3);
    const std::vector<std::string> drawn = Split(Stored(0));
    ASSERT_EQ(drawn.size(), 4u);
    // The saved text keeps the order of the draw while the rows follow the table, so a sorted copy
    // serves the rows and the untouched one serves the later comparison with the storage.
    std::vector<std::string> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Rows(), sorted) << "shown in table order";
    // Comparing as text works because ids of equal length sort the same way as their numbers.
    for (const std::string& id : drawn) EXPECT_TRUE(id >= "31011" && id <= "31016") << id;

    At(DateTime(2025, 4, 15, 10, 59, 59));
    OpenOn(0, 3);
    EXPECT_EQ(Split(Stored(0)), drawn);
    EXPECT_EQ(Rows(), sorted);

    // A one-item list is stored before the clock moves on. Four items afterwards can only come
    // from a new draw, whereas a new random draw might happen to equal the old one.
    StoreLimit(0, "31011");
    At(DateTime(2025, 4, 15, 11, 0, 0));
    OpenOn(0, 3);
    EXPECT_EQ(Split(Stored(0)).size(), 4u) << "the next hour draws anew";
}

TEST_F(JessicaStoreTest, AClockSetBackAMonthToTheSameDayKeepsTheList) {
    ToMenu();
    StoreLimit(0, "31013");
    // The list was stored on 15 April in the hour from ten; the clock now says 15 March, eleven.
    // Day number and hour alone would look like a later hour, so the list survives only if the
    // full date counts.
    At(DateTime(2025, 3, 15, 11, 0, 0));
    OpenOn(0, 3);
    EXPECT_EQ(Stored(0), "31013");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"31013"}));
}

TEST_F(JessicaStoreTest, ThreeCandidatesGiveThreeAndNoneGivesTheSoldOutPictureWithoutRedraw) {
    ToMenu();
    OpenOn(1, 3);
    EXPECT_EQ(Split(Stored(1)).size(), 3u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"31018", "31019", "31020"}));
    OpenOn(2, 3);
    EXPECT_EQ(Stored(2), "");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(SoldOut());
    EXPECT_FALSE(Redraw()) << "a re-draw that could draw nothing is not offered";
    // The second opening finds the saved empty list instead of drawing, and must still hide the
    // re-draw. An empty list alone therefore does not decide that button; type 1 in the next test
    // has an empty list too, but also candidates.
    OpenOn(2, 3);
    EXPECT_TRUE(SoldOut());
    EXPECT_FALSE(Redraw());
}

TEST_F(JessicaStoreTest, TheLastOfferGoodSoldMarksTheTabSoldOutAndAPaidRedrawDrawsAgain) {
    ToMenu();
    StoreLimit(1, "31018_31020");
    OpenOn(1, 3);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"31018", "31020"}));
    // Each sale takes its id out of the saved text: "31018_31020" becomes "31020" and then "".
    Tap(*Row("31018"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Stored(1), "31020");
    Tap(*Row("31020"));
    EXPECT_EQ(Stored(1), "");
    OpenOn(1, 3);
    EXPECT_TRUE(SoldOut());
    EXPECT_TRUE(Redraw());
    EXPECT_TRUE(Rows().empty());

    // The advertisement closes without having reported a reward, so the re-draw is not paid for.
    engine::NativeSide::Answers().adStates = {7};
    Tap(*store->refresh.Get());
    EXPECT_EQ(Stored(1), "") << "a failed re-draw changes nothing";
    EXPECT_TRUE(SoldOut());

    // This time the reward state 6 comes before the closing 7, which is what pays for the re-draw.
    engine::NativeSide::Answers().adStates = {1, 2, 6, 5, 7};
    Tap(*store->refresh.Get());
    Frames(10);
    // Type 1 has just three candidates, so three goods mean that the two sold before can be drawn
    // again.
    EXPECT_EQ(Split(Stored(1)).size(), 3u);
    EXPECT_FALSE(SoldOut());
    EXPECT_FALSE(Redraw());
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(JessicaStoreTest, TheBadgeShowsTheDiscountAsAPercentAboveText1007) {
    EXPECT_EQ(JessicaShopItem::OffText(0.25f), "25%\n" + Module::Language::GetContent("1007"));
    ToMenu();
    OpenOn(0, 0);
    const JessicaShopItem* sale = Row("31008");
    ASSERT_NE(sale, nullptr);
    // The badge is switched through the parent of its text, so the parent's state is checked here
    // and for the row without a discount.
    EXPECT_TRUE(sale->off.Get()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(sale->off.Get()->text, JessicaShopItem::OffText(0.25f));
    EXPECT_TRUE(sale->BuyButton.Get()->activeSelf());
    EXPECT_EQ(sale->costCount.Get()->text, "200");
    const JessicaShopItem* heal = Row("31006");
    EXPECT_FALSE(heal->off.Get()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(heal->adsButton.Get()->activeSelf());
    EXPECT_TRUE(heal->manxueDes.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(heal->IsInteractable()) << "no player below full health in the menu";
}

TEST_F(JessicaStoreTest, TheCountdownShowsTheRestOfTheHour) {
    // The last hour of the day is the edge case, as the next full hour falls on another date;
    // thirty seconds must still come out.
    EXPECT_EQ(JessicaStore::RemainHour(DateTime(2025, 4, 15, 23, 59, 30)), Module::TimeSpan::FromSeconds(30));
    ToMenu();
    At(DateTime(2025, 4, 15, 23, 59, 30));
    OpenOn(0, 0);
    EXPECT_EQ(store->limitTime.Get()->text, Module::StringFormat::Format(Module::Language::GetContent("1011"), 0, 30));
}

TEST_F(JessicaStoreTest, BuyingWithoutEnoughMoneyGrantsNothingAndSendsNoEvent) {
    ToMenu();
    MerchantRules();
    // Spending the whole count empties the balance whatever amount the content starts with.
    Money(MoneyType::Gemstone).SpendMoney(Money(MoneyType::Gemstone).count());
    OpenOn(0, 1);
    Row("31009")->Click();
    Frames(3);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Commercialize::GetReward(22003)->stationCode(), 0) << "the skin is not owned";
    // Rules for this good are loaded, so an empty list means that no event was sent, not that none
    // matched.
    EXPECT_TRUE(Events().empty());
}

TEST_F(JessicaStoreTest, EachMerchantTypeReportsItsBuyEvent) {
    ToMenu();
    MerchantRules();
    MoneyInfo::OwnMoney(MoneyType::Cash, 100000);
    MoneyInfo::OwnMoney(MoneyType::Gemstone, 1000);
    struct Case {
        int32_t type, tab;
        const char* id;
        const char* event;
    };
    // Types 0 and 2 both report event type 16 and type 1 reports 17, so the expected id for good
    // 31001 at type 1 is "17:31001".
    for (const Case& c : {Case{0, 2, "31010", "16:31010"}, Case{1, 0, "31001", "17:31001"}, Case{2, 0, "31007", "16:31007"}}) {
        // Cleared for each case, because the comparison below expects exactly one event.
        engine::NativeSide::ClearCalls();
        OpenOn(c.type, c.tab);
        JessicaShopItem* row = Row(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        // The counter runs on through the cases, so each compares with its own starting value.
        const int before = shown;
        row->Click();
        Frames(3);
        Idle();
        EXPECT_EQ(shown, before + 1) << c.id;
        EXPECT_EQ(Events(), (std::vector<std::string>{c.event})) << c.id;
        // Dismisses the reward window, which would otherwise still be open when the next case
        // opens the store.
        if (auto* popup = View<RewardUI>(std::string(RewardUI::WindowName))) popup->ok.Get()->Click();
        Idle();
    }
}

TEST_F(JessicaStoreTest, TheStorePrefabsLoadWithoutBindingOrIconErrors) {
    ToMenu();
    // Capturing starts after the menu is up, so only errors from the twelve openings count.
    // Comparing with an empty list prints the messages themselves on failure.
    engine::LogCapture log;
    for (int32_t type : {0, 1, 2})
        for (int32_t tab : {0, 1, 2, 3}) OpenOn(type, tab);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace Game
