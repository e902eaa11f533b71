#pragma once
// The guard around a task's hooks (used by the tree and its tick).
#include <exception>

#include "engine/behaviour/Task.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Runs one hook of a task; a failure is logged with the task's path. False when it failed.
template <class F>
inline bool TaskHook(const Task& t, const char* hook, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogFailure("task " + t.path() + " (" + t.typeName() + ")." + hook, e.what());
    } catch (...) {
        LogFailure("task " + t.path() + " (" + t.typeName() + ")." + hook, "unknown failure");
    }
    return false;
}

}  // namespace engine::detail
