#pragma once
// The flags of one grant of a reward object.
#include <cstdint>

namespace Module {

enum class RewardFlag : int32_t {
    None = 0,
    NoAudio = 1,   // the grant plays no sound
    NoRecord = 2,  // the grant is not recorded (collection, statistics)
};
constexpr RewardFlag operator|(RewardFlag a, RewardFlag b) { return static_cast<RewardFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr RewardFlag operator&(RewardFlag a, RewardFlag b) { return static_cast<RewardFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b)); }
constexpr bool HasFlag(RewardFlag set, RewardFlag bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }

}  // namespace Module
