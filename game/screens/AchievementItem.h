#pragma once
// AchievementItem: one row of the achievement page, a pooled button showing one achievement:
// icon, title, progress text, the current stage's first reward and the state's look. A press on
// a claimable stage claims it once and shows the reward popup when the claim paid.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIBtnBase.h"
#include "game/progression/Achievement.h"

namespace Game {

class AchievementItem final : public Module::UIBtnBase {
public:
    static constexpr const char* PartName = "AchieveItem";
    static constexpr float CanRewardAlpha = 0.34f;

    engine::Ref<engine::Image> achIcon;
    engine::Ref<engine::Text> achTitle;
    engine::Ref<engine::Text> achDes;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Text> rewardCount;
    engine::Ref<engine::SceneObject> complete;
    engine::Ref<engine::SceneObject> completeEffect;
    engine::Ref<engine::Image> statusImage;
    std::shared_ptr<engine::Sprite> normal;
    std::shared_ptr<engine::Sprite> canReward;
    std::shared_ptr<engine::Sprite> rewarded;
    // The shown achievement.
    Achievement* achievement = nullptr;

    // Shows the achievement; `callback` runs once, when its icon has been loaded.
    void SetItem(Achievement* value, std::function<void()> callback);
    // The state's look of the stage (the current one).
    void OnChangeReward(AchievementReward* stage);
    // The progress text follows the counter.
    void OnChangeCount();
    // The icon of the first reward: the skin icon for a weapon skin, else the reward icon (the
    // other's parent hidden).
    engine::Image* rewardIconFinal();
    void SetRewardIconActive(bool active);
    // Drops the row's subscription and its achievement, then returns to the pool.
    void ReturnToPool() override;

protected:
    void DefaultListener() override;

private:
    Module::Subscription m_count;
    int32_t m_fill = 0;
};

}  // namespace Game
