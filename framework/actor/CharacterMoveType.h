#pragma once
// How a 2D movement input maps to the ground plane, and what else a move does.
#include <cstdint>

namespace Module {

// World: the input's x and y are the world x and z axes. Relative: the body's right and forward.
enum class CharacterMoveType : int32_t { World = 0, Relative = 1 };

// Bit flags of a move: RotateToTarget turns the body towards the movement.
enum class MoveFlag : int32_t { None = 0, RotateToTarget = 1 };

// Whether `flag` holds the bit.
inline bool Has(MoveFlag flag, MoveFlag bit) { return (static_cast<int32_t>(flag) & static_cast<int32_t>(bit)) != 0; }

}  // namespace Module
