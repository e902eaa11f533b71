#pragma once
// TreeTick: one tick of a tree. It runs tasks (starting, updating and ending them) and tells
// whether the tick was cut short: the runner stopped, paused or changed its tree (each marks the
// tree), or a task asked for the destruction of the runner's object (noticed through the world's
// deferred-destruction list growing; destruction at once stops the runner itself). The steady
// state, a running task updated again, is inline; the rest is in TreeTick.cpp.
#include <cstddef>
#include <cstdint>

#include "engine/behaviour/Task.h"
#include "engine/core/World.h"

namespace engine {

class TreeInstance;

class TreeTick {
public:
    // A tick of `tree` (its cut flag and its world given by the caller).
    TreeTick(TreeInstance& tree, bool& cut, World& world, int64_t number)
        : tree_(tree), cut_(cut), world_(world), seenDestroys_(world.pendingDestroyCount()), number_(number) {}

    // Starts the task when it is not running, runs one update, ends it when it finished.
    // Inactive when the tick was cut short meanwhile: a parent then returns at once (it runs
    // no further child in this tick).
    TaskStatus Run(Task& task);
    // Ends a running task, its running children first.
    void End(Task& task);
    // True once the tick was cut short: parents return at once.
    bool aborted() {
        if (cut_) return true;
        if (world_.pendingDestroyCount() == seenDestroys_) [[likely]] return false;
        return DestroyAsked();
    }
    // Counts the runner's ticks: a repeater starts its child at most once per tick.
    int64_t number() const { return number_; }

private:
    // The cold paths: starting a task, logging a failed update, ending a finished task, a
    // destruction asked for meanwhile.
    TaskStatus Begin(Task& task);
    void UpdateFailed(Task& task);
    TaskStatus Finish(Task& task, TaskStatus status);
    bool DestroyAsked();

    TreeInstance& tree_;
    bool& cut_;
    World& world_;
    size_t seenDestroys_;
    int64_t number_;
};

// Callers reach Run only while the tick goes on (each Run ends with the check), so the check
// comes after the hooks.
inline TaskStatus TreeTick::Run(Task& task) {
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
    // A built-in parent's children already checked; leaves and other parents ran code of their own.
    if (task.builtInParent_ ? cut_ : aborted()) [[unlikely]] return TaskStatus::Inactive;
    if (status == TaskStatus::Running) [[likely]] return status;
    return Finish(task, status);
}

}  // namespace engine
