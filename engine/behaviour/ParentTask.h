#pragma once
// ParentTask: the base of composites (any number of children) and decorators (exactly one).
// A parent runs its children through the tick (TreeTick).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/behaviour/Task.h"
#include "engine/behaviour/TreeTick.h"

namespace engine {

class TreeInstance;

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
    // Built-in parents run no code of their own that could cut a tick: the tick checks after
    // their children only.
    struct BuiltIn {};
    explicit ParentTask(BuiltIn) { builtInParent_ = true; }
    // Sets every child's latest result back to Inactive (a parent whose run counts its children's
    // results from its own start).
    void ForgetChildResults() {
        for (const auto& c : children_) c->status_ = TaskStatus::Inactive;
    }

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
    explicit Decorator(BuiltIn b) : ParentTask(b) {}
    Task& child() const { return *children().front(); }
};

}  // namespace engine
