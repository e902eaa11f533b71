#pragma once
// The two tabs of the task window: the daily-task tab and the achievement tab. A tab shows its
// selected mark and its page exactly while on, can be pressed only while not on, and binds its
// notification dot, whenever enabled, to the tasks or achievements of that moment.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/ToggleTree.h"

namespace Game {

class TaskSelectPanle : public Module::ToggleTree {
public:
    engine::Ref<engine::SceneObject> selectImage;
    engine::Ref<Module::RedPoint> redPoint;

protected:
    void OnToggleChanged(Module::ToggleTreeStation from, Module::ToggleTreeStation to) override;
    void OnEnable() override;
    // The page object shown with the tab.
    virtual engine::SceneObject* page() const = 0;
    // The dot's sources now.
    virtual Module::RedPoint::Targets Targets() const = 0;
};

class DailyTaskSelectPanle final : public TaskSelectPanle {
public:
    engine::Ref<engine::SceneObject> dailyContent;

protected:
    engine::SceneObject* page() const override { return dailyContent.Get(); }
    Module::RedPoint::Targets Targets() const override;
};

class AchievementSelectPanle final : public TaskSelectPanle {
public:
    engine::Ref<engine::SceneObject> achievementContent;

protected:
    engine::SceneObject* page() const override { return achievementContent.Get(); }
    Module::RedPoint::Targets Targets() const override;
};

}  // namespace Game
