#pragma once
// NavMesh: the navigation queries on the current world's mesh (NavMeshWorld).
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    // Every area.
    static constexpr int32_t AllAreas = NavMeshAreas::kAllAreas;

    // Plans from source to target over the areas of the mask into `path`: complete, partial (to
    // the reachable point nearest the target) or, with false, invalid (the source is off the
    // mesh, or there is no world).
    static bool CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path);
    // Adds a data to the current world's mesh; its handle, or 0 (logged).
    static int32_t AddNavMeshData(const NavMeshData& data);
    // Takes a data out of the current world's mesh.
    static void RemoveNavMeshData(int32_t handle);
};

}  // namespace engine
