#pragma once
// The owner of a NavMoveCtrl: an agent with a navigation agent, movement values, a body and
// station-change events.
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/actor/IAgentObject.h"
#include "framework/actor/IMoveObject.h"
#include "framework/actor/ISwitchEventObject.h"
#include "framework/actor/ITarget.h"

namespace Module {

class INavMoveObject : public virtual IAgentObject,
                       public virtual IMoveObject,
                       public virtual ITarget,
                       public virtual ISwitchEventObject {
public:
    // The owner's navigation agent (none once it is gone).
    virtual engine::Ref<engine::NavMeshAgent> navmesh() const = 0;
};

}  // namespace Module
