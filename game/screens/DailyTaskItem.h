#pragma once
// DailyTaskItem: one row of the daily-task page, a pooled button showing one task: name,
// description, reward, progress slider and the look of the task's state. Only a claimable task
// can be pressed; the press asks plain or doubled (through the double-reward advertisement)
// and the row stays unpressable until that claim has ended.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIBtnBase.h"
#include "game/progression/DailyTask.h"

namespace Game {

class DailyTaskItem final : public Module::UIBtnBase {
public:
    static constexpr const char* PartName = "DailyTaskItem";
    // The doubled claim's icon in the question.
    static constexpr const char* AdsIcon = "GameUI_guanggao";
    static constexpr float ActiveTargetAlpha = 224.0f / 255.0f;
    static constexpr float RewardedTargetAlpha = 0.5f;

    engine::Ref<engine::Image> taskIcon;
    engine::Ref<engine::Image> taskRewardIcon;
    engine::Ref<engine::Text> taskName;
    engine::Ref<engine::Text> taskDes;
    engine::Ref<engine::Text> taskRewardCount;
    engine::Ref<engine::Text> taskProcess;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::SceneObject> kelingqu;
    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> completeSprite;
    engine::Color completeColor = engine::Color::white();
    engine::Color unRewardColor = engine::Color::white();
    engine::Color unCompleteColor = engine::Color::white();
    // The shown task.
    DailyTask* task = nullptr;

    // Shows the task; `callback` runs once, when the task icon has been loaded.
    void SetItem(DailyTask* value, std::function<void()> callback);
    // The look of the task's current state.
    void StationChanged();
    // A state notification: applied when it is about this row's task.
    void OnDailyTaskStation(DailyTask* value, Module::TaskStation state);
    // Drops the row's subscriptions and its task, then returns to the pool.
    void ReturnToPool() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DefaultListener() override;

private:
    void Listen();
    void Claim(float count);

    Module::Subscription m_station;
    Module::Subscription m_pending;
    Module::Subscription m_question;
    // A press is being answered (question shown or claim running).
    bool m_claiming = false;
    // Counts the fills, so an icon of an earlier task is dropped.
    int32_t m_fill = 0;
};

}  // namespace Game
