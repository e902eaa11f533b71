#include "game/progression/TeachingKinds.h"

#include "game/progression/CrouchTeaching.h"
#include "game/progression/RotateTeaching.h"
#include "game/progression/RunTeaching.h"

namespace Game {

void RegisterTeachingKinds() {
    RotateTeaching::Register();
    CrouchTeaching::Register();
    RunTeaching::Register();
}

}  // namespace Game
