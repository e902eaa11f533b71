#pragma once
// PhysicsScene: a world's colliders and bodies in one Bullet dynamics world (each World owns
// one; engine::Physics acts on the current world's).
//
// The fixed step (World, after FixedUpdate) calls Simulate, which runs in this order:
//   1. sync       poses, shapes, layers and trigger flags that changed since the last read
//                 (change stamps on transforms, objects and colliders say which)
//   2. step       one Bullet step of the fixed length (no sub-steps, no random solver order)
//   3. write back the poses of moving bodies onto their transforms
//   4. pairs      trigger overlaps (every trigger against every collider whose layer meets it,
//                 static ones included) and new body contacts; enter / exit events buffered
// then DeliverEvents hands the buffered events to the handlers, skipping any whose side was
// destroyed or disabled since. Queries sync first, so they see the poses and layers of now.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
struct ColliderProxy;
struct BodyProxy;
struct SceneState;
}  // namespace detail

// A capsule cast's first contact (the character mover's probe).
struct SweepHit {
    // Fraction of the cast at the contact (0 to 1).
    float fraction = 1;
    Vector3 point;
    // The surface normal, facing the capsule.
    Vector3 normal;
    Collider* collider = nullptr;
};

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The fixed step: sync, one Bullet step of `dt`, poses written back, pairs found.
    void Simulate(float dt);
    // Hands the events buffered by Simulate to their handlers.
    void DeliverEvents();
    // Re-reads what changed since the last read (poses, shapes, layers, trigger flags).
    void SyncTransforms();

    // The nearest hit along the ray within maxDistance on a layer in `layerMask`.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                 RaycastHit& hit);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
    // Casts an upright capsule (`radius`, `height` end to end) from one centre to another against
    // the solid colliders whose layer meets `layer`, ignoring `self`.
    bool SweepCapsule(float radius, float height, Vector3 from, Vector3 to, int32_t layer, const Collider* self, SweepHit& hit);

    // Ray queries answered since the scene began.
    int64_t queryCount() const { return queryCount_; }
    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);
    // Colliders and bodies in the scene now.
    size_t colliderCount() const;
    size_t bodyCount() const;
    // The Bullet world itself (benchmarks compare against its own queries).
    btDiscreteDynamicsWorld* bulletWorld();

    // Registration: colliders and bodies join when enabled and active, leave when disabled or
    // destroyed (their pairs end without events).
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

private:
    friend class Rigidbody;
    // Reads a body's settings again (mass, kinematic, gravity, damping, rotation freeze).
    void Refresh(Rigidbody* body);
    std::unique_ptr<detail::SceneState> state_;
    int64_t queryCount_ = 0;
};

}  // namespace engine
