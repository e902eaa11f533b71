#pragma once
// The schedule a buff runs on: its total time and its tick intervals, as its owner gives them.
#include <cstdint>
#include <utility>
#include <vector>

namespace Module {

struct BuffOption {
    // The layer given when adding.
    int32_t layCount = 0;
    // Seconds until the buff ends.
    float totalTime = 0;
    // Seconds between ticks, used in turn and accumulated; empty: no ticks.
    std::vector<float> interval;

    BuffOption() = default;
    BuffOption(float totalTime_, std::vector<float> interval_, int32_t layCount_)
        : layCount(layCount_), totalTime(totalTime_), interval(std::move(interval_)) {}
};

}  // namespace Module
