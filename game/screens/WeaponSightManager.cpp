/*
 * Switches between the hip crosshair and the current weapon's own sight, and shows hit and kill
 * markers. Player station events drive the sights: ChangeWeapon picks the sight, then ShowSight
 * and HideSight swap it with the hip one. Monster hits drive the markers, which share a single
 * clock that hides them all when it runs out.
 */
#include "game/screens/WeaponSightManager.h"

#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/screens/WeaponSight.h"

namespace Game {
namespace {

using S = PlayerStation;

bool Showing(const engine::SceneObject* o) { return o && o->activeSelf(); }

void Hide(engine::SceneObject* o) {
    if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace

// A config matches when its mask holds all bits of the type, and the first match wins: mask 6
// serves types 2 and 4 but not 1.
WeaponSight* WeaponSightManager::SightFor(Module::WeaponType type) const {
    const auto bits = static_cast<int32_t>(type);
    for (const WeaponSightConfig& c : weaponSightConfigs)
        if ((static_cast<int32_t>(c.weaponType) & bits) == bits) return c.sight.Get();
    return nullptr;
}

void WeaponSightManager::Awake() {
    Player* p = Player::player();
    // Runs even without a player, so that the hip sight is hidden when there is no weapon.
    ChangeWeapon(p ? p->currentWeapon.Get() : nullptr);
    if (!p) return;
    m_subscriptions.push_back(p->onAddStation.Subscribe([this](PlayerStation s) { OnPlayerAddStation(s); }));
    m_subscriptions.push_back(p->onRemoveStation.Subscribe([this](PlayerStation s) { OnPlayerRemoveStation(s); }));
}

void WeaponSightManager::Start() {
    clock = Module::Clock::Create(MarkerSeconds);
    // Markers time out in real time, even while the game is slowed or paused.
    clock->SetIgnoreTimescale(true);
    clock->SetIgnorePause(true);
    clock->onComplete.Add([this] { Clock_onComplete(); });
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::HitMonster, [this](bool survives, MonsterPart* part) { OnHitMonster(survives, part); }));
}

void WeaponSightManager::OnDestroy() {
    // The handlers capture a raw `this` and must be gone before the object is.
    m_subscriptions.clear();
    if (clock) clock->Stop();
}

// The hip sight shows only for a weapon that has a sight of its own, and not while aiming. The
// previous weapon's sight is not hidden here; OnPlayerAddStation does that when the change begins,
// while currentWeaponSight still points to it.
void WeaponSightManager::ChangeWeapon(Weapon* weapon) {
    WeaponSight* sight = weapon ? SightFor(weapon->weaponType) : nullptr;
    if (sight) sight->SetWeapon(weapon);
    currentWeaponSight = engine::Ref<WeaponSight>(sight);
    WeaponSight* hip = normalSight.Get();
    if (!hip) return;
    const Player* p = Player::player();
    if (!sight || (p && p->isAim)) {
        hip->HideSight();
    } else {
        hip->ShowSight();
    }
}

void WeaponSightManager::ShowSight() {
    WeaponSight* sight = currentWeaponSight.Get();
    if (!sight) return;
    sight->ShowSight();
    if (WeaponSight* hip = normalSight.Get()) hip->HideSight();
}

void WeaponSightManager::HideSight() {
    WeaponSight* sight = currentWeaponSight.Get();
    // Without a weapon sight the hip sight stays as ChangeWeapon left it.
    if (!sight) return;
    sight->HideSight();
    if (WeaponSight* hip = normalSight.Get()) hip->ShowSight();
}

void WeaponSightManager::OnPlayerAddStation(PlayerStation station) {
    if (station == S::WeaponChanging) HideSight();
    if (station == S::Aim) ShowSight();
}

void WeaponSightManager::OnPlayerRemoveStation(PlayerStation station) {
    Player* p = Player::player();
    const bool aiming = p && p->ContainStation(S::Aim);
    if (station == S::WeaponChanging) {
        // The new sight must be chosen first, since ShowSight acts on currentWeaponSight.
        ChangeWeapon(p ? p->currentWeapon.Get() : nullptr);
        if (aiming) ShowSight();
    } else if (station == S::Aim) {
        HideSight();
    } else if (station == S::Reloading && aiming) {
        ShowSight();
    }
}

void WeaponSightManager::Mark(engine::SceneObject* marker) {
    // A marker already visible does not restart the clock, so repeated hits of one kind do not
    // extend it.
    if (!marker || marker->activeSelf()) return;
    marker->SetActive(true);
    if (clock) clock->Restart();
}

void WeaponSightManager::OnHitMonster(bool survives, MonsterPart* part) {
    const bool head = part && part->partType() == MonsterPartType::Head;
    if (survives) {
        // A body hit while the head marker is up keeps the head marker instead of replacing it
        // with the plain one.
        if (head || Showing(headHitEffect.Get())) {
            Hide(hiteffect.Get());
            Mark(headHitEffect.Get());
        } else {
            Mark(hiteffect.Get());
        }
        return;
    }
    // A kill clears both hit markers first, so that they do not overlap the kill marker.
    Hide(hiteffect.Get());
    Hide(headHitEffect.Get());
    if (head && !Showing(headKillEffect.Get())) {
        Mark(headKillEffect.Get());
    } else {
        Mark(killffect.Get());
    }
}

void WeaponSightManager::Clock_onComplete() {
    for (auto* marker : {&hiteffect, &killffect, &headHitEffect, &headKillEffect}) Hide(marker->Get());
}

}  // namespace Game
