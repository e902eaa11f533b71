/*
 * Prints the rows of the task window with their progress, as read from the open view. Both public
 * functions find the view through TaskView on each call and keep no pointer to it, so they do
 * nothing useful until the window exists.
 */
#include "TaskRows.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"
#include "game/screens/DailyTaskUI.h"

namespace tomb {
namespace {

Game::DailyTaskUI* TaskView() {
    if (!Module::UIController::HasInstance()) return nullptr;
    const auto& windows = Module::UIController::Instance().windows();
    const auto it = windows.find(Game::DailyTaskUI::WindowName);
    // Gives null when the window is not listed or its view is of another type; callers must test
    // for it.
    return it == windows.end() ? nullptr : dynamic_cast<Game::DailyTaskUI*>(it->second->viewBase());
}

// Sorts its own copy, so the view's list keeps its order while the rows print in the order they
// have under their parent. The rows must not be null.
template <class T>
std::vector<T*> InPlaceOrder(std::vector<T*> rows) {
    std::sort(rows.begin(), rows.end(), [](T* a, T* b) { return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex(); });
    return rows;
}

const char* StateName(Module::TaskStation state) {
    switch (state) {
        case Module::TaskStation::UnComplete: return "UnComplete";
        case Module::TaskStation::CompleteUnReward: return "CompleteUnReward";
        case Module::TaskStation::Rewarded: return "Rewarded";
    }
    // Reached only by a value outside the three named states.
    return "?";
}

void PrintRow(const char* what, const std::string& title, int32_t count, int32_t target, Module::TaskStation state) {
    std::printf("%s: %s, %d/%d, %s\n", what, title.c_str(), count, target, StateName(state));
}

}  // namespace

bool TaskPagesShown() {
    const Game::DailyTaskUI* view = TaskView();
    const engine::CanvasGroup* group = view ? view->group.Get() : nullptr;
    // The pages count as shown only at full opacity, so a window still fading in gives false.
    return group && view->gameObject()->activeInHierarchy() && group->alpha >= 1.0f;
}

void PrintTaskRows() {
    Game::DailyTaskUI* view = TaskView();
    if (!view) return;
    const Module::ToggleTree* tabs = view->panle.Get();
    // The second tab, index 1, is the achievement one; if it is missing or not on, the daily-task
    // tab is named. The rows of both lists are printed either way.
    const bool achievements = tabs && tabs->children().size() > 1 && tabs->children()[1].Get() &&
                              tabs->children()[1].Get()->station() == Module::ToggleTreeStation::On;
    std::printf("task window: the %s tab\n", achievements ? "achievement" : "daily-task");
    for (Game::DailyTaskItem* row : InPlaceOrder(view->taskItem)) {
        const Game::DailyTask* task = row->task;
        // Rows with no task bound to them are skipped; a missing title label prints as an empty
        // title.
        if (task) PrintRow("daily task", row->taskName.Get() ? row->taskName.Get()->text : "", task->currentCount(),
                           task->taskReward().completeCount, task->station());
    }
    for (Game::AchievementItem* row : InPlaceOrder(view->achievementItems)) {
        const Game::Achievement* achievement = row->achievement;
        // Progress is measured against the current reward stage, so an achievement without one
        // prints no line.
        const Game::AchievementReward* stage = achievement ? achievement->currReward() : nullptr;
        if (stage) PrintRow("achievement", row->achTitle.Get() ? row->achTitle.Get()->text : "", achievement->currentCount(),
                            stage->dbData->targetCount, stage->station());
    }
}

}  // namespace tomb
