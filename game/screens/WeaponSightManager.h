#pragma once
// WeaponSightManager: picks the crosshair of the current weapon (the first entry whose kinds hold
// every flag of the weapon's type), keeps the hip crosshair for weapons that have a sight when
// not aiming, and flashes the hit and kill markers for 0.3 s of real time.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/actor/WeaponType.h"
#include "framework/core/Delegate.h"
#include "framework/time/Clock.h"
#include "game/player/PlayerStation.h"

namespace Game {

class MonsterPart;
class Weapon;
class WeaponSight;

class WeaponSightManager : public engine::Behaviour {
public:
    static constexpr float MarkerSeconds = 0.3f;

    struct WeaponSightConfig {
        Module::WeaponType weaponType = Module::WeaponType::Empty;
        engine::Ref<WeaponSight> sight;
    };

    engine::Ref<WeaponSight> normalSight;
    engine::Ref<engine::SceneObject> hiteffect, killffect, headHitEffect, headKillEffect;
    std::vector<WeaponSightConfig> weaponSightConfigs;
    engine::Ref<WeaponSight> currentWeaponSight;
    std::shared_ptr<Module::Clock> clock;

    // The sight for a weapon type: the first entry holding every flag of it; none without.
    WeaponSight* SightFor(Module::WeaponType type) const;
    void ChangeWeapon(Weapon* weapon);
    void ShowSight();
    void HideSight();
    void OnPlayerAddStation(PlayerStation station);
    void OnPlayerRemoveStation(PlayerStation station);
    void OnHitMonster(bool survives, MonsterPart* part);
    void Clock_onComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shows the marker unless it is showing; a newly shown marker restarts the clock.
    void Mark(engine::SceneObject* marker);
    std::vector<Module::Subscription> m_subscriptions;
};

}  // namespace Game
