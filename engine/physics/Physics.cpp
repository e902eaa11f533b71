/*
 * Forwards static calls to the physics scene of whichever world is current, looked up anew by each
 * call that needs it. The Raycast and RaycastAll overloads funnel into one form each before they
 * reach the scene. Without a current world queries come back false, empty or zero, while the
 * trigger default, the gravity setting and the collision matrix still work because they are held
 * outside the scene.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

PhysicsScene* Current() {
    World* w = World::Current();
    return w ? &w->physics() : nullptr;
}

// One flag for the whole process, in a function-local static, so it outlives a change of world.
bool& HitTriggers() {
    static bool hit = true;
    return hit;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsScene* scene = Current();
    // `hit` is written only when the scene finds something; on a miss it keeps the caller's old
    // values.
    return scene && scene->Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsScene* scene = Current();
    return scene ? scene->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

void Physics::SyncTransforms() {
    if (PhysicsScene* scene = Current()) scene->SyncTransforms();
}

int64_t Physics::queryCount() {
    PhysicsScene* scene = Current();
    return scene ? scene->queryCount() : 0;
}

bool Physics::queriesHitTriggers() { return HitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { HitTriggers() = hit; }

Vector3 Physics::gravity() {
    PhysicsScene* scene = Current();
    return scene ? scene->gravity() : PhysicsSettings::gravity();
}

void Physics::SetGravity(Vector3 g) {
    // Both writes are needed: a new scene reads PhysicsSettings once, when it is built, while a
    // running one keeps its own gravity.
    PhysicsSettings::SetGravity(g);
    if (PhysicsScene* scene = Current()) scene->SetGravity(g);
}

void Physics::IgnoreLayerCollision(int32_t a, int32_t b, bool ignore) { CollisionMatrix::SetMeets(a, b, !ignore); }
// Out-of-range layers never meet, so this reports them as ignored.
bool Physics::GetIgnoreLayerCollision(int32_t a, int32_t b) { return !CollisionMatrix::Meets(a, b); }

}  // namespace engine
