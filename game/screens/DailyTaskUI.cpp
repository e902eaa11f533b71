/*
 * Builds the task and achievement pages from pooled rows and fades them in when both are ready.
 * Each refresh returns the old rows, raises that page's build number and asks for a prefab per
 * shown entry; a Voter sized to the whole list collects one vote per entry, and its completion
 * sorts the rows and calls FadeIn. Rows that arrive for an older build wait in a stale list until
 * the next refresh. The redraw button buys an offer and then asks DailyTask for new tasks; the
 * list's own notification rebuilds the page.
 */
#include "game/screens/DailyTaskUI.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"
#include "framework/core/Voter.h"
#include "framework/data/DataMgr.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapBag.h"
#include "game/commerce/IapResult.h"
#include "game/screens/ScreenButtons.h"

namespace Game {

using Module::TaskStation;

namespace {

// The layout is off while rows arrive in loading order and goes on again after sorting, so the
// rows are placed once, in their final order. A missing transform or layout group is simply
// skipped.
void SetLayoutEnabled(const engine::Ref<engine::Transform>& content, bool enabled) {
    engine::Transform* t = content.Get();
    if (!t) return;
    if (engine::LayoutGroup* layout = t->gameObject()->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(enabled);
}

// A row that arrived for an earlier build: hidden, and returned once its pool has taken it back
// into its books (the pool files a row only after its arrival callback).
template <class T>
void Park(std::vector<T*>* stale, T* row) {
    // A failed load passes null, which leaves nothing to park.
    if (!row) return;
    row->gameObject()->SetActive(false);
    if (stale) stale->push_back(row);
}

// The entry is still one of the registry's.
template <class T>
bool Listed(const std::vector<std::unique_ptr<T>>& list, const T* entry) {
    // Compares addresses without reading the entry, so it can be asked about a task that the
    // registry has already dropped.
    return std::any_of(list.begin(), list.end(), [entry](const std::unique_ptr<T>& e) { return e.get() == entry; });
}

template <class T>
void ReturnAll(std::vector<T*>& rows) {
    for (T* row : rows)
        if (row) row->ReturnToPool();
    // The pool may hand the same rows out again, so the old pointers must go; keeping them would
    // return a row twice.
    rows.clear();
}

// Claimable first, then unfinished, then claimed.
int32_t StateRank(TaskStation state) {
    switch (state) {
        case TaskStation::CompleteUnReward: return 0;
        case TaskStation::UnComplete: return 1;
        case TaskStation::Rewarded: return 2;
    }
    // Reached only by a value outside the three states, which then sorts last.
    return 3;
}

}  // namespace

void DailyTaskUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(refreshDailyTask, this, &DailyTaskUI::OnDailyTaskRefresh);
    WireClick(back, this, &DailyTaskUI::OnBack);
    const engine::Ref<DailyTaskUI> self(this);
    m_onRefresh = DailyTask::onRefreshDailyTask().Subscribe([self](const std::vector<std::unique_ptr<DailyTask>>& list) {
        if (DailyTaskUI* view = self.Get()) view->RefreshDailyTask(list);
    });
    m_onChangeReward = Achievement::onChangeReward().Subscribe([self](Achievement* achievement, AchievementReward* stage) {
        if (DailyTaskUI* view = self.Get()) view->OnChangeAchievement(achievement, stage);
    });
    if (engine::Transform* t = shiPei.Get()) t->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
}

void DailyTaskUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    if (!model || model->args.empty()) return;
    // The pointer form of any_cast gives null instead of throwing when the argument is of another
    // type, a plain const char* for example; the tab is then left as it is.
    const auto* tab = std::any_cast<std::string>(&model->args[0]);
    Module::ToggleTree* tree = panle.Get();
    if (!tab || !tree) return;
    if (*tab == "DailyTask") tree->NotifyToggleOn(0, false);
    else if (*tab == "Achievement") tree->NotifyToggleOn(1, false);
}

void DailyTaskUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    RefreshDailyTask(DailyTask::dailyTask());
    RefreshAchievement();
}

