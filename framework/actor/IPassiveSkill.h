#pragma once
// A skill that is triggered rather than released.
#include "framework/actor/ISkill.h"

namespace Module {

class IPassiveSkill : public virtual ISkill {};

}  // namespace Module
