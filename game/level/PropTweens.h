#pragma once
// The movements the prop kinds share: local height alone, local Euler angles (the shortest way or
// literally, so a turn beyond 360 degrees goes the long way) and world Euler angles. Each tween
// targets the moved transform and carries the prop's object as its id, so destroying either ends it.
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Game::PropTweens {

// The local y of `transform` to `height` over `seconds`.
engine::Tween LocalMoveY(engine::Transform* transform, float height, float seconds, uint64_t id);
// Local Euler angles to `end`: the shortest way (each axis within 180 degrees) or, with `literal`,
// the angles as written (from the current ones, 0..360), so 720 turns twice.
engine::Tween LocalRotate(engine::Transform* transform, engine::Vector3 end, float seconds, bool literal, uint64_t id);
// The curve as the tween's easing; an empty curve (none authored) leaves the tween linear.
engine::Tween& Ease(engine::Tween& tween, const engine::AnimationCurve& curve);
// World Euler angles to `end`, the shortest way.
engine::Tween Rotate(engine::Transform* transform, engine::Vector3 end, float seconds, uint64_t id);

}  // namespace Game::PropTweens
