/*
 * Switches a task tab's mark, page and pressability together, and supplies its notification dot
 * with sources. The base class does the work and asks the derived tab for its page and targets.
 */
#include "game/screens/TaskSelectPanels.h"

#include <memory>
#include <vector>

#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"

namespace Game {
namespace {

// A dot's sources over entries the registries own.
template <class T>
Module::RedPoint::Targets Sources(const std::vector<std::unique_ptr<T>>& list) {
    Module::RedPoint::Targets out;
    // The aliasing constructor with an empty owner gives a pointer that owns nothing and deletes
    // nothing. The registry's entry must therefore outlive its use by the dot.
    for (const auto& entry : list) out.push_back(std::shared_ptr<Module::IRedPoint>(std::shared_ptr<void>(), entry.get()));
    return out;
}

}  // namespace

void TaskSelectPanle::OnToggleChanged(Module::ToggleTreeStation from, Module::ToggleTreeStation to) {
    (void)from;
    // Any state other than On, Unactive included, counts as not selected.
    const bool on = to == Module::ToggleTreeStation::On;
    if (engine::SceneObject* o = selectImage.Get()) o->SetActive(on);
    if (engine::SceneObject* o = page()) o->SetActive(on);
    SetInteractable(!on);
}

void TaskSelectPanle::OnEnable() {
    ToggleTree::OnEnable();
    if (Module::RedPoint* dot = redPoint.Get()) dot->SetTarget(Targets());
}

Module::RedPoint::Targets DailyTaskSelectPanle::Targets() const { return Sources(DailyTask::dailyTask()); }

Module::RedPoint::Targets AchievementSelectPanle::Targets() const { return Sources(Achievement::allAchievement()); }

}  // namespace Game
