#include "engine/behaviour/Decorators.h"

namespace engine {

TaskStatus Repeater::Execute(TreeTick& tick) {
    Task& c = child();
    // A child that ended in an earlier tick of this run starts again only in a later tick.
    if (!c.isRunning() && lastStartTick_ == tick.number() && runs_ > 0) return TaskStatus::Running;
    if (!c.isRunning()) lastStartTick_ = tick.number();
    const TaskStatus s = tick.Run(c);
    if (s == TaskStatus::Running || s == TaskStatus::Inactive) return s;
    ++runs_;
    if (endOnFailure && s == TaskStatus::Failure) return s;
    if (!repeatForever && runs_ >= count) return s;
    return TaskStatus::Running;
}

namespace {
// The child's status mapped when it ended; running and cut ticks pass through.
TaskStatus MapEnd(TaskStatus s, TaskStatus onSuccess, TaskStatus onFailure) {
    if (s == TaskStatus::Success) return onSuccess;
    if (s == TaskStatus::Failure) return onFailure;
    return s;
}
}  // namespace

TaskStatus Inverter::Execute(TreeTick& tick) {
    return MapEnd(tick.Run(child()), TaskStatus::Failure, TaskStatus::Success);
}

TaskStatus ReturnSuccess::Execute(TreeTick& tick) {
    return MapEnd(tick.Run(child()), TaskStatus::Success, TaskStatus::Success);
}

TaskStatus ReturnFailure::Execute(TreeTick& tick) {
    return MapEnd(tick.Run(child()), TaskStatus::Failure, TaskStatus::Failure);
}

}  // namespace engine
