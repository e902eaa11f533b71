#pragma once
// An owner that reports changes of its state flags.
#include "framework/core/Delegate.h"

namespace Module {

class ISwitchEventObject {
public:
    virtual ~ISwitchEventObject() = default;
    // Raised by the owner when its state flags change.
    virtual Delegate<>& onSwitchStation() = 0;
};

}  // namespace Module
