#pragma once
// How a monster died: the two stealth-kill cut-scenes, the execution, a punch (nothing produces
// it; handled like a shot) and a shot (any health damage that reaches zero).
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class DeadType : int32_t { Ass1 = 0, Ass2 = 1, Exc = 2, Punch = 3, Shot = 4 };

constexpr auto EnumMembers(DeadType) {
    using M = Module::EnumMember<DeadType>;
    return std::array{M{DeadType::Ass1, "Ass1"}, M{DeadType::Ass2, "Ass2"}, M{DeadType::Exc, "Exc"},
                      M{DeadType::Punch, "Punch"}, M{DeadType::Shot, "Shot"}};
}

}  // namespace Game
