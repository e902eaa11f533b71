#pragma once
// The turn of the combat lessons: the player turns about the vertical axis to face a point at
// its own height, and its camera root's local rotation returns to zero, both over 0.2 s of real
// time, so they play while the level is paused.
#include "engine/math/Vector3.h"

namespace Game {

class Player;

inline constexpr float TeachingTurnSeconds = 0.2f;

void TurnPlayerTowards(Player& player, engine::Vector3 point);

}  // namespace Game
