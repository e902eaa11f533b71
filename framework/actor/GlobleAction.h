#pragma once
// The framework's global button-click hook. Nothing in the system raises it or listens to it.
#include "framework/core/Delegate.h"

namespace Module {

class IButtonConfig;

class GlobleAction {
public:
    // A button was clicked (with its settings).
    static Delegate<IButtonConfig*>& onButtonClick() {
        static Delegate<IButtonConfig*> hook;
        return hook;
    }
};

}  // namespace Module
