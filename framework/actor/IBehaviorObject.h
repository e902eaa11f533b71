#pragma once
// The owner of a BehaviorCtrl: an agent with a tree runner on its scene object, its trees by
// name and the tree to run for each form or level. The owner is a component of the runner's
// object, so the tasks of its trees find it there.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/behaviour/BehaviorTree.h"
#include "framework/actor/BehaviorOption.h"
#include "framework/actor/IAgentObject.h"
#include "framework/actor/ISwitchEventObject.h"
#include "framework/actor/ITarget.h"

namespace Module {

class AgentBehaviorTree;

class IBehaviorObject : public virtual IAgentObject, public virtual ISwitchEventObject, public virtual ITarget {
public:
    // The owner's tree runner (null when it has none).
    virtual engine::BehaviorTree* behaviourTree() const = 0;
    // The tree asset of that name, or null.
    virtual std::shared_ptr<AgentBehaviorTree> GetBehaviorTree(std::string_view name) const = 0;
    // The tree to run for form or level `index`.
    virtual BehaviorOption GetBehaviorOption(int32_t index) const = 0;
};

}  // namespace Module
