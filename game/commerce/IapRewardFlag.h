#pragma once
// The flags of one reward bag attempt (RewardBag::GetReward(callback, flag)); any combination.
#include <cstdint>

namespace Game {

enum class IapRewardFlag : int32_t {
    None = 0,
    NoAudio = 1,      // the contents are granted with RewardFlag::NoAudio
    NoLoading = 2,    // no input freeze for the attempt
    NoAnalysis = 4,   // no begin and no success event
    Free = 8,         // granted without advertisement or payment; the ad cooldown is not touched
    NoUpdateDB = 16,  // no order id in the result, no purchase row written or updated
    NoPause = 32,     // the running level is not paused and no close wait is started
};
constexpr IapRewardFlag operator|(IapRewardFlag a, IapRewardFlag b) {
    return static_cast<IapRewardFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr IapRewardFlag operator&(IapRewardFlag a, IapRewardFlag b) {
    return static_cast<IapRewardFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// True when `flag` has any bit of `tar`.
constexpr bool HasFlag(IapRewardFlag flag, IapRewardFlag tar) { return (static_cast<int32_t>(flag) & static_cast<int32_t>(tar)) != 0; }

}  // namespace Game
