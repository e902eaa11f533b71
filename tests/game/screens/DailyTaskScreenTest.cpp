// The task and achievement window over the real start-up and content: its tabs, the pooled
// rows' looks, claims and redraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Log.h"
#include "engine/native/NativeSide.h"
#include "framework/assets/Language.h"
#include "framework/ui/UIController.h"
#include "game/commerce/MoneyInfo.h"
#include "game/commerce/RewardBag.h"
#include "game/commerce/RewardContent.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"
#include "game/screens/DailyTaskUI.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

using Module::TaskStation;
using Module::ToggleTreeStation;
using Module::UIController;

// Drives the task window in a booted menu, where tests find a row by its task or by its place on
// the page, press it and watch station, looks and money. Tasks, achievements and money are reached
// through static accessors, so they outlive a single window and TearDown has to reset what the
// next boot rebuilds. Rows hold plain pointers to their tasks and achievements, and tests compare
// those addresses to tell what a row shows. Opening, fading and claiming take frames, so a test
// waits with Idle, Frames or RunUntil before it reads their results.
class DailyTaskScreenTest : public Testing::MenuWorld {
protected:
    // Scene path of the window; it ends in a slash so that a child's path can be appended
    // directly.
    static constexpr const char* Win = "UIRoot/Canvas/Windows/DailyTask/";

    // The next boot builds the registries anew (their entries point into this boot's money), and
    // starts without an advertisement cooldown.
    void TearDown() override {
        // The menu goes down first, while the tasks and achievements its rows point to still
        // exist; the registries are reset after it.
        MenuWorld::TearDown();
        Achievement::Reset();
        DailyTask::Reset();
        RewardBag::Reset();
    }

    // Opens the window on the given tab and waits until its pages are fully visible. A missing
    // view is recorded with EXPECT, because ASSERT cannot be used in a function that returns a
    // value; the caller therefore gets null and has to check it before going on.
    DailyTaskUI* Open(const std::string& tab) {
        // The any holds a std::string, since a literal passed to Open has been converted by then;
        // a reader must cast to that exact type.
        UIController::Instance().Open(DailyTaskUI::WindowName, Module::UITweenType::None, {std::any(tab)});
        Idle();
        DailyTaskUI* view = View<DailyTaskUI>(DailyTaskUI::WindowName);
        EXPECT_NE(view, nullptr);
        if (view) {
            EXPECT_TRUE(RunUntil([view] { return view->group.Get()->alpha >= 1.0f; }, 60)) << "the pages fade in";
        }
        return view;
    }
    // Index 0 is the daily-task tab and 1 the achievement tab, in the order of the children under
    // the panel.
    static ToggleTreeStation Tab(DailyTaskUI* view, int32_t index) {
        return view->panle.Get()->children()[static_cast<size_t>(index)].Get()->station();
    }
    // Matches by address, so a task that was replaced by a redraw finds no row and gives null.
    static DailyTaskItem* RowOf(DailyTaskUI* view, const DailyTask* task) {
        for (DailyTaskItem* row : view->taskItem)
            if (row->task == task) return row;
        return nullptr;
    }
    // The row of the first task, made claimable, in the window opened on the daily-task tab.
    DailyTaskItem* ClaimableRow() {
        DailyTaskUI* view = Open("DailyTask");
        if (!view || DailyTask::dailyTask().empty()) return nullptr;
        DailyTask* task = DailyTask::dailyTask().front().get();
        // The state changes after the window is open, so the row has to turn pressable by
        // following its task, not by being bound to a task that was claimable already.
        task->SetStation(TaskStation::CompleteUnReward);
        return RowOf(view, task);
    }
    // Adds both currencies, so a claim shows up as a difference whichever of the two the reward
    // pays in.
    static int32_t Money() {
        return MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count() + MoneyInfo::GetMoneyEntity(MoneyType::Gemstone)->count();
    }
    // The achievement rows in their places under the page.
    static std::vector<AchievementItem*> Ordered(DailyTaskUI* view) {
        // Sorts a copy, which leaves the view's own list as it was; the order in that list need
        // not be the order on the page.
        std::vector<AchievementItem*> rows = view->achievementItems;
        std::sort(rows.begin(), rows.end(), [](AchievementItem* a, AchievementItem* b) {
            return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
        });
        return rows;
    }
    // Adds just the missing count, so a target of 10 with 4 done gets 6 more, and then completes
    // the stage. The achievement must have a current stage, as the pointer is used unchecked.
    static void MakeClaimable(Achievement& a) {
        // Taken before the count changes, so that Complete reaches the same stage whose target was
        // read.
        AchievementReward* stage = a.currReward();
        a.AddCompleteCount(stage->dbData->targetCount - a.currentCount());
        stage->Complete();
    }
};

