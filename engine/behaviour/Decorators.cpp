#include "engine/behaviour/Decorators.h"

namespace engine {

TaskStatus Repeater::Execute(TreeTick& tick) {
    Task& c = child();
    // A child that ended in this tick starts again only in a later one.
    if (!c.isRunning() && lastStartTick_ == tick.number() && runs_ > 0) return TaskStatus::Running;
    if (!c.isRunning()) lastStartTick_ = tick.number();
    const TaskStatus s = tick.Run(c);
    if (s == TaskStatus::Running || s == TaskStatus::Inactive) return s;
    ++runs_;
    if (endOnFailure && s == TaskStatus::Failure) return s;
    if (!repeatForever && runs_ >= count) return s;
    return TaskStatus::Running;
}

TaskStatus StatusMapper::Execute(TreeTick& tick) {
    const TaskStatus s = tick.Run(child());
    if (s == TaskStatus::Success) return onSuccess_;
    if (s == TaskStatus::Failure) return onFailure_;
    return s;  // running, or a cut tick
}

}  // namespace engine
