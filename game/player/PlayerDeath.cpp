// The player's burning, death and save entry.
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/ObjectKey.h"
#include "framework/data/LocalSave.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/Async.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

constexpr float kBurnTime = 5;
constexpr float kBurnInterval = 0.1f;
constexpr int32_t kBurnHurtKind = 3;
constexpr float kDeathHold = 1.4f;

// A float in the invariant general form: '.', at most 7 significant digits.
std::string FloatText(float v) { return Module::NumberFormat::FormatFloating(v, true, "").value_or("0"); }

engine::Routine DeathAnimationRoutine(engine::Ref<Player> self, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(kDeathHold, owner);
    Player* player = self.Get();
    if (!player) co_return;
    Weapon* weapon = player->currentWeapon.Get();
    player->cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
    Module::UIController::Instance().SetCanPhysiceback(true);
    player->WaitAlive();
}

}  // namespace

void Player::AddFireBuff(Module::Damage damage) {
    (void)damage;
    fireDamage = Module::Damage::GetPlayerDamage({Module::DamageInfo::None, 1}, {}, Module::WeaponType{});
    if (!fireBuffClock) {
        fireBuffClock = Module::Clock::Create(kBurnTime);
        fireBuffClock->SetAutoKill(false);
        // The burn stands still while the game is paused, so no pause window burns the player.
        fireBuffClock->SetIgnorePause(false);
        fireBuffClock->SetInterval(kBurnInterval);
        fireBuffClock->onInterval.Add([self = engine::Ref<Player>(this)](int32_t) {
            if (Player* p = self.Get()) p->FireTick();
        });
    }
    if (fireBuffClock->isActive()) return;
    fireBuffClock->Restart();
    FireTick();
}

void Player::FireTick() { OnHurt(nullptr, fireDamage, kBurnHurtKind, 0, false); }

void Player::OnPlayerDeath(Module::ITarget* target, bool canExc) {
    ChangeStrength(playerAtt.strength);
    Module::AudioPlay::StopPlayBGM();
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::PlayerDead, "", true);
    Module::EventCenter::Dispatch(EventKey::OnPlayerDeath);
    if (hooks().saveRun) {
        hooks().saveRun();
    } else if (BattleController::HasInstance()) {
        BattleController::Instance().Save(SaveFlag::None);
    }
    inTimeline = true;
    if (auto* monster = dynamic_cast<Monster*>(target); monster && !canExc) {
        PlayerDeathTimeline(monster);
    } else {
        DeathAnimation();
    }
}

void Player::PlayerDeathTimeline(Monster* monster) {
    // No kill cut-scene system exists yet: every monster has none, so the plain death plays.
    (void)monster;
    DeathAnimation();
}

void Player::DeathAnimation() {
    Module::UIController::Instance().SetCanPhysiceback(false);
    Module::AudioPlay::PlayOneShot(DeathAudio, transform()->position());
    AddStation(S::Death);
    TurnHeadToRest();
    if (Weapon* weapon = currentWeapon.Get()) weapon->TakeBack();
    if (engine::Animator* body = timelineAnim.Get()) {
        body->gameObject()->SetActive(true);
        body->CrossFadeInFixedTime("Death", 0.1f);
    }
    cameraFllowTrans = timelineCamTrans;
    DeathAnimationRoutine(engine::Ref<Player>(this), Module::ObjectKey(gameObject()));
}

std::string Player::GetWriteDate() {
    std::string text = FloatText(hp);
    for (const std::string& field : {FloatText(energy), FloatText(strength), std::to_string(hurtCount), FloatText(hurtDamage),
                                     FloatText(expendEnergy), std::to_string(skillGiftCount)})
        text += "|" + field;
    return text;
}

void Player::Save() { Module::LocalSave::Write(*this); }

void Player::ReadSave(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    using Module::ExtendUtil;
    float* const floats[] = {&hp, &energy, &strength, nullptr, &hurtDamage, &expendEnergy, nullptr};
    int32_t* const ints[] = {nullptr, nullptr, nullptr, &hurtCount, nullptr, nullptr, &skillGiftCount};
    for (size_t i = 0; i < fields.size() && i < 7; ++i) {
        if (floats[i]) *floats[i] = ExtendUtil::TryParseFloat(fields[i]).value_or(0.0f);
        if (ints[i]) *ints[i] = ExtendUtil::TryParseInt(fields[i]).value_or(0);
    }
}

}  // namespace Game
