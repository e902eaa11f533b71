/*
 * Builds the text of a prop's flags by walking the enum's members and noting which bits found a
 * name.
 */
#include "game/level/PropsStation.h"

namespace Game {

std::string PropsStationName(PropsStation flags) {
    const auto bits = static_cast<int32_t>(flags);
    if (bits == 0) return "None";
    std::string out;
    int32_t named = 0;
    for (const auto& m : EnumMembers(PropsStation{})) {
        const auto bit = static_cast<int32_t>(m.value);
        if (bit == 0 || (bits & bit) != bit) continue;
        named |= bit;
        if (!out.empty()) out += ", ";
        out += m.name;
    }
    // For 18, Off covers bit 2 and 16 remains, giving "Off, 16".
    if (const int32_t rest = bits & ~named; rest != 0) {
        if (!out.empty()) out += ", ";
        out += std::to_string(rest);
    }
    return out;
}

}  // namespace Game
