// The limited offer window in a real run of the first level: the HUD's button opens it and starts
// the countdown, the offer's look (paid, advertisement, blocked, none), the cells, the countdown
// formats, the leave question and a successful take.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudRunWorld.h"
#include "engine/core/Log.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/UIDriver.h"
#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "game/commerce/Currency.h"
#include "game/commerce/IapResult.h"
#include "game/commerce/LifeRewardBag.h"
#include "game/commerce/RewardBag.h"
#include "game/level/PropEntity.h"
#include "game/player/BulletEntity.h"
#include "game/progression/LimitRewardCtrl.h"
#include "game/screens/LimitRewardUI.h"
#include "game/screens/RewardUI.h"

namespace Game::Testing {
namespace {

using Module::UIController;

// Puts offers made for the test into a running level and reads the window that shows them.
// AdsOffer and PaidOffer build a bag from a changed copy of a table row, and Current arms it,
// makes it the controller's current offer and keeps it alive. Open then shows the window and waits
// until it has settled, so the offer has to be set before it. HoldAt fixes the countdown, whose
// running is governed by the controller's enterUI flag.
class LimitRewardWindow : public HudRunWorld {
public:
    static constexpr const char* Win = "UIRoot/Canvas/Windows/LimitRewardUI/panel/content/";
    static constexpr float Window = 120;  // the test offers' seconds

    static LimitRewardCtrl* Offers() { return BattleController::GetCtrl<LimitRewardCtrl>(); }
    // Null when the window has no record or its view is of another type. A view can be found while
    // it is disabled, so waits also ask isActiveAndEnabled.
    static LimitRewardUI* View() {
        auto record = UIController::Instance().Get(std::string(LimitRewardUI::WindowName));
        return record ? dynamic_cast<LimitRewardUI*>(record->viewBase()) : nullptr;
    }
    // An advertisement offer of the in-level position with these contents, armed and current (the
    // low-health kind, armed by hand).
    CommonLimitRewardBag& AdsOffer(const std::string& ids, const std::string& counts, int32_t switchStation = 0) {
        // The row is copied, so the changes below do not reach the loaded table.
        auto row = std::make_shared<Module::AdsData>(*Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereID(30007));
        // The number of offers so far goes into the id: the first gets 30090, the second 30091.
        row->ID = 30090 + static_cast<int32_t>(offers.size());
        // Ids and amounts are lists joined by underscores and paired by position: "20012_20013"
        // with "100_5" means 100 of the first and 5 of the second.
        row->rewardID = ids;
        row->rewardCount = counts;
        row->switchStation = switchStation;
        row->icon = "ads_ammo";
        row->deadTune = static_cast<int32_t>(Window);
        return Current(std::make_shared<LifeRewardBag>(std::shared_ptr<Module::IapSqlData>(row)));
    }
    // A paid offer built on the first pack's row.
    CommonLimitRewardBag& PaidOffer() {
        auto row = std::make_shared<Module::IapData>(*Module::DataMgr::Instance().GetSqlService<Module::IapData>().WhereID(16001));
        row->ID = 16090;
        row->deadTune = static_cast<int32_t>(Window);
        return Current(std::make_shared<LifeRewardBag>(std::shared_ptr<Module::IapSqlData>(row)));
    }
    // The controller receives only a raw pointer, so the shared pointer stored in offers is what
    // keeps the bag alive. The returned reference survives growth of that vector, since only the
    // pointers move.
    CommonLimitRewardBag& Current(std::shared_ptr<CommonLimitRewardBag> bag) {
        bag->Trigger();
        Offers()->reward(bag.get());
        offers.push_back(bag);
        return *bag;
    }
    LimitRewardUI* Open() {
        UIController::Instance().Open(std::string(LimitRewardUI::WindowName), Module::UITweenType::None);
        // A non-fatal check, because fatal ones cannot be used in a function that returns a value.
        // After a timeout the result may be null, which is why most callers assert on it.
        EXPECT_TRUE(RunUntil([] {
            const UIController& ui = UIController::Instance();
            return View() && View()->isActiveAndEnabled() && !ui.isBusy && ui.readyOpenWindow().empty();
        }));
        Frames(1);
        return View();
    }
    // Accepts null and treats it as hidden; a hidden parent counts as well.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string Time(float s, const char* key) { return Module::ExtendUtil::ToTimeShow(s, Module::Language::GetContent(key)); }
    // Gives an empty text when no box is open, so a leftover box object is not read.
    static std::string BoxContent() {
        const Module::CommonPopup* box = Module::CommonPopup::Instance();
        return Module::CommonPopup::isPopup && box && box->content.Get() ? box->content->text : std::string();
    }
    // Holds the countdown (as an unseen offer) at `left` seconds, then runs a frame.
    void HoldAt(CommonLimitRewardBag& bag, float left) {
        Offers()->enterUI = false;
        // exitTime counts the seconds used up: 61 left of 120 means 59. With enterUI off, the
        // frame that follows redraws the text without taking time away.
        bag.exitTime = Window - left;
        Frames(1);
    }

    std::vector<std::shared_ptr<CommonLimitRewardBag>> offers;
};

TEST_F(LimitRewardWindow, TheHudButtonOpensItPausedWithTheCountdownStarted) {
    engine::LogCapture log;
    AdsOffer("20012", "100");
    Frames(2);
    // Taps the HUD's own button instead of using Open, so its handler is what opens the window and
    // starts the countdown.
    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/Windows/GameUI/TopBtnsGroup/Row/RewardBtn"));
    ASSERT_TRUE(RunUntil([] { return View() && View()->isActiveAndEnabled() && !UIController::Instance().isBusy; }));
    EXPECT_TRUE(Offers()->enterUI);
    EXPECT_TRUE(Held(std::string(LimitRewardUI::WindowName)));
    const float before = offers[0]->remainTime();
    Frames(30);
    // Thirty frames make one second here, so the remaining time must fall by about 1.
    EXPECT_NEAR(offers[0]->remainTime(), before - 1.0f, 0.1f) << "real time, while the level is paused";
    EXPECT_TRUE(log.Errors().empty()) << "the window binds without error: " << (log.Errors().empty() ? "" : log.Errors()[0]);
}

TEST_F(LimitRewardWindow, TheCountdownSwitchesFormatAtSixtySeconds) {
    CommonLimitRewardBag& bag = AdsOffer("20012", "100");
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    HoldAt(bag, 61);
    EXPECT_EQ(view->remainTime->text, Time(61, LimitRewardUI::LongTimeKey));
    // Exactly sixty seconds already belongs to the short format; 61 is the last whole second in
    // the long one.
    HoldAt(bag, 60);
    EXPECT_EQ(view->remainTime->text, Time(60, LimitRewardUI::ShortTimeKey));
    // Shows that the two formats give different texts; otherwise the checks above could pass with
    // the wrong key.
    EXPECT_NE(Time(61, LimitRewardUI::LongTimeKey), Time(61, LimitRewardUI::ShortTimeKey));
}

TEST_F(LimitRewardWindow, CellsFollowTheContentsAndTheHealthPerkShowsItsText) {
    struct Case {
        const char* ids;
        const char* counts;
        size_t shown;
    } cases[] = {{"20012_20013_20201_20202", "100_5_24_12", 3}, {"21003_20012", "30_100", 2}, {"20013", "5", 1}};
    for (const Case& c : cases) {
        AdsOffer(c.ids, c.counts);
        LimitRewardUI* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->rewardIcon.size(), 3u);
        for (size_t i = 0; i < view->rewardIcon.size(); ++i) EXPECT_EQ(Shown(view->rewardIcon[i].Get()), i < c.shown) << c.ids << " cell " << i;
        EXPECT_EQ(view->title->text, offers.back()->GetText("Title"));
        EXPECT_TRUE(Shown(view->adsIcon.Get()));
        EXPECT_FALSE(Shown(view->yuanjia.Get()));
        EXPECT_FALSE(Shown(view->price.Get()));
        EXPECT_TRUE(view->ok->interactable());
        // Closes the window before the next round, so each offer is shown by a new opening.
        view->OnExit({});
        ASSERT_TRUE(RunUntil([] { return !UIController::Instance().isBusy; }));
    }
    AdsOffer("21003_20012", "30_100");
    LimitRewardIcon* perk = Open()->rewardIcon[0].Get();
    EXPECT_FALSE(perk->icon->enabled());
    EXPECT_EQ(perk->count->text, Module::Language::GetContent(LimitRewardIcon::LifeTextKey));
}

TEST_F(LimitRewardWindow, APaidOfferShowsItsUndiscountedAndCurrentPrice) {
    CommonLimitRewardBag& bag = PaidOffer();
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->yuanjia.Get()));
    // The undiscounted price of the copied row is 12, placed after the label; the current price
    // below comes from the offer's purchase object.
    EXPECT_EQ(view->yuanjia->text, Module::Language::GetContent(LimitRewardUI::OrignPriceKey) + "12");
    EXPECT_TRUE(Shown(view->price.Get()));
    EXPECT_EQ(view->price->text, std::dynamic_pointer_cast<Currency>(bag.iap())->price());
    EXPECT_FALSE(Shown(view->adsIcon.Get()));
}

