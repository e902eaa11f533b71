#pragma once
// Cat: the hidden cat of a level. Its kind fills the class; the progression counters hear it.
#include "framework/core/Delegate.h"

namespace Game {

class Cat {
public:
    // Raised after the player grabs a cat and its reward is granted.
    static Module::Delegate<>& onGrab() {
        static Module::Delegate<> event;
        return event;
    }
};

}  // namespace Game
