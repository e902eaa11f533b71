#pragma once
// One talent of a level run, as far as the player's numbers read it: the attribute numbers it
// adds, and the growth it gives one hit of the player (none in the base).
#include "framework/actor/GameAttribute.h"

namespace Game {

class MonsterPart;
class Weapon;

class Gift {
public:
    virtual ~Gift() = default;

    // The talent's numbers (an attribute talent adds them to the player's set).
    Module::GameAttribute baseAttribute;

    // The growth this talent adds to one hit of `weapon` on `part` (null when the hit object is
    // not a monster part); all zeros in the base.
    virtual Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const {
        (void)weapon;
        (void)part;
        return {};
    }
};

}  // namespace Game
