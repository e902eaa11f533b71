#pragma once
// The result of a task's update and the state of a tree run, by number as stored and logged.
#include <cstdint>
#include <string_view>

namespace engine {

enum class TaskStatus : int32_t { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

// "Inactive", "Failure", "Success" or "Running".
std::string_view TaskStatusName(TaskStatus status);

}  // namespace engine
