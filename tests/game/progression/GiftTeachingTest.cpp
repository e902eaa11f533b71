// The talent lesson on the real HUD, hub and talent screen, driven by taps: the gloves start it,
// five hints lead to learning the fourth branch's first talent, the level is held until the
// study button and the back key comes back when the last hint shows; its completion keeps the
// HUD's upgrade button. Gloves owned at start-up leave the menus alone until a level's HUD.
#include "game/progression/GiftTeaching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenLessonWorld.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/Gift.h"
#include "game/player/GiftCtrl.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/screens/GiftUI.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game::Testing {
namespace {

using State = Teaching::TeachState;
// Boots a lesson world with this one lesson registered, enters the first level and plays the
// lesson through Grant, Tap and Leave. After the steps the tests compare the lesson's state, the
// visible hint, the level hold, the back key and the reported events. SetUp registers the lesson
// before BootWith runs, and taps on HUD widgets need a started level. A finished lesson leaves a
// saved row, an abandoned one leaves none.
constexpr TeachingName Name = TeachingName::GiftTeaching;
constexpr int32_t FourthBranchFirstTalent = 15004;  // 800 Cash

class GiftTeachingTest : public ScreenLessonWorld {
protected:
    void SetUp() override {
        ScreenLessonWorld::SetUp();
        GiftTeaching::Register();
    }
    // Looked up again on each call, because a new run brings a new HUD. It needs a HUD to exist,
    // since the result of Part is dereferenced.
    static Module::UIBtnBase* UpgradeButton() { return Part<TopBtnsGroup>("TopBtnsGroup")->upgradeBtn.Get(); }
    // Searches the current talent list by table id. The first entry with that id decides; no
    // controller or no match reads as not learned.
    static bool Learned(int32_t id) {
        const GiftCtrl* ctrl = GiftCtrl::Current();
        if (!ctrl) return false;
        for (const auto& g : ctrl->gift)
            if (g && g->dbData && g->dbData->ID == id) return g->station == GiftStation::Owned;
        return false;
    }
    static int32_t Cash() { return MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(); }
    // Fills in the lesson's name. The qualified call is needed because this overload hides the
    // base's two-argument Shows.
    bool Shows(const std::string& hints) { return ScreenLessonWorld::Shows(Name, hints); }
};

TEST_F(GiftTeachingTest, TheGlovesLeadFromTheHudThroughTheHubToLearningTheFourthBranchsFirstTalent) {
    BootWith({Name});
    ASSERT_TRUE(RunFirstLevel());
    EXPECT_FALSE(Shown(engine::Ref<Module::UIBtnBase>(UpgradeButton()))) << "hidden until the lesson";
    // Covers the talent's price: 1000 - 800 leaves the 200 checked after the study tap.
    MoneyInfo::OwnMoney(MoneyType::Cash, 1000);
    Grant(23003);  // another weapon starts nothing
    EXPECT_EQ(Lesson(Name).teachState, State::None);

    Grant(GiftTeaching::GlovesId);
    EXPECT_EQ(Lesson(Name).teachState, State::Ready);
    EXPECT_TRUE(Held("GiftTeaching"));
    EXPECT_FALSE(BackKey());
    ASSERT_TRUE(Shows("0"));
    EXPECT_EQ(heard, std::vector<std::string>{"start GiftTeaching"});
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(Shown(engine::Ref<Module::UIBtnBase>(UpgradeButton())));
    Grant(GiftTeaching::GlovesId);  // again while it runs: nothing new
    EXPECT_EQ(heard.size(), 1u);

    Tap(Win("GameUI/TopBtnsGroup/Row/UpgradeBtn"));
    ASSERT_TRUE(Shows("1"));
    EXPECT_TRUE(Opened("SaveAndGiftUI"));
    EXPECT_FALSE(BackKey());
    Tap(Win("SaveAndGiftUI/Panel/giftBtn"));
    ASSERT_TRUE(Shows("2"));
    EXPECT_TRUE(Opened("GiftUI"));
    // Tabs count from zero, so Tab3 is the fourth branch and selectBranch becomes 3.
    Tap(Win("GiftUI/LeftGroup/Tabs/Tab3"));
    ASSERT_TRUE(Shows("3"));
    GiftUI* screen = View<GiftUI>(GiftUI::WindowName);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->selectBranch, 3);
    // Opening the tab has already selected the talent; the pointer is kept to show that the tap on
    // its cell leaves the selection as it is.
    const GiteUIItem* selected = screen->selectGiftItem.Get();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->gift->dbData->ID, FourthBranchFirstTalent);
    EXPECT_FALSE(BackKey());
    Tap(Win("GiftUI/RightGroup/Branch3/Cell0"));
    ASSERT_TRUE(Shows("4"));
    EXPECT_EQ(screen->selectGiftItem.Get(), selected) << "the talent item's tap selects nothing else";
    EXPECT_TRUE(BackKey()) << "back again as the last hint shows";
    // The two locks end at different moments: the back key's with hint 4, the level's only when
    // the study button completes the lesson.
    EXPECT_TRUE(Held("GiftTeaching"));

    Tap(Win("GiftUI/RightGroup/StudyBtn"));
    EXPECT_EQ(Lesson(Name).teachState, State::Complete);
    EXPECT_EQ(heard, (std::vector<std::string>{"start GiftTeaching", "complete GiftTeaching"}));
    EXPECT_EQ(HintsShown(Name), "");
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Held("GiftTeaching"));
    EXPECT_TRUE(BackKey());
    EXPECT_EQ(Rows(Name), std::vector<std::string>{"GiftTeaching|1"});
    EXPECT_TRUE(SentOnce(CompletionEvent(Name)));
    EXPECT_TRUE(Learned(FourthBranchFirstTalent));
    EXPECT_EQ(Cash(), 200);
    EXPECT_TRUE(TeachingManager::CompleteTeaching(Name));

    ASSERT_TRUE(Leave(OutGameStation::Break));
    ASSERT_TRUE(RunFirstLevel());
    EXPECT_TRUE(Shown(engine::Ref<Module::UIBtnBase>(UpgradeButton()))) << "a new HUD shows the upgrade button";
    EXPECT_FALSE(MaskShown());
}

