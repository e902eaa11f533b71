#include "game/commerce/BulletRewardBag.h"

#include "framework/core/GameDebug.h"
#include "game/level/BagItem.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/PropEntity.h"

namespace Game {
namespace {

// The registry class name of ammunition entities.
constexpr std::string_view kAmmunitionClass = "BulletEntity";

bool IsAmmunition(const PropEntity* entity) { return entity && entity->dbData && entity->dbData->field == kAmmunitionClass; }

}  // namespace

bool BulletRewardBag::OwnedWeaponsRuleOut() {
    // The player's weapon manager is not part of the game yet: no weapon is owned.
    return true;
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
