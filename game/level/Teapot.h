#pragma once
// Teapot: the breakable jar prop. Its kind fills the class; the progression counters hear it.
#include "framework/core/Delegate.h"

namespace Game {

class Teapot {
public:
    // Raised when a jar is smashed.
    static Module::Delegate<>& onBeat() {
        static Module::Delegate<> event;
        return event;
    }
};

}  // namespace Game
