#pragma once
// The station of a skill and the flags of a break.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Module {

// Ready to release, releasing its actions, cooling down.
enum class SkillStation : int32_t { Ready = 0, OnRelease = 1, CD = 2 };

constexpr auto EnumMembers(SkillStation) {
    using M = EnumMember<SkillStation>;
    return std::array{M{SkillStation::Ready, "Ready"}, M{SkillStation::OnRelease, "OnRelease"},
                      M{SkillStation::CD, "CD"}};
}

// WithAnimation: the break is reported to the skill as one with animation (OnBreak(true));
// BreakAction: the running action is broken too.
enum class BreakSkillFlag : int32_t { None = 0, WithAnimation = 1, BreakAction = 2 };

constexpr BreakSkillFlag operator|(BreakSkillFlag a, BreakSkillFlag b) {
    return static_cast<BreakSkillFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr BreakSkillFlag operator&(BreakSkillFlag a, BreakSkillFlag b) {
    return static_cast<BreakSkillFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Whether `flag` holds every bit of `bits`.
constexpr bool HasFlag(BreakSkillFlag flag, BreakSkillFlag bits) { return (flag & bits) == bits; }

}  // namespace Module
