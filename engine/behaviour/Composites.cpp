#include "engine/behaviour/Composites.h"

namespace engine {

TaskStatus OrderedComposite::Execute(TreeTick& tick) {
    const auto& kids = children();
    while (current_ < kids.size()) {
        const TaskStatus s = tick.Run(*kids[current_]);
        // Running, the decisive status, or a cut tick (inactive) ends this tick's walk.
        if (s == TaskStatus::Running || s == TaskStatus::Inactive || s == decisive_) return s;
        ++current_;
    }
    return decisive_ == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus Parallel::Execute(TreeTick& tick) {
    const auto& kids = children();
    bool allDone = true;
    for (const auto& kid : kids) {
        // A child that succeeded in this run is done.
        if (!kid->isRunning() && kid->status() == TaskStatus::Success) continue;
        const TaskStatus s = tick.Run(*kid);
        if (s == TaskStatus::Inactive) return s;
        if (s == TaskStatus::Failure) {
            for (const auto& k : kids) tick.End(*k);
            return tick.aborted() ? TaskStatus::Inactive : TaskStatus::Failure;
        }
        if (s != TaskStatus::Success) allDone = false;
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine
