// The talent screen over the real content and a running level: the prefab binding, the branch
// selection and its unlock delay, learning, the radar values, the preview's picture-over-video
// race, and the screen opened without a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/GiftCtrl.h"
#include "game/screens/GiftUI.h"

namespace Game {
namespace {

// Drives the talent screen through its own handlers and through GiftCtrl, then reads the state of
// its cells, buttons and radar. InLevel has to run before Open for the cells to get their talents,
// because GiftCtrl::Current() belongs to a running level; the last test leaves it out on purpose.
// Changes that play out over time are awaited with RunUntil, while those expected at once are
// checked with no frame in between.
class GiftUITest : public Testing::MenuWorld {
protected:
    void InLevel() {
        ToMenu();
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        ASSERT_NE(GiftCtrl::Current(), nullptr);
    }
    GiftUI* Open() {
        Module::UIController::Instance().Open(GiftUI::WindowName, Module::UITweenType::None);
        Idle();
        return View<GiftUI>(GiftUI::WindowName);
    }
    // Opens the screen, gathering the error lines logged meanwhile.
    GiftUI* OpenLogging(std::vector<std::string>& errors) {
        // The sink holds a reference to the caller's vector, so it is removed again before
        // returning; left in place, it would write to a dead vector once the test ends.
        const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
        });
        GiftUI* view = Open();
        // Two more frames with the sink still attached also catch errors logged just after the
        // opening.
        Frames(2);
        engine::Log::RemoveSink(sink);
        return view;
    }
    static GiteUIItem* Cell(GiftUI* view, size_t branch, size_t cell) { return view->giftUIConfigs[branch].items[cell].Get(); }
    static bool StudyShown(GiftUI* view) { return view->studyBtn.Get()->gameObject()->activeSelf(); }
    static std::vector<float> Radar(GiftUI* view) {
        std::vector<float> out;
        for (const auto& v : view->raderMap.Get()->values()) out.push_back(v.value);
        return out;
    }
};

TEST_F(GiftUITest, OpeningInALevelBindsThePrefabAndSelectsTheFirstTalentOfTheFirstBranch) {
    InLevel();
    std::vector<std::string> errors;
    GiftUI* view = OpenLogging(errors);
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->giftUIConfigs.size(), 4u);
    for (size_t b = 0; b < 4; ++b) {
        const auto& config = view->giftUIConfigs[b];
        // Branch types count from 1 while the configs count from 0: config 0 must carry type 1 and
        // config 3 type 4.
        EXPECT_EQ(static_cast<int32_t>(config.branchType), static_cast<int32_t>(b + 1));
        ASSERT_FALSE(config.items.empty());
        for (size_t j = 1; j < config.items.size(); ++j)
            EXPECT_LT(config.items[j - 1].Get()->gift->dbData->index, config.items[j].Get()->gift->dbData->index) << "sorted by index";
        EXPECT_EQ(config.items[0].Get()->gift->station, GiftStation::Running) << "a branch's first talent can always be learned";
        EXPECT_EQ(config.rightGroup.Get()->activeSelf(), b == 0);
    }
    EXPECT_EQ(view->selectBranch, 0);
    ASSERT_EQ(view->selectGiftItem.Get(), Cell(view, 0, 0));
    EXPECT_EQ(Cell(view, 0, 0)->gift->id(), 15001);
    EXPECT_TRUE(StudyShown(view));
    EXPECT_EQ(view->giftCost.Get()->text, "800");
    EXPECT_EQ(Radar(view), (std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f})) << "nothing learned shows a tenth";
    ASSERT_TRUE(RunUntil([view] { return view->giftUIConfigs[0].rightGroup.Get()->GetComponent<engine::CanvasGroup>()->alpha >= 1; }))
        << "the branch fades in once its icons arrived";
}

TEST_F(GiftUITest, LearningSelectsTheNextTalentAtOnceAndUnlocksItAfterADelay) {
    InLevel();
    GiftUI* view = Open();
    ASSERT_NE(view, nullptr);
    MoneyInfo::OwnMoney(MoneyType::Cash, 5000);
    // Read after the grant, so the next comparison measures only the price of the talent, the 800
    // shown on the button.
    const int32_t cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count();
    view->OnStudy();
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(), cash - 800);
    EXPECT_EQ(Cell(view, 0, 0)->gift->station, GiftStation::Owned);
    GiteUIItem* next = Cell(view, 0, 1);
    ASSERT_EQ(view->selectGiftItem.Get(), next);
    // The talent's data is Running at once, while waitUnlock on the cell holds back only its look.
    // That is why the learn button already shows before the unlock effect has played.
    EXPECT_EQ(next->gift->station, GiftStation::Running);
    EXPECT_TRUE(StudyShown(view));
    EXPECT_TRUE(next->waitUnlock);
    EXPECT_FALSE(next->unlockEffect.Get()->activeSelf()) << "the unlock effect waits a second";
    // One owned talent out of four gives 1 / 4 = 0.25. The untouched second branch keeps the floor
    // of 0.1 instead of dropping to 0.
    EXPECT_FLOAT_EQ(Radar(view)[0], 0.25f) << "one of four cells";
    EXPECT_FLOAT_EQ(Radar(view)[1], 0.1f);
    ASSERT_TRUE(RunUntil([next] { return next->unlockEffect.Get()->activeSelf(); }));
    // The flag has to outlast the start of the effect; it clears only when the effect is over,
    // together with the lock icon.
    EXPECT_TRUE(next->waitUnlock);
    ASSERT_TRUE(RunUntil([next] { return !next->waitUnlock; }));
    EXPECT_FALSE(next->unlockEffect.Get()->activeSelf());
    EXPECT_FALSE(next->lockIcon.Get()->activeSelf());
    // A second study of the learned talent is refused: only the selected Running one is learned.
    view->SelectGiftItem(Cell(view, 0, 0));
    EXPECT_FALSE(StudyShown(view));
    const int32_t after = MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count();
    view->OnStudy();
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(), after);
}