TEST_F(LimitRewardWindow, AnOfferThatCannotBeTakenShowsWhyAndIsNotPressable) {
    auto* rounds = dynamic_cast<BulletEntity*>(PropEntity::GetEntity(20201));
    ASSERT_NE(rounds, nullptr);
    rounds->OwnBullet(BulletCreatType::Single, 100000);
    CommonLimitRewardBag& bag = AdsOffer("20201", "24");
    // Confirms that the full ammunition is what blocks this offer before the window is judged.
    ASSERT_EQ(bag.stationCode(), 2);
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->adsIcon.Get()));
    EXPECT_TRUE(Shown(view->price.Get()));
    // The price label doubles as the place for the reason, so it is visible although this offer
    // has no price.
    EXPECT_EQ(view->price->text, bag.GetText("connotGet"));
    EXPECT_NE(view->price->text, "");
    EXPECT_FALSE(view->ok->interactable());
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse.
    view->OnOk();
    Frames(5);
    EXPECT_EQ(View(), view);
    EXPECT_TRUE(view->isActiveAndEnabled()) << "nothing was taken";
}

TEST_F(LimitRewardWindow, WithoutAnOfferNothingCanBeTakenAndTheCountdownStaysAtZero) {
    ASSERT_EQ(Offers()->reward(), nullptr);
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rewardBag, nullptr);
    for (const auto& cell : view->rewardIcon) EXPECT_FALSE(Shown(cell.Get()));
    EXPECT_FALSE(view->ok->interactable());
    EXPECT_EQ(view->remainTime->text, Time(0, LimitRewardUI::ShortTimeKey));
    // Opening the window with no offer must not start the countdown.
    EXPECT_FALSE(Offers()->enterUI);
}

