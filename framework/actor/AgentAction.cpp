/*
 * Ties a task to the agent running it: the owner is looked up once at awake, while arguments are
 * read from the runner's current tree at each call.
 */
#include "framework/actor/AgentAction.h"

#include "engine/behaviour/BehaviorTree.h"
#include "framework/actor/AgentBehaviorTree.h"

namespace Module {

template <class Base>
void AgentTask<Base>::OnAwake() {
    engine::SceneObject* body = this->gameObject();
    owner = body ? body->GetComponent<IBehaviorObject>() : nullptr;
}

template <class Base>
const BehaviorArg* AgentTask<Base>::GetArgs(int32_t index) const {
    engine::BehaviorTree* runner = this->Owner();
    const auto* tree = runner ? dynamic_cast<const AgentBehaviorTree*>(runner->externalBehavior().get()) : nullptr;
    if (!tree || index < 0 || static_cast<size_t>(index) >= tree->args.size()) return nullptr;
    return &tree->args[static_cast<size_t>(index)];
}

// The member bodies are defined only here, so a task over another Base needs its own line or fails
// to link.
template class AgentTask<engine::Action>;
template class AgentTask<engine::Conditional>;

}  // namespace Module
