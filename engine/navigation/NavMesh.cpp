/*
 * Forwards each call to the world that is current at that moment, so no mesh is held here and a
 * missing world is answered rather than dereferenced.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshWorld.h"

namespace engine {

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path) {
    NavMeshWorld* nav = NavMeshWorld::Current();
    if (!nav) {
        // Empties the result so that corners of an earlier plan are not taken for this one.
        path.ClearCorners();
        return false;
    }
    return nav->CalculatePath(source, target, areaMask, path);
}

int32_t NavMesh::AddNavMeshData(const NavMeshData& data) {
    NavMeshWorld* nav = NavMeshWorld::Current();
    return nav ? nav->AddData(data) : 0;
}

void NavMesh::RemoveNavMeshData(int32_t handle) {
    if (NavMeshWorld* nav = NavMeshWorld::Current()) nav->RemoveData(handle);
}

}  // namespace engine
