#pragma once
// The built-in composites.
// - Sequence: runs its children in order; fails at the first failing child, succeeds when all
//   succeeded (no children: success).
// - Selector: runs its children in order; succeeds at the first succeeding child, fails when all
//   failed (no children: failure).
// - Parallel: runs every unfinished child each tick; at the first failure the running children
//   are ended and it fails; it succeeds when every child succeeded.
#include <cstddef>
#include <vector>

#include "engine/behaviour/ParentTask.h"

namespace engine {

class Sequence final : public ParentTask {
public:
    void OnStart() override { current_ = 0; }

private:
    TaskStatus Execute(TreeTick& tick) override;
    size_t current_ = 0;
};

class Selector final : public ParentTask {
public:
    void OnStart() override { current_ = 0; }

private:
    TaskStatus Execute(TreeTick& tick) override;
    size_t current_ = 0;
};

class Parallel final : public ParentTask {
public:
    void OnStart() override { done_.assign(children().size(), false); }

private:
    TaskStatus Execute(TreeTick& tick) override;
    std::vector<bool> done_;
};

}  // namespace engine
