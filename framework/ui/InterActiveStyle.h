#pragma once
// The kinds of interaction a point of the level offers; each has its own prompt icon.
#include <cstdint>

namespace Module {

enum class InterActiveStyle : int32_t {
    Handle = 0,
    HideDoor = 1,
    Lockdead = 2,
    Watch = 3,
    HideToDesk = 4,
    WatchTV = 5,
    ConnotWatchTV = 6,
    noPickUp = 7,
    Shop = 8,
    None = 9,
};

}  // namespace Module
