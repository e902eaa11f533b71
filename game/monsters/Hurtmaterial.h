#pragma once
// What a hurt object is made of; the hitter picks its impact effect and sound by it.
#include <cstdint>

namespace Game {

enum class Hurtmaterial : int32_t {
    None = 0,
    Mental = 1,
    Wood = 2,
    Stone = 3,
    Meat = 4,
    Close = 5,
    Paper = 6,
    Glass = 7,
    Plastic = 8,
    Eggs = 9,
    TeaPot = 10,
};

}  // namespace Game
