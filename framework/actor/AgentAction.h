#pragma once
// AgentAction, AgentConditional: the bases of the game's own tree tasks (actions and
// conditions). At the task's awake the owner becomes the IBehaviorObject component of the
// runner's object (a task whose OnAwake is overridden calls the base's first); through it the
// task reaches the agent, its controllers and its log.
//
//   class ChaseTarget : public Module::AgentAction {
//       engine::TaskStatus OnUpdate() override {
//           auto* move = GetOwnerCtrl<NavMoveCtrl>();
//           ...
//       }
//   };
//   engine::TaskRegistry::Register<ChaseTarget>("ChaseTarget");
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/behaviour/Task.h"
#include "framework/actor/IAgentAction.h"
#include "framework/actor/IBehaviorObject.h"

namespace Module {

// What both bases share, over the engine's leaf base (engine::Action or engine::Conditional).
template <class Base>
class AgentTask : public Base, public IAgentAction {
public:
    // The agent whose runner runs this task (null before the awake, or on an object without one).
    IBehaviorObject* owner = nullptr;

    // Finds the owner.
    void OnAwake() override;

    const BehaviorArg* GetArgs(int32_t index) const override;
    // The owner as a T, or null.
    template <class T>
    T* GetOwner() const {
        return dynamic_cast<T*>(owner);
    }
    // The owner's controller of class T, or null.
    template <class T>
    T* GetOwnerCtrl() const {
        return owner ? owner->template GetAgentCtrl<T>() : nullptr;
    }

    // ILogObject: the owner's (nothing without one).
    std::string logName() const override { return owner ? owner->logName() : std::string(); }
    bool isLog() const override { return owner && owner->isLog(); }
    void LogFormat(std::string_view obj, std::span<const FormatArg> args) override {
        if (owner) owner->LogFormat(obj, args);
    }
    void OnDrawGizmos() override {}
    void OnGUI() override {}
};

// Base of the game's tree actions.
class AgentAction : public AgentTask<engine::Action> {};

// Base of the game's tree conditions.
class AgentConditional : public AgentTask<engine::Conditional> {};

extern template class AgentTask<engine::Action>;
extern template class AgentTask<engine::Conditional>;

}  // namespace Module
