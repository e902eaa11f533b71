#pragma once
// One numbered event that a sender fires: its number and the text sent with it.
#include <cstdint>
#include <string>

namespace Module {

struct EventID {
    int32_t eventKey = 0;
    std::string eventArgs;

    // The decimal text of eventKey.
    std::string ToString() const { return std::to_string(eventKey); }
};

}  // namespace Module
