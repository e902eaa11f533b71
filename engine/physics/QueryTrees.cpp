// The per-layer trees rays walk. Each leaf carries the box the broadphase keeps for the collider
// (its own leaf's volume, margins included), so a ray meets the same candidates it would meet
// walking the broadphase, less those on layers outside its mask.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/PhysicsSceneState.h"

namespace engine::detail {

namespace {

bool SameBox(const btDbvtVolume& a, const btDbvtVolume& b) { return a.Mins() == b.Mins() && a.Maxs() == b.Maxs(); }

}  // namespace

void SceneState::DropQueryLeaf(ColliderProxy& p) {
    if (!p.queryLeaf) return;
    queryTrees[p.queryLayer].remove(p.queryLeaf);
    p.queryLeaf = nullptr;
}

void SceneState::RefreshQueryTrees() {
    if (!queryTreesStale) return;
    for (auto& entry : proxies) {
        ColliderProxy& p = *entry;
        // A body's object stands for its main collider only (the one it points to).
        const auto* handle = p.bullet ? static_cast<const btDbvtProxy*>(p.bullet->getBroadphaseHandle()) : nullptr;
        if (!handle || p.bullet->getUserPointer() != &p) {
            DropQueryLeaf(p);
            continue;
        }
        btDbvtVolume box = handle->leaf->volume;
        if (p.queryLeaf && p.queryLayer != p.layer) DropQueryLeaf(p);
        if (!p.queryLeaf) {
            p.queryLayer = p.layer;
            p.queryLeaf = queryTrees[p.layer].insert(box, &p);
        } else if (!SameBox(p.queryLeaf->volume, box)) {
            queryTrees[p.layer].update(p.queryLeaf, box);
        }
    }
    queryTreesStale = false;
}

}  // namespace engine::detail