TEST_F(DailyTaskScreenTest, EachArgumentSwitchesItsTabOn) {
    ToMenu();
    engine::LogCapture log;
    // An argument that names neither tab is expected to land on the daily tasks, as the third case
    // shows.
    struct Case {
        const char* argument;
        ToggleTreeStation daily, achievement;
    } cases[] = {{"Achievement", ToggleTreeStation::Off, ToggleTreeStation::On},
                 {"DailyTask", ToggleTreeStation::On, ToggleTreeStation::Off},
                 {"other", ToggleTreeStation::On, ToggleTreeStation::Off}};
    for (const Case& c : cases) {
        DailyTaskUI* view = Open(c.argument);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Tab(view, 0), c.daily) << c.argument;
        EXPECT_EQ(Tab(view, 1), c.achievement) << c.argument;
        EXPECT_EQ(Shown(std::string(Win) + "shiPei/content/achievementPage"), c.achievement == ToggleTreeStation::On) << c.argument;
        // The tab that is on cannot be pressed again; it becomes pressable once the other one is
        // on.
        EXPECT_EQ(view->panle.Get()->children()[0].Get()->interactable(), c.daily != ToggleTreeStation::On) << c.argument;
        // Closes the window and lets it settle, so that the next argument goes through a new
        // opening.
        view->OnBack();
        Idle();
    }
    EXPECT_TRUE(log.Errors().empty()) << "the window and its rows bind without error: " << (log.Errors().empty() ? "" : log.Errors()[0]);
}

TEST_F(DailyTaskScreenTest, TheMenuButtonsOpenTheRightTab) {
    ToMenu();
    // Uses the menu's own button instead of Open, so the argument that the button passes is tested
    // too.
    Tap(std::string(Menu) + "mainPanel/achieveBtn");
    Idle();
    DailyTaskUI* view = View<DailyTaskUI>(DailyTaskUI::WindowName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Tab(view, 1), ToggleTreeStation::On);
}

TEST_F(DailyTaskScreenTest, RowsShowEveryTaskInIndexOrderAndOnlyAchievementsWithACurrentStage) {
    ToMenu();
    DailyTaskUI* view = Open("DailyTask");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->taskItem.size(), DailyTask::dailyTask().size());
    // The place under the page has to equal the task's index, whatever order the view's list has.
    for (DailyTaskItem* row : view->taskItem) EXPECT_EQ(row->transform()->GetSiblingIndex(), row->task->index());
    size_t current = 0;
    // A stationCode of 0 counts as having a current stage; the page is expected to have one row
    // for each of these and none for the rest.
    for (const auto& a : Achievement::allAchievement()) current += a->stationCode() == 0 ? 1 : 0;
    EXPECT_EQ(view->achievementItems.size(), current);
}

TEST_F(DailyTaskScreenTest, AnEmptyTaskListFadesInAtOnce) {
    ToMenu();
    DailyTaskUI* view = Open("DailyTask");
    ASSERT_NE(view, nullptr);
    const std::vector<std::unique_ptr<DailyTask>> none;
    // Passes an empty list in place of the registry's. Even with no row to show, the group must
    // reach full alpha, within 30 frames where Open allows 60.
    view->RefreshDailyTask(none);
    EXPECT_TRUE(view->taskItem.empty());
    EXPECT_TRUE(RunUntil([view] { return view->group.Get()->alpha >= 1.0f; }, 30));
}

