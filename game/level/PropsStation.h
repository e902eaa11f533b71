#pragma once
// The state flags of a prop (a bit set) and the texts they travel as: a single flag by its
// member name ("Off"), several by their names joined by ", " in value order ("Locked, Off").
#include <array>
#include <cstdint>
#include <string>

#include "framework/core/EnumNames.h"

namespace Game {

enum class PropsStation : int32_t {
    None = 0,
    Locked = 1,    // needs a matching item or another prop before it opens
    Off = 2,       // closed, not switched on yet
    Hide = 4,      // logically hidden
    UnActive = 8,  // disabled: not active, no interaction
};

constexpr PropsStation operator|(PropsStation a, PropsStation b) {
    return static_cast<PropsStation>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr PropsStation operator&(PropsStation a, PropsStation b) {
    return static_cast<PropsStation>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr PropsStation operator~(PropsStation a) { return static_cast<PropsStation>(~static_cast<int32_t>(a)); }

// Member names of PropsStation.
constexpr auto EnumMembers(PropsStation) {
    using M = Module::EnumMember<PropsStation>;
    using S = PropsStation;
    return std::array{M{S::None, "None"}, M{S::Locked, "Locked"}, M{S::Off, "Off"}, M{S::Hide, "Hide"},
                      M{S::UnActive, "UnActive"}};
}

// The flags' text: "None" for no flag, else the set flags' names joined by ", " in value order;
// bits without a name are written as their number.
std::string PropsStationName(PropsStation flags);

}  // namespace Game
