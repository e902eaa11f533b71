#pragma once
// The built-in composites.
// - Sequence: runs its children in order; fails at the first failing child, succeeds when all
//   succeeded (no children: success).
// - Selector: runs its children in order; succeeds at the first succeeding child, fails when all
//   failed (no children: failure).
// - Parallel: runs every unfinished child each tick; at the first failure the running children
//   are ended and it fails; it succeeds when every child succeeded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/behaviour/ParentTask.h"

namespace engine {

// Runs its children one after another; ends at the first child that ends with `decisive`, and
// with the other status when every child ended.
class OrderedComposite : public ParentTask {
public:
    void OnStart() override { current_ = 0; }

protected:
    explicit OrderedComposite(TaskStatus decisive) : ParentTask(BuiltIn{}), decisive_(decisive) {}

private:
    TaskStatus Execute(TreeTick& tick) override;
    TaskStatus decisive_;
    size_t current_ = 0;
};

class Sequence final : public OrderedComposite {
public:
    Sequence() : OrderedComposite(TaskStatus::Failure) {}
};

class Selector final : public OrderedComposite {
public:
    Selector() : OrderedComposite(TaskStatus::Success) {}
};

class Parallel final : public ParentTask {
public:
    Parallel() : ParentTask(BuiltIn{}) {}
    void OnStart() override { ForgetChildResults(); }

private:
    TaskStatus Execute(TreeTick& tick) override;
};

}  // namespace engine
