/*
 * Times a wait by storing the start time and comparing on each update: started at 10.0 with
 * waitTime 1, it succeeds once the time reaches 11.0.
 */
#include "engine/behaviour/Wait.h"

#include "engine/core/Time.h"

namespace engine {

void Wait::OnStart() { startTime_ = Time::timeAsDouble(); }

TaskStatus Wait::OnUpdate() {
    return Time::timeAsDouble() - startTime_ >= static_cast<double>(waitTime) ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine
