/*
 * Turns player events into screen feedback. Start subscribes to hurt, health and state changes;
 * hurt picks an entry of effectCongfigs by type, and health switches the overlay. The crouch flag
 * set by the state handlers gates a check of the monsters in Update, whose result goes to
 * SneakChange, the one place that starts the vignette fade.
 */
#include "game/screens/GameUIHurtEffect.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/events/EventCenter.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIEffect.h"

namespace Game {

void GameUIHurtEffect::Start() {
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::OnPlayerHurt, [this](int32_t type) { OnPlayerHurt(type); }));
    for (const EffectCongfig& config : effectCongfigs) Module::ObjectPool::Cache(config.effectPath, 1);
    if (Player* p = Player::player()) {
        m_subscriptions.push_back(p->onHpChange.Subscribe([this](float c) { OnPlayerHpChange(c); }));
        // The handler ignores its argument and reads the player's health itself, so this call just
        // sets the overlay for the health at the start.
        OnPlayerHpChange(0);
        m_subscriptions.push_back(p->onAddStation.Subscribe([this](PlayerStation s) { OnPlayerAddStation(s); }));
        m_subscriptions.push_back(p->onRemoveStation.Subscribe([this](PlayerStation s) { OnPlayerRemoveStation(s); }));
    }
}

void GameUIHurtEffect::OnDestroy() {
    m_subscriptions.clear();
    crouchEffectTweener.Kill(false);
    engine::Tweens::KillByTarget(gameObject()->Id());
}

void GameUIHurtEffect::OnPlayerHpChange(float) {
    Player* p = Player::player();
    engine::SceneObject* overlay = hpLowEffect.Get();
    if (!p || !overlay) return;
    // With maxHp 100 the limit is about 33: hp 32 turns the overlay on, hp 34 turns it off. The
    // next check lets only a real switch reach onShown, not every health change.
    const bool low = p->hp < p->maxHp * LowHealthShare;
    if (overlay->activeSelf() == low) return;
    overlay->SetActive(low);
    GameUI::onShown()(low ? "low health on" : "low health off");
}

void GameUIHurtEffect::OnPlayerHurt(int32_t type) {
    const auto found = std::find_if(effectCongfigs.begin(), effectCongfigs.end(), [type](const EffectCongfig& c) { return c.type == type; });
    if (found == effectCongfigs.end()) return;
    const size_t index = static_cast<size_t>(found - effectCongfigs.begin());
    // A continuous effect that is already loaded is reused, and Show refills its time. The first
    // hit of its type, and every hit of a single type, goes on to the load below.
    if (found->isContinue && found->effect.Get()) {
        found->effect->Show();
        return;
    }
    const bool keep = found->isContinue;
    // The callback takes the index and a copy of the flag, not the iterator, which a change to the
    // vector could invalidate before the load ends.
    Module::AssetLoad::LoadGameObject<GameUIEffect>(found->effectPath, transform(),
        [self = engine::Ref<GameUIHurtEffect>(this), index, keep](GameUIEffect* effect) {
            GameUIHurtEffect* owner = self.Get();
            if (!effect || !owner) return;
            effect->transform()->SetLocalScale(engine::Vector3::one());
            if (keep) {
                if (index < owner->effectCongfigs.size()) owner->effectCongfigs[index].effect = engine::Ref<GameUIEffect>(effect);
            } else if (engine::RectTransform* rect = engine::RectTransform::Of(effect->gameObject())) {
                rect->SetAnchoredPosition(engine::Random::insideUnitCircle() * SingleSpread);
            }
            effect->Show();
        });
}

void GameUIHurtEffect::OnPlayerAddStation(PlayerStation station) {
    if (station == PlayerStation::Crouch) {
        hasCrouch = true;
    } else if (station == PlayerStation::Death) {
        for (const EffectCongfig& config : effectCongfigs)
            if (config.isContinue && config.effect.Get()) config.effect->gameObject()->SetActive(false);
    }
}

void GameUIHurtEffect::OnPlayerRemoveStation(PlayerStation station) {
    if (station != PlayerStation::Crouch) return;
    hasCrouch = false;
    // Update stops checking once the flag is down, so the fade-out has to start here.
    SneakChange(false);
}

void GameUIHurtEffect::Update() {
    if (!hasCrouch) return;
    MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    if (!monsters) return;
    // Monsters that no longer exist count as calm, and so does an empty list; one living monster
    // outside Normal is enough to fade the vignette out.
    const bool calm = std::all_of(monsters->exitMonster.begin(), monsters->exitMonster.end(), [](const engine::Ref<Monster>& m) {
        return !m.Get() || m->fightState() == FightState::Normal;
    });
    SneakChange(calm);
}

void GameUIHurtEffect::SneakChange(bool show) {
    // Update calls this every frame while crouched; without this return the fade would restart
    // each time.
    if (showSneakEffect == show) return;
    showSneakEffect = show;
    crouchEffectTweener.Kill(false);
    engine::Image* image = crouchEffectImage.Get();
    if (!image) return;
    // The fade starts from the current alpha, so a reversal halfway does not jump. Its lambdas
    // hold a bare image pointer, which is why OnDestroy kills the tween.
    crouchEffectTweener = engine::Tweens::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, show ? 1.0f : 0.0f,
                                             SneakFadeSeconds)
                              .SetIgnoreTimeScale(true)
                              .SetTarget(gameObject());
}

}  // namespace Game
