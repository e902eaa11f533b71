#pragma once
// A mover's state: standing, or on its way from a move request until arrival.
#include <cstdint>

namespace Module {

enum class MoveStation : int32_t { Idle = 0, Moving = 1 };

}  // namespace Module