TEST_F(LimitRewardWindow, TheLeaveQuestionCountsDownAndStayingKeepsTheWindowCounting) {
    CommonLimitRewardBag& bag = AdsOffer("20012", "100");
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    HoldAt(bag, 90);
    view->OnBack();
    Frames(1);
    EXPECT_TRUE(view->isCancle);
    EXPECT_EQ(BoxContent(), Time(90, LimitRewardUI::LeaveKey));
    // Lets the countdown run again after HoldAt stopped it: sixty frames are two seconds, so 90
    // becomes 88.
    Offers()->enterUI = true;
    Frames(60);
    EXPECT_NEAR(bag.remainTime(), 88, 0.1f);
    // Stops the time for one frame, so the text in the box and remainTime() describe the same
    // moment when compared.
    Offers()->enterUI = false;
    Frames(1);
    EXPECT_EQ(BoxContent(), Time(bag.remainTime(), LimitRewardUI::LeaveKey));
    Offers()->enterUI = true;
    Press(0);  // stay
    Frames(1);
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_FALSE(view->isCancle);
    EXPECT_TRUE(view->isActiveAndEnabled());
    Frames(30);
    // The range is wider here because single frames outside the counted thirty have also used a
    // little time.
    EXPECT_NEAR(bag.remainTime(), 87, 0.15f) << "still counting";
    // A later box is not written into.
    Module::CommonPopup::Popup("701", "other", nullptr, {});
    // Gives the window several frames in which it would overwrite the new box if it still took the
    // leave question to be open.
    Frames(5);
    EXPECT_EQ(BoxContent(), "other");
    Module::CommonPopup::Close();

    // The back key stays too; the second button leaves.
    view->OnBack();
    Frames(1);
    engine::UIDriver::PressKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_FALSE(view->isCancle);
    EXPECT_TRUE(view->isActiveAndEnabled());
    view->OnBack();
    Frames(1);
    Press(1);
    // Waits for the view to be disabled and the controller to be idle, since leaving takes more
    // than one frame.
    ASSERT_TRUE(RunUntil([view] { return !view->isActiveAndEnabled() && !UIController::Instance().isBusy; }));
    EXPECT_FALSE(Asked(std::string(LimitRewardUI::WindowName)));
}

TEST_F(LimitRewardWindow, ASuccessfulTakeLeavesAndShowsOnlyTheFirstContent) {
    CommonLimitRewardBag& bag = AdsOffer("20012_20013", "100_5", 2);  // granted without an advertisement
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    // Remembers how long the window log is, so only openings caused by the take are counted.
    const size_t before = windows.size();
    view->OnOk();
    view->OnOk();  // a second press while the first is pending
    ASSERT_TRUE(RunUntil([] { return !UIController::Instance().isBusy && Asked(std::string(RewardUI::WindowName)); }, 120));
    Frames(5);
    EXPECT_FALSE(Asked(std::string(LimitRewardUI::WindowName)));
    int popups = 0;
    // Adds 1 for each matching entry. Two contents and two presses must still give a single reward
    // window.
    for (size_t i = before; i < windows.size(); ++i) popups += windows[i] == "open RewardUI";
    EXPECT_EQ(popups, 1);
    auto record = UIController::Instance().Get(std::string(RewardUI::WindowName));
    auto* popup = record ? dynamic_cast<RewardUI*>(record->viewBase()) : nullptr;
    ASSERT_NE(popup, nullptr);
    // Shared pointers compare by address, so the window must hold the very first content object
    // and not an equal copy.
    EXPECT_EQ(popup->reward, std::shared_ptr<Module::IRewardObject>(bag.content().front()));
    EXPECT_TRUE(bag.hasShow);
}

TEST_F(LimitRewardWindow, ATakeDroppedByTheAdvertisementCooldownCanBeTriedAgain) {
    engine::NativeSide::Answers().adStates = {6, 7};  // rewarded, closed
    ASSERT_FALSE(Offers()->limitReward().empty());
    bool watched = false;
    // Takes another offer of the level directly, without the window, just to start the cooldown.
    // The callback writes to a local flag, so the test waits for it before going on.
    Offers()->limitReward().front()->GetReward([&watched](const IapResultPtr& r) { watched = r->result == IapResultMessage::Success; },
                                               IapRewardFlag::None);
    ASSERT_TRUE(RunUntil([&watched] { return watched; }, 30));  // an advertisement: the cooldown runs
    AdsOffer("20012", "100");
    LimitRewardUI* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnOk();  // dropped: no attempt, no answer
    Frames(5);
    EXPECT_TRUE(view->isActiveAndEnabled());
    ASSERT_TRUE(RunUntil([] { return RewardBag::canGetReward(); }, 600));
    // The same view is pressed again without reopening, so the dropped attempt must not have left
    // it marked as pending.
    view->OnOk();
    ASSERT_TRUE(RunUntil([] { return Asked(std::string(RewardUI::WindowName)); }, 120));
    EXPECT_FALSE(Asked(std::string(LimitRewardUI::WindowName)));
}

}  // namespace
}  // namespace Game::Testing