void DailyTaskUI::RefreshDailyTask(const std::vector<std::unique_ptr<DailyTask>>& list) {
    // Old rows go back before new ones are requested, so the pool can serve them again for this
    // build.
    ReturnAll(taskItem);
    ReturnAll(m_staleTasks);
    const int32_t build = ++m_taskBuild;
    m_taskLoading = true;
    if (engine::CanvasGroup* g = group.Get()) {
        // A fade still running would go on raising the alpha over a half-built page.
        engine::Tweens::KillByTarget(g->Id());
        g->alpha = 0;
    }
    SetLayoutEnabled(dailyTaskContent, false);
    const engine::Ref<DailyTaskUI> self(this);
    // Expires together with the view and is tested in the load callback before the view itself is
    // looked up.
    const std::weak_ptr<bool> alive = m_alive;
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(list.size()));
    // Set before the first load is requested, so the completion handler is in place even if a
    // pooled row arrives at once.
    voter->OnComplete([self, build] {
        if (DailyTaskUI* view = self.Get()) view->OnTaskPageLoaded(build);
    });
    for (const auto& entry : list) {
        DailyTask* task = entry.get();
        LoadPrefab<DailyTaskItem>(DailyTaskItem::PartName, dailyTaskContent.Get(), [alive, self, build, task, voter](DailyTaskItem* row) {
            DailyTaskUI* view = alive.expired() ? nullptr : self.Get();
            // A row of an earlier build casts no vote: its voter belongs to a page nobody waits
            // for any more. The task pointer is used only after Listed has found it.
            if (!view || view->m_taskBuild != build || !Listed(DailyTask::dailyTask(), task)) {
                Park(view ? &view->m_staleTasks : nullptr, row);
                return;
            }
            if (!row) {
                // A failed load still votes; otherwise one missing row would keep the whole page
                // transparent.
                voter->Add();
                return;
            }
            // Stored before SetItem, whose callback may cast the last vote: the page is then
            // sorted from taskItem, and this row has to be in it.
            view->taskItem.push_back(row);
            row->SetItem(task, [voter] { voter->Add(); });
        });
    }
}

void DailyTaskUI::OnTaskPageLoaded(int32_t build) {
    // An old voter can still complete, because a row's callback votes even after the row has been
    // refilled.
    if (build != m_taskBuild) return;
    // Sorting gets a copy, so taskItem itself keeps the order of arrival.
    std::vector<DailyTaskItem*> rows = taskItem;
    Module::ExtendUtil::Sort<DailyTaskItem>(dailyTaskContent.Get(),
                                            [](DailyTaskItem* a, DailyTaskItem* b) {
                                                // Ascending by index: 2 against 5 gives -1 and goes
                                                // first. A row without a task counts as index 0.
                                                const int32_t x = a->task ? a->task->index() : 0;
                                                const int32_t y = b->task ? b->task->index() : 0;
                                                return x < y ? -1 : (x > y ? 1 : 0);
                                            },
                                            &rows);
    SetLayoutEnabled(dailyTaskContent, true);
    m_taskLoading = false;
    FadeIn();
}

// Works like RefreshDailyTask, but leaves the layout group alone. It also hides the shared
// content, so the task page disappears until the achievements have loaded.
void DailyTaskUI::RefreshAchievement() {
    ReturnAll(achievementItems);
    ReturnAll(m_staleAchievements);
    const int32_t build = ++m_achievementBuild;
    m_achievementLoading = true;
    if (engine::CanvasGroup* g = group.Get()) {
        engine::Tweens::KillByTarget(g->Id());
        g->alpha = 0;
    }
    const auto& all = Achievement::allAchievement();
    const engine::Ref<DailyTaskUI> self(this);
    const std::weak_ptr<bool> alive = m_alive;
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(all.size()));
    voter->OnComplete([self, build] {
        if (DailyTaskUI* view = self.Get()) view->OnAchievementPageLoaded(build);
    });
    for (const auto& entry : all) {
        Achievement* achievement = entry.get();
        if (achievement->stationCode() != 0) {
            // The voter was sized for the full list, so a skipped achievement must vote here: with
            // 10 entries and 3 skipped, 3 votes come from this line and 7 from rows.
            voter->Add();
            continue;
        }
        LoadPrefab<AchievementItem>(AchievementItem::PartName, achievementContent.Get(),
                                    [alive, self, build, achievement, voter](AchievementItem* row) {
                                        DailyTaskUI* view = alive.expired() ? nullptr : self.Get();
                                        if (!view || view->m_achievementBuild != build || !Listed(Achievement::allAchievement(), achievement)) {
                                            Park(view ? &view->m_staleAchievements : nullptr, row);
                                            return;
                                        }
                                        if (!row) {
                                            voter->Add();
                                            return;
                                        }
                                        view->achievementItems.push_back(row);
                                        row->SetItem(achievement, [voter] { voter->Add(); });
                                    });
    }
}

