#pragma once
// The figures of the running level that the result screens show: the play time, the shots
// fired, the player's deaths and the monsters killed in this run; 0 outside a run.
#include <cstdint>

namespace Game {

class ResultFigures {
public:
    static float gameTime();
    static int32_t fireCount();
    static int32_t deathCount();
    static int32_t killCount();
};

}  // namespace Game
