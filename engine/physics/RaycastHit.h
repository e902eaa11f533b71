#pragma once
// What a ray query reports. The pointers are valid until the end of the frame (hold a Ref to
// keep them longer).
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    // The surface normal at the point, facing the ray.
    Vector3 normal;
    // From the ray's origin to the point.
    float distance = 0;
    Collider* collider = nullptr;
    // The collider's transform.
    Transform* transform = nullptr;
    // The collider's attached body, or null.
    Rigidbody* rigidbody = nullptr;
};

// Whether a query reports triggers: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction : uint8_t { UseGlobal, Ignore, Collide };

}  // namespace engine
