#pragma once
// Something the eyes can see: registered with AgentSee while its component is enabled.
#include "framework/actor/ITarget.h"
#include "framework/core/Delegate.h"

namespace Module {

class ISensorTarget : public virtual ITarget {
public:
    // The target can be sensed now.
    virtual bool isSenserable() const = 0;
    // Raised with the target itself when it is disabled, before it leaves the shared list.
    virtual Delegate<ISensorTarget*>& onDisable() = 0;
};

}  // namespace Module
