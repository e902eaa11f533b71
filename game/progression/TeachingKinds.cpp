/*
 * Calls the Register function of each tutorial class, which has to happen before
 * TeachingManager::Init because Init skips names without a factory.
 */
#include "game/progression/TeachingKinds.h"

#include "game/progression/AssTeaching.h"
#include "game/progression/CrouchTeaching.h"
#include "game/progression/GiftTeaching.h"
#include "game/progression/MeleeAttackTeaching.h"
#include "game/progression/RotateTeaching.h"
#include "game/progression/RunTeaching.h"
#include "game/progression/TipTeaching.h"
#include "game/progression/WeakTeaching.h"
#include "game/progression/WeaponChangeTeaching.h"
#include "game/progression/WeaponFireTeaching.h"
#include "game/progression/WeaponUpgradeTeaching.h"

namespace Game {

// The order of these calls does not decide the order of creation, which Init takes from its own
// fixed list. A new kind needs a call here and its name in that list.
void RegisterTeachingKinds() {
    RotateTeaching::Register();
    CrouchTeaching::Register();
    RunTeaching::Register();
    WeaponFireTeaching::Register();
    WeaponChangeTeaching::Register();
    WeakTeaching::Register();
    MeleeAttackTeaching::Register();
    AssTeaching::Register();
    GiftTeaching::Register();
    TipTeaching::Register();
    WeaponUpgradeTeaching::Register();
}

}  // namespace Game
