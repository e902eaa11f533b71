#pragma once
// Physics: the queries and settings of the current world's physics scene (World::physics()).
// Queries see the poses and layers of the moment they are asked (the scene re-reads what
// changed first). With no current world they find nothing.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr uint32_t AllLayers = ~0u;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray, within maxDistance, on a layer in layerMask. A box, sphere
    // or capsule that contains the origin (surface included) is not hit; meshes only on their
    // front faces; triggers as `triggers` says.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything is hit.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first (equal distances: the lower collider id first).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Re-reads the transforms changed since the last read (queries do it themselves).
    static void SyncTransforms();
    // Ray queries answered by the current world's scene.
    static int64_t queryCount();

    // Whether QueryTriggerInteraction::UseGlobal reports triggers (true at start).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // The current scene's gravity; setting it also sets the gravity of later scenes.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // The collision matrix (CollisionMatrix) in the usual spelling.
    static void IgnoreLayerCollision(int32_t a, int32_t b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t a, int32_t b);
};

}  // namespace engine
