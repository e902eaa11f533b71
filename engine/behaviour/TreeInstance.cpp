#include "engine/behaviour/TreeInstance.h"

#include <exception>

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/core/Log.h"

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

TreeInstance::TreeInstance(BehaviorTree& owner, const ExternalBehaviorTree& tree) : owner_(owner) {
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
    task->path_ = t.path;
    task->typeName_ = t.type->name;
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
    if (auto* parent = dynamic_cast<ParentTask*>(&t))
        for (const auto& c : parent->children()) Collect(*c);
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

bool TreeTick::aborted() { return tree_.aborted || tree_.owner().TickCut(); }

TaskStatus TreeTick::Run(Task& task) {
    if (aborted()) return TaskStatus::Inactive;
    if (!task.running_) {
        task.running_ = true;
        task.status_ = TaskStatus::Running;
        const bool started = Hook(task, "OnStart", [&task] { task.OnStart(); });
        if (aborted()) return TaskStatus::Inactive;
        if (!started) {
            task.status_ = TaskStatus::Failure;
            End(task);
            return aborted() ? TaskStatus::Inactive : TaskStatus::Failure;
        }
    }
    TaskStatus status = TaskStatus::Failure;
    if (!Hook(task, "OnUpdate", [&] { status = task.Execute(*this); })) status = TaskStatus::Failure;
    if (aborted()) return TaskStatus::Inactive;
    if (status == TaskStatus::Running) return status;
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
    if (auto* parent = dynamic_cast<ParentTask*>(&task))
        for (const auto& c : parent->children()) End(*c);
    task.running_ = false;
    if (task.status_ == TaskStatus::Running) task.status_ = TaskStatus::Inactive;
    Hook(task, "OnEnd", [&task] { task.OnEnd(); });
}

}  // namespace engine
