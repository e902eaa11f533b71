#include "game/progression/TeachingKinds.h"

#include "game/progression/CrouchTeaching.h"
#include "game/progression/GiftTeaching.h"
#include "game/progression/RotateTeaching.h"
#include "game/progression/RunTeaching.h"
#include "game/progression/TipTeaching.h"
#include "game/progression/WeaponUpgradeTeaching.h"

namespace Game {

void RegisterTeachingKinds() {
    RotateTeaching::Register();
    CrouchTeaching::Register();
    RunTeaching::Register();
    GiftTeaching::Register();
    TipTeaching::Register();
    WeaponUpgradeTeaching::Register();
}

}  // namespace Game
