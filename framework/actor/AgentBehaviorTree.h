#pragma once
// AgentBehaviorTree: an agent's tree asset. Its ".tree" file is the engine's form (name, root)
// with the runner's four settings beside them, every one optional:
//   {"name": "Chase", "StartWhenEnabled": true, "pauseWhenDisabled": true,
//    "restartWhenComplete": true, "resetValuesOnRestart": false, "root": {...}}
// BehaviorCtrl runs clones of it, each with the arguments of its switch. onFinish hears the first
// success or failure of a clone and is emptied then: its subscribers are served once.
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/ExternalBehaviorTree.h"
#include "framework/actor/BehaviorArgs.h"
#include "framework/core/Delegate.h"

namespace Module {

class AgentBehaviorTree : public engine::ExternalBehaviorTree {
public:
    AgentBehaviorTree(std::string address, std::shared_ptr<const engine::TaskTemplate> root);

    // The arguments of this clone.
    BehaviorArgs args;
    // The runner's settings while it runs this tree.
    bool StartWhenEnabled = true;
    bool pauseWhenDisabled = true;
    bool restartWhenComplete = true;
    bool resetValuesOnRestart = false;
    // Raised with true at a success, false at a failure; emptied right after.
    Delegate<bool> onFinish;

    // The tree becomes the runner's (nothing here).
    virtual void OnEnter() {}
    // The runner leaves the tree for another (nothing here).
    virtual void OnExit() {}
    // The tree succeeded: onFinish(true), then no subscribers.
    virtual void OnSuccess();
    // The tree failed: onFinish(false), then no subscribers.
    virtual void OnFail();

    // A new tree of the same shape, settings and arguments (no subscribers), named name() + "(Clone)".
    std::shared_ptr<engine::ExternalBehaviorTree> Clone() const override;

    // The tree of a file of the form above; null with `error` set when it is not one.
    static std::shared_ptr<AgentBehaviorTree> Read(std::string address, std::string_view bytes, std::string& error);
    // Makes every tree file (stored runners included) read as an AgentBehaviorTree.
    static void RegisterReader();

protected:
    // Copies the settings and arguments of `from`.
    void CopySettings(const AgentBehaviorTree& from);
};

}  // namespace Module
