#pragma once
// A contact that began between a body and another collider, as ICollisionHandler hears it.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct Collision {
    // The other side (valid until the end of the frame).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    // A contact point and the normal pointing from the other side towards this one.
    Vector3 point;
    Vector3 normal;
    // This side's velocity relative to the other's as they met (before the step that found it).
    Vector3 relativeVelocity;
};

// Implemented by components on a body's object (or on the object it hit) that hear about
// contacts beginning, after the physics step that found them.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
