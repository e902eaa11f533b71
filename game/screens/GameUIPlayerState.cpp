/*
 * Measures the bars once in Awake, then keeps them in step with the player through change events.
 * The handlers read the player's current values, so an event's amount only decides between loss
 * and gain and sizes the chunk. Health and energy share Change, fed with a Bar that points at
 * their own tween and stored amount, while strength is simply set. Refesh scales from the sizes
 * Awake stored, so Awake has to run first. Update works apart from all this and polls the monsters
 * each frame to pick one eye.
 */
#include "game/screens/GameUIPlayerState.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "framework/assets/AssetLoad.h"
#include "game/level/BattleController.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/HpDownEffect.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// A maximum of 0 or less yields 0 instead of a division; 30 of 120 gives 0.25.
float Fraction(float value, float max) { return max > 0 ? value / max : 0.0f; }
float HpFraction(const Player& p) { return Fraction(p.hp, p.maxHp); }
float EnergyFraction(const Player& p) { return Fraction(p.energy, p.playerAtt.energy); }
float StrengthFraction(const Player& p) { return Fraction(p.strength, p.playerAtt.strength); }

void SetWidth(engine::RectTransform* rect, engine::Vector2 normalSize, float width) {
    if (rect) rect->SetSizeDelta({width, normalSize.y});
}

engine::RectTransform* RectOf(const engine::Ref<engine::Slider>& slider) {
    return slider.Get() ? engine::RectTransform::Of(slider->gameObject()) : nullptr;
}

}  // namespace

// What differs between the health and the energy bar.
struct GameUIPlayerState::Bar {
    engine::Slider* slider;
    engine::Tween* tween;
    float* hiddenChange;
    const std::string* chunkPath;
    engine::RectTransform* rect;
    engine::Image* grayFill;
    float fraction;
    float max;
    bool chunkCentred;  // the chunk's x adds half its width
};

// The result equals normalWidth * max / base: a 200 wide bar with base 100 and maximum 150 becomes
// 200 * 1.5 = 300.
float GameUIPlayerState::BarWidth(float normalWidth, float max, float base) {
    if (!(base != 0)) return normalWidth;
    return normalWidth * (1 + (max - base) / base);
}

void GameUIPlayerState::Awake() {
    Player* p = Player::player();
    hpRectTrans = engine::Ref<engine::RectTransform>(RectOf(hpSlider));
    energyRectTrans = engine::Ref<engine::RectTransform>(RectOf(energySlider));
    strengthRectTrans = engine::Ref<engine::RectTransform>(RectOf(strengthSlider));
    // These sizes are taken before Refesh changes a width. Refesh starts from them each time, so
    // repeated calls do not add up.
    if (engine::RectTransform* r = hpRectTrans.Get()) hpNormalSize = r->rect().size();
    if (engine::RectTransform* r = energyRectTrans.Get()) energyNormalSize = r->rect().size();
    if (engine::RectTransform* r = strengthRectTrans.Get()) strengthNormalSize = r->rect().size();
    if (!p) return;
    if (engine::Slider* s = hpSlider.Get()) s->SetValueWithoutNotify(HpFraction(*p));
    if (engine::Image* gray = hpGrayFill.Get()) gray->fillAmount = HpFraction(*p);
    if (engine::Slider* s = energySlider.Get()) s->SetValueWithoutNotify(EnergyFraction(*p));
    m_subscriptions.push_back(p->onHpChange.Subscribe([this](float c) { OnPlayerHpChange(c); }));
    m_subscriptions.push_back(p->onEnerggrChange.Subscribe([this](float c) { OnPlayerEnergyChange(c); }));
    m_subscriptions.push_back(p->onStrengthChange.Subscribe([this](float c) { OnPlayerStrengthChange(c); }));
}

void GameUIPlayerState::OnEnable() { Refesh(); }

void GameUIPlayerState::OnDestroy() {
    // The handlers capture this object and can start tweens, so they go first and the tweens are
    // killed after them.
    m_subscriptions.clear();
    hpTweener.Kill(false);
    energyTweener.Kill(false);
}

void GameUIPlayerState::Refesh() {
    Player* p = Player::player();
    if (!p) return;
    // The width is set before the replay below, because Change measures the rect to size and place
    // the chunk.
    SetWidth(hpRectTrans.Get(), hpNormalSize, BarWidth(hpNormalSize.x, p->maxHp, p->playerBaseAtt.hp));
    // The replay aims at the current fraction, so several missed changes still end at the right
    // value; the stored amount only picks loss or gain and sizes the chunk. A stored 0 counts as a
    // gain.
    if (engine::Slider* s = hpSlider.Get(); s && s->value() != HpFraction(*p)) OnPlayerHpChange(hpChangeValue);
    SetWidth(energyRectTrans.Get(), energyNormalSize, BarWidth(energyNormalSize.x, p->playerAtt.energy, p->playerBaseAtt.energy));
    if (engine::Slider* s = energySlider.Get(); s && s->value() != EnergyFraction(*p)) OnPlayerEnergyChange(energyChangeValue);
    SetWidth(strengthRectTrans.Get(), strengthNormalSize, BarWidth(strengthNormalSize.x, p->playerAtt.strength, p->playerBaseAtt.strength));
    if (engine::Slider* s = strengthSlider.Get()) s->SetValueWithoutNotify(StrengthFraction(*p));
}

void GameUIPlayerState::OnPlayerHpChange(float change) {
    Player* p = Player::player();
    if (!p) return;
    Change({hpSlider.Get(), &hpTweener, &hpChangeValue, &hpDownEffectPath, hpRectTrans.Get(), hpGrayFill.Get(), HpFraction(*p), p->maxHp, true},
           change);
}

void GameUIPlayerState::OnPlayerEnergyChange(float change) {
    Player* p = Player::player();
    if (!p) return;
    Change({energySlider.Get(), &energyTweener, &energyChangeValue, &energyDownEffectPath, energyRectTrans.Get(), nullptr, EnergyFraction(*p),
            p->playerAtt.energy, false},
           change);
}

// The amount is ignored: the bar jumps to the current fraction for gain and loss alike, so nothing
// has to be stored while hidden.
void GameUIPlayerState::OnPlayerStrengthChange(float) {
    Player* p = Player::player();
    if (engine::Slider* s = strengthSlider.Get(); s && p) s->SetValueWithoutNotify(StrengthFraction(*p));
}

void GameUIPlayerState::Change(Bar bar, float change) {
    if (!gameObject()->activeInHierarchy()) {
        *bar.hiddenChange = change;
        // Each hidden change overwrites the one before it; slider, gray fill and tween stay
        // untouched until Refesh.
        return;
    }
    engine::Slider* slider = bar.slider;
    if (!slider) return;
    // A fill still running would go on writing the slider and undo the value set below.
    bar.tween->Kill(false);
    // The gray fill jumps to the target at once, so during a gain it stands ahead of the slider.
    if (bar.grayFill) bar.grayFill->fillAmount = bar.fraction;
    if (change >= 0) {
        *bar.tween = engine::Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValueWithoutNotify(v); },
                                        bar.fraction, GainSeconds)
                         .SetIgnoreTimeScale(true)
                         .SetTarget(gameObject());
        return;
    }
    // Must precede the x below, which reads the slider to find where the remaining fill ends.
    slider->SetValueWithoutNotify(bar.fraction);
    engine::RectTransform* rect = bar.rect;
    if (!rect) return;
    const float width = rect->rect().width;
    // With width 300, maximum 150 and 90 left after losing 30, w is 300 * 30 / 150 = 60 and the
    // slider is at 0.6. The chunk then goes to x = 180, or 210 when centred.
    const float w = bar.max > 0 ? width * std::fabs(change) / bar.max : 0.0f;
    const float x = (bar.chunkCentred ? w * 0.5f : 0.0f) + width * slider->value();
    // The callback captures only the two numbers, so it does not depend on this object when the
    // load finishes. The chunk is placed before it is activated and played, and keeps its own y
    // and height.
    Module::AssetLoad::LoadGameObject<HpDownEffect>(*bar.chunkPath + ".prefab", rect->transform(), [w, x](HpDownEffect* chunk) {
        if (!chunk) return;
        if (engine::RectTransform* r = engine::RectTransform::Of(chunk->gameObject())) {
            r->SetAnchoredPosition({x, r->anchoredPosition().y});
            r->SetSizeDelta({w, r->sizeDelta().y});
        }
        chunk->gameObject()->SetActive(true);
        chunk->Play();
    });
}

void GameUIPlayerState::Update() { UpdateEyes(); }

void GameUIPlayerState::UpdateEyes() {
    MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    // Without a monster controller the eyes keep their last state.
    if (!monsters) return;
    monsterState = AlertLevel(monsters->exitMonster, [](const engine::Ref<Monster>& m) -> std::optional<FightState> {
        if (const Monster* monster = m.Get()) return monster->fightState();
        return std::nullopt;
    });
    for (size_t i = 0; i < eyes.size(); ++i) {
        engine::SceneObject* eye = eyes[i].Get();
        // The level is the index of the eye to show: level 2 lights eyes[2] and turns the others
        // off. SetActive is called only on a difference, since this runs every frame.
        const bool shown = static_cast<int32_t>(i) == monsterState;
        if (eye && eye->activeSelf() != shown) eye->SetActive(shown);
    }
}

}  // namespace Game
