#pragma once
// GameUIPlayerState: the HUD's health, energy and stamina bars and the row of alert eyes. The
// bars grow with the player's maxima over the base attributes; a loss snaps its bar and flashes
// a pooled chunk over the part lost, a gain fills over 1 s of real time; changes that arrive
// while the panel is hidden are replayed (the last one per bar) when it refreshes. The eyes show
// the highest alert of the live monsters (0 calm, 1 alert, 2 fight).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/core/Delegate.h"
#include "game/monsters/MonsterStation.h"

namespace Game {

class Player;

class GameUIPlayerState : public engine::Behaviour {
public:
    static constexpr float GainSeconds = 1.0f;

    std::vector<engine::Ref<engine::SceneObject>> eyes;
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<engine::Image> hpGrayFill;
    engine::Vector2 hpNormalSize;
    engine::Ref<engine::RectTransform> hpRectTrans;
    engine::Ref<engine::Slider> energySlider;
    engine::Vector2 energyNormalSize;
    engine::Ref<engine::RectTransform> energyRectTrans;
    engine::Ref<engine::Slider> strengthSlider;
    engine::Vector2 strengthNormalSize;
    engine::Ref<engine::RectTransform> strengthRectTrans;
    int32_t monsterState = 0;
    std::string hpDownEffectPath = "UI/GameUI/HpDownEffect";
    std::string energyDownEffectPath = "UI/GameUI/EnergyDownEffect";
    engine::Tween hpTweener;
    float hpChangeValue = 0;
    engine::Tween energyTweener;
    float energyChangeValue = 0;

    // Resizes the bars to the maxima and replays a stale bar's last change.
    void Refesh();
    void OnPlayerHpChange(float change);
    void OnPlayerEnergyChange(float change);
    void OnPlayerStrengthChange(float change);

    // A bar's width for its layout width, maximum and base (a base of 0 keeps the layout width).
    static float BarWidth(float normalWidth, float max, float base);
    // The alert level of the items' fight states (stateOf gives one, or none to skip the item):
    // 2 at the first Fight (the scan ends there), else 1 with any Alert, else 0.
    template <class Range, class StateOf>
    static int32_t AlertLevel(const Range& items, StateOf stateOf);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Bar;
    void Change(Bar bar, float change);
    void UpdateEyes();

    std::vector<Module::Subscription> m_subscriptions;
};

template <class Range, class StateOf>
int32_t GameUIPlayerState::AlertLevel(const Range& items, StateOf stateOf) {
    int32_t level = 0;
    for (const auto& item : items) {
        const std::optional<FightState> state = stateOf(item);
        if (state == FightState::Fight) return 2;
        if (state == FightState::Alert) level = 1;
    }
    return level;
}

}  // namespace Game
