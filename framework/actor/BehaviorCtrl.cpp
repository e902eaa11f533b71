/*
 * Drives the owner's tree runner from two sides: life-cycle calls start, pause and switch trees,
 * and the runner's end event comes back through OnBehaviorEnd. The name and option overloads of
 * SwitchBehavior lead into the one taking a tree, which does the work. The runner is asked from
 * the owner on each call; only the end subscription keeps its own reference. End events arrive
 * once OnCreat has subscribed, and Unsubscribe undoes that for both OnDestroy and the destructor.
 */
#include "framework/actor/BehaviorCtrl.h"

#include "framework/core/GameDebug.h"

namespace Module {

BehaviorCtrl::BehaviorCtrl(IBehaviorObject& owner) : AgentCtrlBase(owner), owner(owner) {}

BehaviorCtrl::~BehaviorCtrl() { Unsubscribe(); }

std::shared_ptr<AgentBehaviorTree> BehaviorCtrl::currBT() const {
    engine::BehaviorTree* runner = owner.behaviourTree();
    return runner ? std::dynamic_pointer_cast<AgentBehaviorTree>(runner->externalBehavior()) : nullptr;
}

std::shared_ptr<AgentBehaviorTree> BehaviorCtrl::SwitchBehavior(const std::shared_ptr<AgentBehaviorTree>& tree, BehaviorArgs args) {
    if (!tree) {
        GameDebug::LogError("行为树不能为空");
        return nullptr;
    }
    engine::BehaviorTree* runner = owner.behaviourTree();
    if (!owner.isAlive() || !runner) return nullptr;
    const std::shared_ptr<AgentBehaviorTree> current = currBT();
    // Without a current AgentBehaviorTree the earlier memory stays as it was, so
    // SwitchLastBehavior can still go back to it.
    if (current) {
        _lastBehavior = current->name();
        _lastBehaviorArgs = current->args;
    }
    runner->SetEnabled(false);
    runner->DisableBehavior(false);
    auto clone = std::dynamic_pointer_cast<AgentBehaviorTree>(tree->Clone());
    // The name has to match the asset's, because it is what a later switch remembers and passes to
    // GetBehaviorTree to come back.
    clone->SetName(tree->name());
    clone->args = std::move(args);
    // The old tree leaves before the clone is installed; the local shared pointer keeps it alive
    // through the replacement. The clone's OnEnter follows once the runner has it, and before the
    // runner is enabled.
    if (current) current->OnExit();
    // The settings are copied while the runner is still disabled, so enabling it below already
    // acts on the clone's values.
    runner->startWhenEnabled = clone->StartWhenEnabled;
    runner->pauseWhenDisabled = clone->pauseWhenDisabled;
    runner->restartWhenComplete = clone->restartWhenComplete;
    runner->resetValuesOnRestart = clone->resetValuesOnRestart;
    runner->SetExternalBehavior(clone);
    clone->OnEnter();
    engine::Transform* body = owner.transform().Get();
    Module::LogFormat(owner, "{0}切换行为树{1}", body ? body->gameObject()->name() : std::string(), tree->name());
    runner->SetEnabled(true);
    runner->EnableBehavior();
    return clone;
}

std::shared_ptr<AgentBehaviorTree> BehaviorCtrl::SwitchBehavior(std::string_view name, BehaviorArgs args) {
    // A null tree from the lookup ends in the logged null-tree case.
    return SwitchBehavior(owner.GetBehaviorTree(name), std::move(args));
}

std::shared_ptr<AgentBehaviorTree> BehaviorCtrl::SwitchBehavior(const BehaviorOption& option) {
    return SwitchBehavior(option.behaviorName, option.behaviorArg);
}

std::shared_ptr<AgentBehaviorTree> BehaviorCtrl::SwitchLastBehavior() {
    if (!owner.isAlive() || _lastBehavior.empty()) return nullptr;
    // The arguments are copied into the parameter before the switch overwrites _lastBehaviorArgs
    // with those of the tree being left. Repeated calls therefore alternate: after A then B, the
    // first call runs A and remembers B, the next runs B.
    return SwitchBehavior(_lastBehavior, _lastBehaviorArgs);
}

engine::BehaviorTree* BehaviorCtrl::EditorInit(engine::SceneObject& gameObject) {
    engine::BehaviorTree* runner = gameObject.GetComponent<engine::BehaviorTree>();
    if (!runner) runner = gameObject.AddComponent<engine::BehaviorTree>();
    runner->SetEnabled(false);
    return runner;
}

void BehaviorCtrl::OnBehaviorEnd(engine::BehaviorTree& runner, engine::TaskStatus status) {
    if (!owner.isAlive()) return;
    // Holding the shared pointer keeps the tree alive even if its OnFail or OnSuccess switches to
    // another one.
    const std::shared_ptr<AgentBehaviorTree> current = currBT();
    if (!current) return;
    Module::LogFormat(owner, "行为树{0}结束: {1}", current->name(), engine::TaskStatusName(runner.ExecutionStatus()));
    if (status == engine::TaskStatus::Failure) current->OnFail();
    if (status == engine::TaskStatus::Success) current->OnSuccess();
}

void BehaviorCtrl::OnCreat() {
    // Dropping any earlier subscription first means a repeated call does not leave two listeners
    // behind.
    Unsubscribe();
    if (engine::BehaviorTree* runner = owner.behaviourTree()) {
        // The subscribed runner is stored so that the listener is later removed from that same
        // one, whatever the owner returns by then. The listener captures this, so it must be gone
        // before the controller is.
        endRunner = engine::Ref<engine::BehaviorTree>(runner);
        endKey = runner->onBehaviorEnd.AddListener(
            [this](engine::BehaviorTree& r, engine::TaskStatus status) { OnBehaviorEnd(r, status); });
    }
    stationHook = owner.onSwitchStation().Subscribe(Bind(this, &BehaviorCtrl::OnSwitchStation));
}

void BehaviorCtrl::Unsubscribe() {
    if (engine::BehaviorTree* runner = endRunner.Get()) runner->onBehaviorEnd.RemoveListener(endKey);
    endRunner.Reset();
    endKey = 0;
    stationHook.Reset();
}

void BehaviorCtrl::OnBorn() {
    if (!owner.isAlive()) return;
    if (engine::BehaviorTree* runner = owner.behaviourTree()) runner->SetEnabled(true);
    // The switch goes to the controller the owner has registered for this type, which need not be
    // this object; with none registered, no tree is started.
    if (BehaviorCtrl* ctrl = owner.GetAgentCtrl<BehaviorCtrl>()) ctrl->SwitchBehavior(owner.GetBehaviorOption(0));
}

void BehaviorCtrl::Pause() {
    if (!owner.isAlive()) return;
    // The argument true pauses the tree, where SwitchBehavior passes false to stop it. The pause
    // flag is set even without a runner, but stays untouched when the owner is not alive.
    if (engine::BehaviorTree* runner = owner.behaviourTree()) runner->DisableBehavior(true);
    SetPause(true);
}

void BehaviorCtrl::Continue() {
    if (!owner.isAlive()) return;
    if (engine::BehaviorTree* runner = owner.behaviourTree()) runner->EnableBehavior();
    SetPause(false);
}

void BehaviorCtrl::OnAgentDead() {
    if (engine::BehaviorTree* runner = owner.behaviourTree()) runner->SetEnabled(false);
}

void BehaviorCtrl::OnDestroy() { Unsubscribe(); }

void BehaviorCtrl::OnTransform(int32_t index) {
    // Option 0 is the one OnBorn starts, so index 0 does not restart it.
    if (index == 0) return;
    if (BehaviorCtrl* ctrl = owner.GetAgentCtrl<BehaviorCtrl>()) ctrl->SwitchBehavior(owner.GetBehaviorOption(index));
}

}  // namespace Module
