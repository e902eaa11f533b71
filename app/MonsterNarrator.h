#pragma once
// The run narration of the monsters, one line each: a projectile and what it hit, a boss's answer
// to a stagger, a weapon dropped by a broken arm, a fleeing monster starting to flee, a cat grabbed.
#include "framework/core/Delegate.h"

namespace tomb {

class MonsterNarrator {
public:
    MonsterNarrator();

private:
    Module::Subscription m_hits;
    Module::Subscription m_staggers;
    Module::Subscription m_drops;
    Module::Subscription m_escapes;
    Module::Subscription m_grabs;
};

}  // namespace tomb
