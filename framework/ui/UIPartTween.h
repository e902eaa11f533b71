#pragma once
// A part animation placed on a view's child: moves (local position), scales or fades (the
// object's alpha group) from `from` to `to` over `duration` seconds of unscaled time, after
// `delay`. The view's enter animation restarts it from the beginning, the exit animation plays it
// back to `from`; `loops` -1 is endless, and such an animation is left alone by both.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Module {

class UIPartTween : public engine::Behaviour {
public:
    enum class Kind : int32_t { LocalMove = 0, Scale = 1, Fade = 2 };

    Kind kind = Kind::LocalMove;
    // Fade reads x.
    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 0.2f;
    float delay = 0;
    int32_t loops = 1;

    // Sets `from` and animates to `to`.
    virtual void Restart();
    // Animates from where it stands back to `from`.
    virtual void PlayBackwards();
    const engine::Tween& tween() const { return tween_; }

private:
    void Play(engine::Vector3 target);
    void Apply(engine::Vector3 value);

    engine::Tween tween_;
};

}  // namespace Module