TEST_F(DailyTaskScreenTest, ATaskRowFollowsItsTaskStateAtOnce) {
    ToMenu();
    DailyTaskUI* view = Open("DailyTask");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(DailyTask::dailyTask().empty());
    DailyTask* task = DailyTask::dailyTask().front().get();
    DailyTaskItem* row = RowOf(view, task);
    ASSERT_NE(row, nullptr);
    // What the row should look like in each state. An unfinished task shows its progress as count
    // and target, such as 3/5, while the other two states show a language text. The cases end with
    // the rewarded state, which the checks after the loop rely on.
    struct Case {
        TaskStation state;
        bool interactable, mark, fill;
        float targetAlpha;
        std::string text;
        bool normalSprite;
    } cases[] = {
        {TaskStation::UnComplete, false, false, true, 224.0f / 255.0f,
         std::to_string(task->currentCount()) + "/" + std::to_string(task->taskReward().completeCount), false},
        {TaskStation::CompleteUnReward, true, true, true, 224.0f / 255.0f, Module::Language::GetContent("1467"), true},
        {TaskStation::Rewarded, false, false, false, 0.5f, Module::Language::GetContent("1470"), false},
    };
    for (const Case& c : cases) {
        // No frame runs between this call and the checks, so the row has to redraw inside the
        // state change itself.
        task->SetStation(c.state);
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(row->interactable(), c.interactable) << s;
        EXPECT_EQ(row->kelingqu.Get()->activeSelf(), c.mark) << s;
        EXPECT_EQ(row->slider.Get()->fillRect.Get()->gameObject()->activeSelf(), c.fill) << s;
        EXPECT_FLOAT_EQ(row->slider.Get()->targetGraphic.Get()->color.a, c.targetAlpha) << s;
        EXPECT_EQ(row->taskProcess.Get()->text, c.text) << s;
        // The normal sprite belongs to the claimable state; an unfinished task and a rewarded one
        // share the other sprite.
        EXPECT_EQ(row->gameObject()->GetComponent<engine::Image>()->sprite, c.normalSprite ? row->normalSprite : row->completeSprite) << s;
    }
    // The task is in the rewarded state here, left so by the last case: its text takes the
    // complete colour.
    EXPECT_EQ(row->taskProcess.Get()->color, row->completeColor);
    EXPECT_EQ(row->fillImage.Get()->color, row->unRewardColor) << "a claimed row keeps the fill colour";
}

TEST_F(DailyTaskScreenTest, APendingDoubledClaimBlocksThePlainOneAndItsLateSuccessPaysOnce) {
    // Set before the boot, so the answers are in place whenever the advertisement state is first
    // asked for.
    engine::NativeSide::Answers().adStates = {1, 2};  // shown, not answered yet
    ToMenu();
    DailyTaskItem* row = ClaimableRow();
    ASSERT_NE(row, nullptr);
    DailyTask* task = row->task;
    ASSERT_TRUE(row->interactable());
    const int32_t before = Money();
    // The press asks a question first and pays nothing yet; the frame after it lets the popup
    // appear.
    row->Click();
    Frames(1);
    EXPECT_FALSE(row->interactable()) << "not pressable while the question is shown";
    Tap(std::string(Box) + "Buttons/Button1");  // doubled
    ASSERT_TRUE(task->pending());
    EXPECT_FALSE(row->interactable()) << "not pressable while the doubled claim runs";
    // A click sent straight to the row, to show that the pending claim stops it from opening a
    // second question.
    row->Click();
    EXPECT_FALSE(Module::CommonPopup::isPopup) << "a press while pending asks nothing";
    EXPECT_EQ(task->GetReward(1, Module::RewardFlag{}), 0.0f) << "the plain claim waits for the doubled one";
    EXPECT_EQ(Money(), before);
    // The answer arrives as posted messages, and the claim finishes some frames later, hence the
    // wait for the rewarded state.
    engine::NativeSide::Post("OnAdStateChange", "6");
    engine::NativeSide::Post("OnAdStateChange", "7");
    ASSERT_TRUE(RunUntil([task] { return task->station() == TaskStation::Rewarded; }, 60));
    const int32_t paid = Money() - before;
    EXPECT_FLOAT_EQ(static_cast<float>(paid), task->taskReward().rewardContent->finalCount());
    // Gives a second payment time to show up before the balance is compared again.
    Frames(3);
    EXPECT_EQ(Money() - before, paid) << "paid once";
    EXPECT_FALSE(row->interactable());
    EXPECT_EQ(row->taskProcess.Get()->text, Module::Language::GetContent("1470"));
}

TEST_F(DailyTaskScreenTest, TheBackKeyOnTheClaimQuestionClaimsNothingAndFreesTheRow) {
    ToMenu();
    DailyTaskItem* row = ClaimableRow();
    ASSERT_NE(row, nullptr);
    DailyTask* task = row->task;
    row->Click();
    Frames(1);
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    // Closing the question by the back key is not a choice: the task stays claimable, and the row,
    // locked while the question was shown, can be pressed again.
    Back();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_EQ(task->station(), TaskStation::CompleteUnReward);
    EXPECT_TRUE(row->interactable());
}

