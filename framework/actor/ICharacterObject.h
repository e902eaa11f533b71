#pragma once
// The owner of a CharacterMoveCtrl: an agent with a character mover, movement values, a body
// and station-change events.
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "framework/actor/IAgentObject.h"
#include "framework/actor/IMoveObject.h"
#include "framework/actor/ISwitchEventObject.h"
#include "framework/actor/ITarget.h"

namespace Module {

class ICharacterObject : public virtual IAgentObject,
                         public virtual IMoveObject,
                         public virtual ITarget,
                         public virtual ISwitchEventObject {
public:
    // The owner's character mover (none once it is gone).
    virtual engine::Ref<engine::CharacterController> character() const = 0;
};

}  // namespace Module
