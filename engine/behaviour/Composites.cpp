#include "engine/behaviour/Composites.h"

namespace engine {

TaskStatus Sequence::Execute(TreeTick& tick) {
    const auto& kids = children();
    while (current_ < kids.size()) {
        const TaskStatus s = tick.Run(*kids[current_]);
        if (s != TaskStatus::Success) return s;  // running, failure, or a cut tick (inactive)
        ++current_;
    }
    return TaskStatus::Success;
}

TaskStatus Selector::Execute(TreeTick& tick) {
    const auto& kids = children();
    while (current_ < kids.size()) {
        const TaskStatus s = tick.Run(*kids[current_]);
        if (s != TaskStatus::Failure) return s;
        ++current_;
    }
    return TaskStatus::Failure;
}

TaskStatus Parallel::Execute(TreeTick& tick) {
    const auto& kids = children();
    bool allDone = true;
    for (size_t i = 0; i < kids.size(); ++i) {
        if (done_[i]) continue;
        const TaskStatus s = tick.Run(*kids[i]);
        if (s == TaskStatus::Inactive) return s;
        if (s == TaskStatus::Failure) {
            for (const auto& k : kids) tick.End(*k);
            return tick.aborted() ? TaskStatus::Inactive : TaskStatus::Failure;
        }
        if (s == TaskStatus::Success) {
            done_[i] = true;
        } else {
            allDone = false;
        }
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine
