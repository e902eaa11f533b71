#pragma once
// The stacking policy of a buff added by name.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Module {

// IgnoreSecond: a present buff of that name and kind wins, the new one is not added;
// Restart: a present buff of that name is restarted instead of adding another;
// Independent: always a new buff.
enum class BuffType : int32_t { IgnoreSecond = 0, Restart = 1, Independent = 2 };

// Member names, for texts and diagnostics.
constexpr auto EnumMembers(BuffType) {
    using M = EnumMember<BuffType>;
    return std::array{M{BuffType::IgnoreSecond, "IgnoreSecond"}, M{BuffType::Restart, "Restart"},
                      M{BuffType::Independent, "Independent"}};
}

}  // namespace Module