TEST_F(GiftUITest, ShowingABranchSelectsTheTalentAfterTheLastOwnedOne) {
    InLevel();
    GiftCtrl* ctrl = GiftCtrl::Current();
    GiftUI* view = Open();
    ASSERT_NE(view, nullptr);
    const auto& fight = view->giftUIConfigs[1].items;
    // Learns through the controller and not through OnStudy, so the view's selection doesn't move
    // along; it is the toggle below that makes the view look for the next talent.
    for (size_t j = 0; j < 2; ++j) ctrl->StudyGift(fight[j].Get()->gift.get());
    view->giftUIConfigs[1].toggle.Get()->SetIsOn(true);
    EXPECT_EQ(view->selectBranch, 1);
    EXPECT_FALSE(view->giftUIConfigs[0].rightGroup.Get()->activeSelf());
    EXPECT_EQ(view->selectGiftItem.Get(), fight[2].Get());
    EXPECT_EQ(fight[2].Get()->gift->station, GiftStation::Running);
    for (size_t j = 2; j < fight.size(); ++j) ctrl->StudyGift(fight[j].Get()->gift.get());
    // Branch 1 is already the selected one, so its toggle is on and can't be used to trigger a new
    // selection; the method is called directly instead.
    view->SelectGiftBranch(1, true);
    EXPECT_EQ(view->selectGiftItem.Get(), fight.back().Get()) << "a fully learned branch selects its last talent";
    EXPECT_FALSE(StudyShown(view));
    view->RefreshRadar();
    // With every talent of the branch owned the share is n / n = 1, the top of the range that
    // starts at 0.1.
    EXPECT_FLOAT_EQ(Radar(view)[1], 1.0f);
}

TEST_F(GiftUITest, APictureChosenWhileAVideoPreparesIsTheOnlyPreviewShown) {
    InLevel();
    GiftUI* view = Open();
    ASSERT_NE(view, nullptr);
    GiftVideoComponent* preview = view->videoComponent.Get();
    ASSERT_NE(preview, nullptr);
    Gift* video = GiftCtrl::Current()->Find(15001);
    Gift* picture = GiftCtrl::Current()->Find(15003);
    ASSERT_FALSE(video->dbData->giftVideo.empty());
    ASSERT_FALSE(picture->dbData->giftPic.empty());
    preview->Play(picture);
    preview->Play(video);
    preview->Play(picture);  // back to the picture while the video prepares
    engine::VideoPlayer* player = preview->videoPlayer.Get();
    // Gives the abandoned video time to finish preparing; if its late completion were still
    // obeyed, it would put the video surface over the picture or start the player.
    Frames(5);
    EXPECT_TRUE(preview->giftImage.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(preview->giftPreview.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(player->isPlaying());
    // The same video is asked for again, to show that dropping the earlier request doesn't block a
    // later one.
    preview->Play(video);
    ASSERT_TRUE(RunUntil([player] { return player->isPlaying(); })) << "the clip exists in the video folder";
    EXPECT_TRUE(preview->giftPreview.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(preview->giftImage.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(preview->mask.Get()->activeSelf());
}

TEST_F(GiftUITest, OpenedWithoutALevelTheBranchesStayEmptyAndTheLearnButtonHidden) {
    ToMenu();
    std::vector<std::string> errors;
    GiftUI* view = OpenLogging(errors);
    ASSERT_NE(view, nullptr);
    // An error is expected here, the reverse of the opening inside a level, where the same
    // gathering must come back empty.
    EXPECT_FALSE(errors.empty()) << "logged";
    EXPECT_FALSE(StudyShown(view));
    for (const auto& config : view->giftUIConfigs)
        for (const auto& cell : config.items) EXPECT_EQ(cell.Get()->gift, nullptr);
    view->OnStudy();  // nothing to learn, nothing breaks
}

}  // namespace
}  // namespace Game
