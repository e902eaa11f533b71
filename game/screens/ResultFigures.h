#pragma once
// The figures of the running level that the result screens show: the play time, the shots
// fired, the player's deaths and the monsters killed in this run. The run's battle systems fill
// the counters they own through the setters; without them a count reads 0.
#include <cstdint>
#include <functional>

namespace Game {

class ResultFigures {
public:
    // Seconds of play of the running level (0 outside a run).
    static float gameTime();
    static int32_t fireCount() { return Read(fireSource()); }
    static int32_t deathCount() { return Read(deathSource()); }
    static int32_t killCount() { return Read(killSource()); }

    static std::function<int32_t()>& fireSource() {
        static std::function<int32_t()> source;
        return source;
    }
    static std::function<int32_t()>& deathSource() {
        static std::function<int32_t()> source;
        return source;
    }
    static std::function<int32_t()>& killSource() {
        static std::function<int32_t()> source;
        return source;
    }

private:
    static int32_t Read(const std::function<int32_t()>& source) { return source ? source() : 0; }
};

}  // namespace Game
