#pragma once
// A task of an agent's tree: it reads the arguments of the tree it runs in and logs as its agent.
#include <cstdint>

#include "framework/actor/BehaviorArgs.h"
#include "framework/actor/ILogObject.h"

namespace Module {

class IAgentAction : public virtual ILogObject {
public:
    // Argument `index` of the running tree; null when that tree has no arguments or none there.
    virtual const BehaviorArg* GetArgs(int32_t index) const = 0;
};

}  // namespace Module
