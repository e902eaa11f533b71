#pragma once
// GameUIHurtEffect: the HUD's full-screen feedback. Each hit the player takes shows the effect
// of its hurt type (a continuous one re-armed by every hit, or a single one at a random point
// within 400 of the centre); a low-health overlay stays on while health is under a third of the
// maximum; a vignette fades in while the player crouches with every monster calm.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/core/Delegate.h"
#include "game/player/PlayerStation.h"

namespace Game {

class GameUIEffect;

class GameUIHurtEffect : public engine::Behaviour {
public:
    static constexpr float LowHealthShare = 0.33f;
    static constexpr float SingleSpread = 400;
    static constexpr float SneakFadeSeconds = 0.5f;

    struct EffectCongfig {
        int32_t type = 0;
        bool isContinue = false;
        engine::Ref<GameUIEffect> effect;
        std::string effectPath;
    };

    engine::Ref<engine::SceneObject> hpLowEffect;
    engine::Ref<engine::Image> crouchEffectImage;
    engine::Tween crouchEffectTweener;
    std::vector<EffectCongfig> effectCongfigs;
    bool hasCrouch = false;
    bool showSneakEffect = false;

    void OnPlayerHurt(int32_t type);
    void OnPlayerHpChange(float change);
    void OnPlayerAddStation(PlayerStation station);
    void OnPlayerRemoveStation(PlayerStation station);
    void SneakChange(bool show);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Module::Subscription> m_subscriptions;
};

}  // namespace Game
