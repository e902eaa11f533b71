#pragma once
// An agent that attacks a target.
#include "framework/actor/ITarget.h"

namespace Module {

class IAssailant {
public:
    virtual ~IAssailant() = default;
    // Turns to the target tar (null: none); true when the target was taken.
    virtual bool SwitchTarget(ITarget* tar) = 0;
};

}  // namespace Module