TEST_F(DailyTaskScreenTest, AClaimedStageHandsOverAndTheClaimableRowsComeFirst) {
    ToMenu();
    Achievement* chained = nullptr;
    Achievement* other = nullptr;
    for (const auto& a : Achievement::allAchievement()) {
        // An achievement without a current stage is skipped, because MakeClaimable needs one.
        if (!a->currReward()) continue;
        // Picks the first achievement with several stages as chained and the first one left over
        // as other. With 1, 3 and 3 stages, the first becomes other, the second chained, and the
        // third is not used.
        if (!chained && a->allReward().size() > 1) chained = a.get();
        else if (!other) other = a.get();
    }
    ASSERT_NE(chained, nullptr);
    ASSERT_NE(other, nullptr);
    DailyTaskUI* view = Open("Achievement");
    ASSERT_NE(view, nullptr);
    MakeClaimable(*chained);
    MakeClaimable(*other);
    // The rows are ordered anew by this refresh, so it comes after both stages were made
    // claimable.
    view->RefreshAchievement();
    ASSERT_TRUE(RunUntil([view] { return view->group.Get()->alpha >= 1.0f; }, 60));
    std::vector<AchievementItem*> rows = Ordered(view);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->achievement->currReward()->station(), TaskStation::CompleteUnReward);
    EXPECT_EQ(rows[1]->achievement->currReward()->station(), TaskStation::CompleteUnReward);
    // Either of the two claimable rows may stand first, so the chained one is looked up between
    // them.
    AchievementItem* claimed = rows[0]->achievement == chained ? rows[0] : rows[1];
    EXPECT_TRUE(claimed->completeEffect.Get()->activeSelf());
    EXPECT_FLOAT_EQ(claimed->statusImage.Get()->color.a, AchievementItem::CanRewardAlpha);
    AchievementReward* first = chained->currReward();
    const int32_t before = Money();
    claimed->Click();
    // Pressed again before any frame has run, when the first press has already claimed the stage.
    claimed->Click();
    EXPECT_EQ(first->station(), TaskStation::Rewarded);
    EXPECT_NE(chained->currReward(), first) << "the successor is current";
    ASSERT_TRUE(RunUntil([view] { return view->group.Get()->alpha >= 1.0f; }, 60));
    // Read again after the redraw: rows are pooled, so a pointer from before may now stand
    // elsewhere or show another achievement.
    rows = Ordered(view);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->achievement, other) << "the claimable row comes first";
    const auto successor = std::find_if(rows.begin(), rows.end(), [chained](AchievementItem* r) { return r->achievement == chained; });
    ASSERT_NE(successor, rows.end());
    EXPECT_NE((*successor)->achievement->currReward(), first);
    Idle();
    EXPECT_EQ(UIController::Instance().currentUI()->winName(), std::string(RewardUI::WindowName)) << "the popup after the claim";
    // The same as saying that the money did not drop: from 100, a balance of 100 passes and 99
    // fails.
    EXPECT_GT(Money(), before - 1);
}

TEST_F(DailyTaskScreenTest, ABoughtRedrawDrawsNewTasksAndHidesTheDot) {
    ToMenu();
    DailyTaskUI* view = Open("DailyTask");
    ASSERT_NE(view, nullptr);
    // Kept only to compare addresses; the redraw replaces the tasks, so it must not be
    // dereferenced afterwards.
    const DailyTask* old = DailyTask::dailyTask().front().get();
    // Switched on by hand, so that its going off again marks the end of the redraw.
    view->taskRed.Get()->gameObject()->SetActive(true);
    view->OnDailyTaskRefresh();
    // A second request while the first may still be running; the window must still end up with one
    // full set of bound rows.
    view->OnDailyTaskRefresh();
    ASSERT_TRUE(RunUntil([view] { return !view->taskRed.Get()->gameObject()->activeSelf(); }, 120));
    EXPECT_EQ(DailyTask::lastDrawType(), 0);
    EXPECT_NE(DailyTask::dailyTask().front().get(), old);
    ASSERT_TRUE(RunUntil([view] { return view->group.Get()->alpha >= 1.0f; }, 60));
    EXPECT_EQ(view->taskItem.size(), DailyTask::dailyTask().size());
    for (DailyTaskItem* row : view->taskItem) EXPECT_NE(row->task, nullptr);
}

}  // namespace
}  // namespace Game
