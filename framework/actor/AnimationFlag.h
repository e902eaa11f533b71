#pragma once
// The flags of a play on an animation layer, the stations of a play and the two layer-fade
// directions an owner is asked about.
#include <cstdint>

namespace Module {

// How a play treats its layer's weight.
enum class AnimationFlag : int32_t {
    None = 0,
    NotFadeIn = 1,      // the layer weight goes to 1 at once
    NotAutoOut = 2,     // the layer is not faded out when the play completes or breaks
    IgnoreActive = 4,   // kept for the owners; nothing tests it
    NotFadeOut = 8,     // the layer weight drops to 0 at once instead of fading
    ForceFadeOut = 16,  // the layer fades out even while other animations still hold it
};

constexpr AnimationFlag operator|(AnimationFlag a, AnimationFlag b) {
    return static_cast<AnimationFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AnimationFlag operator&(AnimationFlag a, AnimationFlag b) {
    return static_cast<AnimationFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// True when every bit of `bits` is set in `flag`.
constexpr bool HasFlag(AnimationFlag flag, AnimationFlag bits) { return (flag & bits) == bits; }

// Where a play stands.
enum class AnimationPlayStation : int32_t { Playing = 0, Pause = 1, Complete = 2, Break = 3 };

// Which layer-fade time is asked of the owner.
enum class AnimationTranslate : int32_t { Enter = 0, Exit = 1 };

}  // namespace Module