void DailyTaskUI::OnAchievementPageLoaded(int32_t build) {
    if (build != m_achievementBuild) return;
    std::vector<AchievementItem*> rows = achievementItems;
    Module::ExtendUtil::Sort<AchievementItem>(achievementContent.Get(),
                                              [](AchievementItem* a, AchievementItem* b) {
                                                  const AchievementReward* x = a->achievement ? a->achievement->currReward() : nullptr;
                                                  const AchievementReward* y = b->achievement ? b->achievement->currReward() : nullptr;
                                                  // Rows without a current stage go last, and two of
                                                  // them compare as equal.
                                                  if (!x || !y) return x ? -1 : (y ? 1 : 0);
                                                  const int32_t rx = StateRank(x->station());
                                                  const int32_t ry = StateRank(y->station());
                                                  // State outranks ID: a claimable stage with ID 9
                                                  // comes before an unfinished one with ID 3. Within
                                                  // one state the smaller ID is first.
                                                  if (rx != ry) return rx < ry ? -1 : 1;
                                                  const int32_t ix = x->dbData->ID;
                                                  const int32_t iy = y->dbData->ID;
                                                  return ix < iy ? -1 : (ix > iy ? 1 : 0);
                                              },
                                              &rows);
    m_achievementLoading = false;
    FadeIn();
}

void DailyTaskUI::FadeIn() {
    // Both pages share the faded content: it shows once neither is loading.
    if (m_taskLoading || m_achievementLoading) return;
    engine::Ref<engine::CanvasGroup> target = group;
    engine::CanvasGroup* g = target.Get();
    if (!g) return;
    engine::Tweens::KillByTarget(g->Id());
    // The tween holds a Ref rather than the raw pointer, so it does nothing once the group is
    // gone. Registering the group as its target is what lets a later refresh stop it.
    engine::Tweens::To([target] { return target ? target->alpha : 0.0f; },
                       [target](float a) {
                           if (engine::CanvasGroup* c = target.Get()) c->alpha = a;
                       },
                       1.0f, FadeSeconds)
        .SetIgnoreTimeScale()
        .SetTarget(g);
}

void DailyTaskUI::OnDailyTaskRefresh() {
    if (m_redrawRunning) return;
    const int32_t id = Module::ExtendUtil::ToInt(Module::DataMgr::CommonData(RedrawOfferCommonId));
    // The cast gives null both for a missing bag and for one that is not an IapBag, so either case
    // ends in the log line below.
    auto offer = std::dynamic_pointer_cast<IapBag>(Commercialize::GetRewardBag(id));
    if (!offer) {
        engine::Log::Info("DailyTask: no redraw offer under common value " + std::to_string(RedrawOfferCommonId));
        return;
    }
    // Set before GetReward, because the callback may run at once; setting it afterwards would
    // leave the button blocked for good.
    m_redrawRunning = true;
    const engine::Ref<DailyTaskUI> self(this);
    offer->GetReward(
        [self](const IapResultPtr& result) {
            DailyTaskUI* view = self.Get();
            // Cleared for every result, so the button works again after a failed or cancelled
            // purchase.
            if (view) view->m_redrawRunning = false;
            if (!result || result->result != IapResultMessage::Success) return;
            // Runs even if the window has gone in the meantime, since the purchase has succeeded;
            // only the red dot needs the view.
            DailyTask::RefreshNewTask(DailyTask::defaultTaskCount, 0);
            if (view)
                if (Module::RedPoint* dot = view->taskRed.Get()) dot->gameObject()->SetActive(false);
        },
        IapRewardFlag{});
}

void DailyTaskUI::OnBack() { OnExit({}); }

void DailyTaskUI::OnChangeAchievement(Achievement* achievement, AchievementReward* stage) {
    (void)achievement, (void)stage;
    // The whole page is rebuilt rather than one row, because a changed stage can move its row in
    // the sort order.
    RefreshAchievement();
}

}  // namespace Game
