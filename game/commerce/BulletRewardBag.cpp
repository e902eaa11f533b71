#include "game/commerce/BulletRewardBag.h"

#include "framework/core/GameDebug.h"
#include "game/level/BagItem.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/PropEntity.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponGloves.h"

namespace Game {
namespace {

bool IsAmmunition(const PropEntity* entity) { return dynamic_cast<const BulletEntity*>(entity) != nullptr; }

}  // namespace

bool BulletRewardBag::OwnedWeaponsRuleOut() {
    const GameWeaponManager* manager = GameWeaponManager::Current();
    if (!manager) return true;
    const auto& owned = manager->ownWeapon;
    // 3. None owned, or only the talent gloves.
    if (owned.empty() || (owned.size() == 1 && dynamic_cast<const WeaponGloves*>(owned[0].Get()))) return true;
    // 4. Rounds loaded or kept for any owned weapon.
    for (const engine::Ref<Weapon>& ref : owned) {
        Weapon* weapon = ref.Get();
        if (!weapon) continue;
        if (weapon->bulletCount > 0) return true;
        if (const BulletEntity* bullet = weapon->bullet(); bullet && bullet->bagCount() > 0) return true;
    }
    return false;
}

void BulletRewardBag::TryTrigger() {
    // 1. The gate prop; a configuration without it does not rule the offer out (logged once).
    if (PropEntity* gate = PropEntity::GetEntity(GateProp)) {
        if (gate->stationCode() != 0) return;
    } else {
        static bool logged = false;
        if (!logged) Module::GameDebug::LogErrorFormat("BulletRewardBag: no prop {0} in the configuration", GateProp);
        logged = true;
    }
    // 2. Ammunition in the bag.
    if (const BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>())
        for (const auto& item : bag->bagList)
            if (item && IsAmmunition(item->entity) && item->count > 0) return;
    // 3. and 4. The owned weapons: none owned rules the offer out.
    if (OwnedWeaponsRuleOut()) return;
    Trigger();
}

}  // namespace Game
