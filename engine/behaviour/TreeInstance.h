#pragma once
// TreeInstance: one runner's task instances of one stored tree, made from its templates, and the
// flag that cuts the running tick short.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/Task.h"

namespace engine {

class World;

class TreeInstance {
public:
    // New instances of every task of `tree` with their stored fields applied (fields were checked
    // when the tree was read).
    TreeInstance(BehaviorTree& owner, const ExternalBehaviorTree& tree);

    BehaviorTree& owner() const { return owner_; }
    // The owner's world.
    World& world() const { return world_; }
    // The root task, or null for an empty tree.
    Task* root() const { return root_.get(); }
    // Every task, parents before their children.
    const std::vector<Task*>& tasks() const { return tasks_; }

    // OnAwake of every task not awake yet, in tree order.
    void Awake();
    // Ends every running task, children first.
    void EndAll();
    // OnPause(paused) to every running task, in tree order.
    void Pause(bool paused);

    // Set when the running tick must end at once.
    bool aborted = false;

    // Makes one task (and its children) from a template; shared with the loader's field check.
    static std::unique_ptr<Task> Make(const TaskTemplate& t, BehaviorTree* owner, std::string_view address,
                                      std::string& error);

private:
    void Collect(Task& t);
    BehaviorTree& owner_;
    World& world_;
    std::shared_ptr<const TaskTemplate> shape_;  // the tasks name their templates
    std::unique_ptr<Task> root_;
    std::vector<Task*> tasks_;
};

}  // namespace engine
