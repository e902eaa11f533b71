#pragma once
// How a monster died: the two stealth-kill cut-scenes, the execution, a punch (nothing produces
// it; handled like a shot) and a shot (any health damage that reaches zero).
#include <cstdint>

namespace Game {

enum class DeadType : int32_t { Ass1 = 0, Ass2 = 1, Exc = 2, Punch = 3, Shot = 4 };

}  // namespace Game
