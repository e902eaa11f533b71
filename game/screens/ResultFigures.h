#pragma once
// The figures of the running level that the result screens show: the play time, the shots
// fired, the player's deaths and the monsters killed in this run; 0 outside a run.
#include <cstdint>
#include <functional>

namespace Game {

class ResultFigures {
public:
    static float gameTime();
    static int32_t fireCount();
    static int32_t deathCount();
    static int32_t killCount() { return killSource() ? killSource()() : 0; }

    // The monsters killed in this run, answered by the monsters' battle system once it counts
    // them (0 until then).
    static std::function<int32_t()>& killSource() {
        static std::function<int32_t()> source;
        return source;
    }
};

}  // namespace Game
