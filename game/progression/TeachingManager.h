#pragma once
// The tutorial registry as the screens ask it: has a tutorial started, has it been completed.
// A tutorial that is not registered answers true to both, so the controls it gates show as for a
// player who has gone through it. No tutorial registers yet, so every answer is true.
#include <cstdint>

namespace Game {

enum class TeachingName : int32_t {
    MoveTeaching = 0,
    GiftTeaching = 1,
    MeleeAttack = 2,
    CrouchTeaching = 3,
    TipTeaching = 4,
    RunTeaching = 5,
    WeaponFire = 6,
    AssTeaching = 7,
    WeaponUpgrade = 8,
    WeaponChange = 9,
    StrengthTeaching = 10,
};

class TeachingManager {
public:
    static bool CompleteTeaching(TeachingName) { return true; }
    static bool TeachingIsStart(TeachingName) { return true; }
};

}  // namespace Game