TEST_F(GiftTeachingTest, GlovesOwnedAtStartUpLeaveTheMenuBackKeyAloneAndHoldTheLevelWhenTheFirstHintArms) {
    // The station is set directly during boot instead of through Grant, so the gloves are already
    // owned when the lesson starts.
    BootWith({Name}, [] { WeaponManager::GetEntity(GiftTeaching::GlovesId)->collectionStation = CollectionStation::Get; });
    EXPECT_EQ(Lesson(Name).teachState, State::Ready) << "started at start-up";
    EXPECT_TRUE(BackKey()) << "no lock outside a level";
    EXPECT_EQ(HintsShown(Name), "");
    // Being Ready is not reported by itself; the start report comes with the first hint inside the
    // level.
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(RunFirstLevel());
    ASSERT_TRUE(Shows("0"));
    EXPECT_EQ(heard, std::vector<std::string>{"start GiftTeaching"});
    EXPECT_TRUE(Held("GiftTeaching"));
    EXPECT_FALSE(BackKey());
}

TEST_F(GiftTeachingTest, ALevelLeftMidLessonKeepsItStartedAndItBeginsAgainAtTheUpgradeButton) {
    BootWith({Name});
    ASSERT_TRUE(RunFirstLevel());
    Grant(GiftTeaching::GlovesId);
    ASSERT_TRUE(Shows("0"));
    Tap(Win("GameUI/TopBtnsGroup/Row/UpgradeBtn"));
    ASSERT_TRUE(Shows("1"));

    ASSERT_TRUE(Leave(OutGameStation::Break));
    EXPECT_EQ(Lesson(Name).teachState, State::Ready);
    EXPECT_EQ(HintsShown(Name), "");
    EXPECT_TRUE(MaskAtItsPlace());
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(Rows(Name).empty());

    // No second Grant is made: the Ready state kept from the first run is enough, and the hints
    // restart at 0 although hint 1 had been reached.
    ASSERT_TRUE(RunFirstLevel());
    ASSERT_TRUE(Shows("0"));
    EXPECT_TRUE(Held("GiftTeaching"));
    EXPECT_FALSE(BackKey());
}

}  // namespace
}  // namespace Game::Testing
