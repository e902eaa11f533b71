#pragma once
// The colliders of a world, read in one sweep: what the navmesh bake rasterises. Boxes,
// spheres and capsules come as shapes in their world frame, meshes as world-space triangles.
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderGeometry.h"

namespace engine {

class World;

class Colliders {
public:
    // Every enabled collider on an object active in the hierarchy whose layer is in
    // `layerMask`; triggers only when asked. Scenes in load order, then the keep-alive scene;
    // depth-first within each.
    static std::vector<ColliderGeometry> Collect(const World& world, uint32_t layerMask = ~0u, bool includeTriggers = false);
};

}  // namespace engine
