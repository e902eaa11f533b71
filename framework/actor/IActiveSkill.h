#pragma once
// A skill the owner releases.
#include <cstdint>

#include "framework/actor/ISkill.h"

namespace Module {

class IActiveSkill : public virtual ISkill {
public:
    // A value for the owner's choice (the toolkit does not read it).
    virtual int32_t weight() const = 0;
};

}  // namespace Module
