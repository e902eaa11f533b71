#include "engine/behaviour/TreeInstance.h"

#include <exception>

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Runs one hook of a task; a failure is logged with the task's path. False when it failed.
template <class F>
bool Hook(const Task& t, const char* hook, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogFailure("task " + t.path() + " (" + t.typeName() + ")." + hook, e.what());
    } catch (...) {
        LogFailure("task " + t.path() + " (" + t.typeName() + ")." + hook, "unknown failure");
    }
    return false;
}

}  // namespace

TreeInstance::TreeInstance(BehaviorTree& owner, const ExternalBehaviorTree& tree) : owner_(owner), shape_(tree.root()) {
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
    if (t.children.size() < parent->MinChildren() || t.children.size() > parent->MaxChildren()) {
        error = t.path + ": task type '" + t.type->name + "' cannot take " + std::to_string(t.children.size()) +
                " children";
        return nullptr;
    }
    for (const TaskTemplate& c : t.children) {
        std::unique_ptr<Task> child = Make(c, owner, address, error);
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
        t->awake_ = true;
        Hook(*t, "OnAwake", [t] { t->OnAwake(); });
    }
}

void TreeInstance::EndAll() {
    if (!root_) return;
    TreeTick tick(*this, -1);
    tick.End(*root_);
}

void TreeInstance::Pause(bool paused) {
    for (Task* t : tasks_)
        if (t->running_) Hook(*t, "OnPause", [t, paused] { t->OnPause(paused); });
}

// ---- the tick ----

TreeTick::TreeTick(TreeInstance& tree, int64_t number)
    : tree_(tree), world_(tree.owner().world()), number_(number) {}

bool TreeTick::aborted() {
    if (tree_.aborted) return true;
    BehaviorTree& runner = tree_.owner();
    return world_.DestroyPending(&runner) && runner.TickCut();
}

// Callers reach Run only while the tick goes on (each Run ends with the check), so the check
// comes after the hooks. The steady state (a running task updated again) stays on the short path.
TaskStatus TreeTick::Run(Task& task) {
    if (!task.running_) [[unlikely]] {
        const TaskStatus started = Begin(task);
        if (started != TaskStatus::Running) return started;
    }
    TaskStatus status = TaskStatus::Failure;
    try {
        // Leaves are updated directly; parents run their child logic.
        status = task.asParent_ ? task.Execute(*this) : task.OnUpdate();
    } catch (...) {
        UpdateFailed(task);
        status = TaskStatus::Failure;
    }
    if (aborted()) [[unlikely]] return TaskStatus::Inactive;
    if (status == TaskStatus::Running) [[likely]] return status;
    return Finish(task, status);
}

TaskStatus TreeTick::Begin(Task& task) {
    task.running_ = true;
    task.status_ = TaskStatus::Running;
    const bool started = Hook(task, "OnStart", [&task] { task.OnStart(); });
    if (aborted()) return TaskStatus::Inactive;
    if (started) return TaskStatus::Running;
    task.status_ = TaskStatus::Failure;
    End(task);
    return aborted() ? TaskStatus::Inactive : TaskStatus::Failure;
}

void TreeTick::UpdateFailed(Task& task) {
    Hook(task, "OnUpdate", [] { throw; });
}

TaskStatus TreeTick::Finish(Task& task, TaskStatus status) {
    if (status != TaskStatus::Success && status != TaskStatus::Failure) {
        Log::Error("task " + task.path() + " (" + task.typeName() + ") returned " + std::string(TaskStatusName(status)) +
                   ": taken as a failure");
        status = TaskStatus::Failure;
    }
    task.status_ = status;
    End(task);
    return aborted() ? TaskStatus::Inactive : status;
}

void TreeTick::End(Task& task) {
    if (!task.running_) return;
    if (task.asParent_)
        for (const auto& c : task.asParent_->children()) End(*c);
    task.running_ = false;
    if (task.status_ == TaskStatus::Running) task.status_ = TaskStatus::Inactive;
    Hook(task, "OnEnd", [&task] { task.OnEnd(); });
}

}  // namespace engine
