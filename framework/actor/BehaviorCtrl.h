#pragma once
// BehaviorCtrl: switches the owner's tree runner from one named tree to another, each time on a
// fresh clone carrying the switch's arguments, remembers the tree run before the last switch so
// it can switch back, and hands the runner's successes and failures to the running tree
// (AgentBehaviorTree::OnSuccess / OnFail).
//
// A switch (owner alive, tree given): the current tree is remembered; the runner is disabled and
// its tree stopped; a clone of the asset, named like the asset, takes the arguments; the current
// tree's OnExit; the runner takes the clone's four settings and the clone (its OnEnter); the
// owner's log hears "{0}切换行为树{1}"; the runner is enabled and the tree started.
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/BehaviorTree.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/BehaviorOption.h"
#include "framework/actor/IBehaviorObject.h"
#include "framework/core/Delegate.h"

namespace Module {

class BehaviorCtrl : public AgentCtrlBase {
public:
    explicit BehaviorCtrl(IBehaviorObject& owner);
    ~BehaviorCtrl() override;

    // The tree the runner runs when it is an AgentBehaviorTree, else null.
    std::shared_ptr<AgentBehaviorTree> currBT() const;
    // Runs a clone of `tree` with `args` and returns it; null (nothing changed) for a null tree
    // (logged: "行为树不能为空"), while the owner is not alive, or without a runner.
    std::shared_ptr<AgentBehaviorTree> SwitchBehavior(const std::shared_ptr<AgentBehaviorTree>& tree, BehaviorArgs args);
    // The owner's tree of that name.
    std::shared_ptr<AgentBehaviorTree> SwitchBehavior(std::string_view name, BehaviorArgs args);
    // The option's tree with its arguments.
    std::shared_ptr<AgentBehaviorTree> SwitchBehavior(const BehaviorOption& option);
    // Back to the tree run before the last switch, with its arguments (null while the owner is
    // not alive or before any switch from a tree).
    std::shared_ptr<AgentBehaviorTree> SwitchLastBehavior();

    // The name and arguments of the tree run before the last switch.
    const std::string& lastBehavior() const { return _lastBehavior; }
    const BehaviorArgs& lastBehaviorArgs() const { return _lastBehaviorArgs; }

    // Set-up: the object's runner (added when missing), disabled.
    static engine::BehaviorTree* EditorInit(engine::SceneObject& gameObject);

    // Life cycle.
    void OnCreat() override;
    // While alive: enables the runner and switches to option 0.
    void OnBorn() override;
    // While alive: pauses the tree.
    void Pause() override;
    // While alive: resumes it.
    void Continue() override;
    // Disables the runner.
    void OnAgentDead() override;
    void OnDestroy() override;
    // Form or level `index` other than 0: switches to its option.
    void OnTransform(int32_t index) override;

protected:
    // The owner's station changed (nothing here).
    virtual void OnSwitchStation() {}

private:
    void OnBehaviorEnd(engine::BehaviorTree& runner, engine::TaskStatus status);
    void Unsubscribe();

    std::string _lastBehavior;
    BehaviorArgs _lastBehaviorArgs;
    IBehaviorObject& owner;
    engine::Ref<engine::BehaviorTree> endRunner;  // the runner whose end event is subscribed
    engine::UIEvent<engine::BehaviorTree&, engine::TaskStatus>::Key endKey = 0;
    Subscription stationHook;
};

}  // namespace Module
