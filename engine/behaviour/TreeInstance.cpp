/*
 * Builds one runner's live tasks from a stored tree and delivers the hooks that concern the whole
 * tree. The constructor makes the tasks recursively through Make, then Collect lists them. Awake
 * and Pause walk that list, while EndAll descends from the root through a TreeTick. A failed build
 * leaves no root and an empty list, so all three then do nothing.
 */
#include "engine/behaviour/TreeInstance.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/TaskHook.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Tasks hold raw pointers into the templates; shape_ is declared before root_, so the tasks are
// destroyed first.
TreeInstance::TreeInstance(BehaviorTree& owner, const ExternalBehaviorTree& tree) : owner_(owner), world_(owner.world()), shape_(tree.root()) {
    if (!tree.root()) return;
    std::string error;
    root_ = Make(*tree.root(), &owner, tree.address(), error);
    if (!root_) {
        Log::Error(tree.address() + ": " + error);
        return;
    }
    Collect(*root_);
}

std::unique_ptr<Task> TreeInstance::Make(const TaskTemplate& t, BehaviorTree* owner, std::string_view address,
                                         std::string& error) {
    std::unique_ptr<Task> task = t.type->make();
    task->owner_ = owner;
    task->template_ = &t;
    for (const auto& [field, value] : t.fields.items()) {
        const TaskTypeInfo::Setter* setter = t.type->FindField(field);
        if (!setter) {
            error = t.path + ": task type '" + t.type->name + "' has no field '" + field + "'";
            return nullptr;
        }
        const FieldContext context(nullptr, nullptr, address, t.path, field);
        if (!(*setter)(*task, value, context)) {
            error = t.path + ": field '" + field + "' of task type '" + t.type->name + "' does not take " + value.dump();
            return nullptr;
        }
    }
    auto* parent = dynamic_cast<ParentTask*>(task.get());
    task->asParent_ = parent;
    if (!parent) {
        if (!t.children.empty()) {
            error = t.path + ": task type '" + t.type->name + "' takes no children";
            return nullptr;
        }
        return task;
    }
    // Both bounds are inclusive: a Decorator, whose bounds are both 1, is refused with 0 or 2
    // children.
    if (t.children.size() < parent->MinChildren() || t.children.size() > parent->MaxChildren()) {
        error = t.path + ": task type '" + t.type->name + "' cannot take " + std::to_string(t.children.size()) +
                " children";
        return nullptr;
    }
    for (const TaskTemplate& c : t.children) {
        std::unique_ptr<Task> child = Make(c, owner, address, error);
        // The error text is already set by the inner call; returning null here drops the
        // half-built parent with its earlier children.
        if (!child) return nullptr;
        parent->children_.push_back(std::move(child));
    }
    return task;
}

void TreeInstance::Collect(Task& t) {
    tasks_.push_back(&t);
    if (t.asParent_)
        for (const auto& c : t.asParent_->children()) Collect(*c);
}

void TreeInstance::Awake() {
    // A task's OnAwake may stop the runner or hand it another tree: then the rest stay asleep
    // (they wake if this tree starts again).
    for (Task* t : tasks_) {
        if (owner_.instance() != this) return;
        if (t->awake_) continue;
        // Set before the hook, so an OnAwake that throws or leads back into Awake is not run a
        // second time.
        t->awake_ = true;
        detail::TaskHook(*t, "OnAwake", [t] { t->OnAwake(); });
    }
}

void TreeInstance::EndAll() {
    if (!root_) return;
    // End does not consult the cut flag, so running tasks are ended even when aborted is already
    // set.
    TreeTick tick(*this, aborted, world_, -1);
    tick.End(*root_);
}

void TreeInstance::Pause(bool paused) {
    for (Task* t : tasks_)
        if (t->running_) detail::TaskHook(*t, "OnPause", [t, paused] { t->OnPause(paused); });
}

}  // namespace engine
