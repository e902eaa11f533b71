#pragma once
// The developer panel of the player, without drawing: its buttons are commands pressed by name
// while the entry's developer flag is on (the runner's script presses them in debug builds:
// "<t> gm <button> [args]"). Grants go through the reward objects, as a pickup's do.
//
//   door                 the door hit by a 2000-unit ray from the screen centre: RemoveLock, On
//   weapon <id>          a weapon of the catalogue (23001 to 23006)
//   ammo                 7, 20, 5 and 5 of the pistol, rifle, shotgun and crossbow ammunition
//   hp | energy | strength   +100
//   money                10000 of each currency (20012, 20013)
//   item <id> <count>    any reward object by id
//   skip                 the current node
//   faster | slower      moveMul + 1 or - 1 (not below 1)
//   spawners             every monster spawner deactivated
#include <string>
#include <string_view>

namespace Game {

class PlayerDevPanel {
public:
    PlayerDevPanel() = delete;
    // Presses a button with its arguments ("weapon 23002"); the answer says what it did, or why
    // nothing happened.
    static std::string Press(std::string_view command);
};

}  // namespace Game
