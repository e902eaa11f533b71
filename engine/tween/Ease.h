#pragma once
// Easing functions of the tween facility: Robert Penner's set. Each maps the elapsed fraction
// t in [0, 1] of a tween to the fraction of its change; 0 gives 0 and 1 gives 1 exactly (the back
// and elastic kinds leave [0, 1] in between).
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The easing of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
