#pragma once
// ParentTask: the base of composites (any number of children) and decorators (exactly one),
// and the tick context (TreeTick) through which a parent runs its children.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/behaviour/Task.h"

namespace engine {

class TreeInstance;
class World;

class ParentTask : public Task {
public:
    // The children, in stored order.
    const std::vector<std::unique_ptr<Task>>& children() const { return children_; }
    // The most children this kind takes (decorators 1); a stored tree with more fails to load.
    virtual size_t MaxChildren() const { return SIZE_MAX; }
    // The fewest children this kind needs (decorators 1).
    virtual size_t MinChildren() const { return 0; }

protected:
    ParentTask() = default;

private:
    friend class TreeInstance;
    std::vector<std::unique_ptr<Task>> children_;
};

// A decorator: a parent task of exactly one child.
class Decorator : public ParentTask {
public:
    size_t MaxChildren() const override { return 1; }
    size_t MinChildren() const override { return 1; }

protected:
    Decorator() = default;
    Task& child() const { return *children().front(); }
};

// One tick of a tree: runs tasks (starting, updating and ending them) and tells whether the tick
// was cut short (the runner stopped, paused, changed its tree or its object is being destroyed).
class TreeTick {
public:
    TreeTick(TreeInstance& tree, int64_t number);

    // Starts the task when it is not running, runs one update, ends it when it finished.
    // Inactive when the tick was cut short meanwhile: a parent then returns at once (it runs
    // no further child in this tick).
    TaskStatus Run(Task& task);
    // Ends a running task, its running children first.
    void End(Task& task);
    // True once the tick was cut short: parents return at once.
    bool aborted();
    // Counts the runner's ticks: a repeater starts its child at most once per tick.
    int64_t number() const { return number_; }

private:
    // The cold paths of Run: starting a task, logging a failed update, ending a finished task.
    TaskStatus Begin(Task& task);
    void UpdateFailed(Task& task);
    TaskStatus Finish(Task& task, TaskStatus status);
    TreeInstance& tree_;
    World& world_;
    int64_t number_;
};

}  // namespace engine
