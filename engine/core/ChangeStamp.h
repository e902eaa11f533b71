#pragma once
// A process-wide counter of pose, hierarchy and layer changes. Each change takes the next value,
// so "the highest stamp up an object's parent chain" grows whenever anything that decides its
// world pose changes, and Latest() unchanged means nothing changed anywhere.
#include <cstdint>

namespace engine {

class ChangeStamp {
public:
    // A new stamp, higher than every one given before.
    static uint64_t Next() { return ++Counter(); }
    // The last stamp given (0 before any change).
    static uint64_t Latest() { return Counter(); }

private:
    static uint64_t& Counter() {
        static uint64_t counter = 0;
        return counter;
    }
};

}  // namespace engine
