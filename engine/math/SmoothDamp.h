#pragma once
// SmoothDamp: moves a value towards a target like a critically damped spring, reaching it in
// about `smoothTime` seconds without overshooting. `velocity` is the caller's state, carried
// from one step to the next. A step of no time changes nothing.
#include <limits>

#include "engine/math/Vector2.h"

namespace engine {

// One step of `deltaTime` seconds; the speed never exceeds maxSpeed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
// The same for a 2D value (the speed limit on its length).
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
