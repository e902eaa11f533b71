/*
 * Advances a value one time step towards a target, in one and two dimensions, using the same
 * spring. Each call reads the caller's velocity and writes the new one back, so the same variable
 * must be passed at each step.
 */
#include "engine/math/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps the division in SpringOf finite when smoothTime is zero or negative.
constexpr float kMinSmoothTime = 1e-4f;

// The spring's decay over the step (a cheap fit of e^-x) and its stiffness.
struct Spring {
    float omega;
    float decay;
};

Spring SpringOf(float smoothTime, float deltaTime) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Written as a negation so that a NaN step also leaves the value and velocity alone.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const Spring s = SpringOf(smoothTime, deltaTime);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the pull of the spring. maxSpeed must not be negative, as
    // std::clamp needs ordered bounds; infinity means no limit.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // From 0 to 10 at rest, smoothTime 1 and deltaTime 0.1: omega is 2, decay about 0.819, change
    // -10 and temp -2, so velocity becomes about 3.28 and output 10 - 12 * 0.819, about 0.17.
    const float temp = (velocity + s.omega * change) * deltaTime;
    velocity = (velocity - s.omega * temp) * s.decay;
    float output = target + (change + temp) * s.decay;
    // No overshoot: stop at the goal.
    if ((goal - current > 0) == (output > goal)) {
        output = goal;
        velocity = 0;
    }
    return output;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const Spring s = SpringOf(smoothTime, deltaTime);
    const Vector2 goal = target;
    Vector2 change{current.x - target.x, current.y - target.y};
    const float maxChange = maxSpeed * smoothTime;
    const float length = change.magnitude();
    // Scaling the whole vector limits its length and keeps its direction.
    if (length > maxChange) change = change * (maxChange / length);
    target = {current.x - change.x, current.y - change.y};
    const Vector2 temp{(velocity.x + s.omega * change.x) * deltaTime, (velocity.y + s.omega * change.y) * deltaTime};
    velocity = {(velocity.x - s.omega * temp.x) * s.decay, (velocity.y - s.omega * temp.y) * s.decay};
    Vector2 output{target.x + (change.x + temp.x) * s.decay, target.y + (change.y + temp.y) * s.decay};
    // No overshoot: stop at the goal.
    const Vector2 toGoal{goal.x - current.x, goal.y - current.y};
    const Vector2 past{output.x - goal.x, output.y - goal.y};
    // A positive dot product means the output lies beyond the goal along the line of travel;
    // sideways drift alone does not count.
    if (Vector2::Dot(toGoal, past) > 0) {
        output = goal;
        velocity = Vector2::zero();
    }
    return output;
}

}  // namespace engine
