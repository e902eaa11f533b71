#pragma once
// The kinds of noise the monsters hear.
#include <cstdint>

namespace Game {

enum class SensorMonsterType : int32_t {
    Shot = 0,              // a shot or a hit
    Walk = 1,              // the player's steps
    Attention = 2,
    MonsterAttention = 3,
};

}  // namespace Game
