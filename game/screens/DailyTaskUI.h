#pragma once
// DailyTaskUI: the task window ("DailyTask"): the day's tasks and the achievements on two tab
// pages. The open argument "DailyTask" or "Achievement" picks the tab. Every open rebuilds both
// pages from pooled rows; the content stays transparent until every row of a page has loaded
// its icon, then fades in over real time (the pages share the faded content, so it shows once
// neither page is loading). The redraw button buys a new list of tasks.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Delegate.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/ToggleTree.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/DailyTaskItem.h"

namespace Game {

class DailyTaskUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "DailyTask";
    // The common value naming the redraw offer.
    static constexpr int32_t RedrawOfferCommonId = 33003;
    static constexpr float FadeSeconds = 0.2f;

    engine::Ref<engine::Transform> shiPei;
    engine::Ref<Module::ToggleTree> panle;
    engine::Ref<Module::UIBtnBase> refreshDailyTask;
    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<engine::Transform> dailyTaskContent;
    engine::Ref<engine::Transform> achievementContent;
    std::vector<DailyTaskItem*> taskItem;
    std::vector<AchievementItem*> achievementItems;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<Module::RedPoint> taskRed;

    void OnChildStart() override;
    void OnOpenStart() override;
    void Refresh(const Module::UIArgs& args) override;

    void RefreshDailyTask(const std::vector<std::unique_ptr<DailyTask>>& list);
    void RefreshAchievement();
    void OnDailyTaskRefresh();
    void OnBack();
    void OnChangeAchievement(Achievement* achievement, AchievementReward* stage);

private:
    void FadeIn();
    void OnTaskPageLoaded(int32_t build);
    void OnAchievementPageLoaded(int32_t build);

    Module::Subscription m_onRefresh;
    Module::Subscription m_onChangeReward;
    // Counts the page builds, so a row arriving for an earlier build goes back to its pool.
    int32_t m_taskBuild = 0;
    int32_t m_achievementBuild = 0;
    bool m_taskLoading = false;
    bool m_achievementLoading = false;
    // Rows that arrived for an earlier build, returned at the next build.
    std::vector<DailyTaskItem*> m_staleTasks;
    std::vector<AchievementItem*> m_staleAchievements;
    bool m_redrawRunning = false;
    // Expires with the view: a row arriving after it is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
