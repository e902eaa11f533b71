/*
 * Holds the less frequent steps of a tick: starting, finishing and ending tasks, and noticing a
 * requested destruction. Run calls Begin for a task that is not running and Finish once it has a
 * result; both report Inactive when a hook cut the tick.
 */
#include "engine/behaviour/TreeTick.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/TaskHook.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

bool TreeTick::DestroyAsked() {
    // Taking the new count first returns aborted() to its quick path until the list's size changes
    // again.
    seenDestroys_ = world_.pendingDestroyCount();
    return tree_.owner().TickCut();
}

TaskStatus TreeTick::Begin(Task& task) {
    // Set before OnStart, because End ignores a task that is not running and a failed start must
    // still reach OnEnd.
    task.running_ = true;
    task.status_ = TaskStatus::Running;
    const bool started = detail::TaskHook(task, "OnStart", [&task] { task.OnStart(); });
    if (aborted()) return TaskStatus::Inactive;
    if (started) return TaskStatus::Running;
    task.status_ = TaskStatus::Failure;
    End(task);
    return aborted() ? TaskStatus::Inactive : TaskStatus::Failure;
}

void TreeTick::UpdateFailed(Task& task) {
    // Must be called from inside a catch handler: the bare throw raises the current exception
    // again so that TaskHook can log it.
    detail::TaskHook(task, "OnUpdate", [] { throw; });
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
    // Cleared before OnEnd, so a hook that leads back to End for this task returns at once.
    task.running_ = false;
    if (task.status_ == TaskStatus::Running) task.status_ = TaskStatus::Inactive;
    detail::TaskHook(task, "OnEnd", [&task] { task.OnEnd(); });
}

}  // namespace engine
