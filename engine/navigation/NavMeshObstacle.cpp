/*
 * Hands the obstacle's box to the world's navigation on enabling and takes it back on disabling;
 * NavMeshWorld::Update picks up later moves.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

Bounds NavMeshObstacle::worldBounds() const {
    const Transform* t = transform();
    const Vector3 half = Vector3::Scale(size, t->lossyScale()) * 0.5f;
    const Vector3 axes[3] = {t->right() * std::fabs(half.x), t->up() * std::fabs(half.y), t->forward() * std::fabs(half.z)};
    Bounds b;
    b.center = t->TransformPoint(center);
    // Sums how far each half axis reaches along x, y and z: half sizes 1 and 0.1 turned 45 degrees
    // about y give 0.78 in x and z.
    b.extents = {std::fabs(axes[0].x) + std::fabs(axes[1].x) + std::fabs(axes[2].x), std::fabs(axes[0].y) + std::fabs(axes[1].y) + std::fabs(axes[2].y),
                 std::fabs(axes[0].z) + std::fabs(axes[1].z) + std::fabs(axes[2].z)};
    return b;
}

void NavMeshObstacle::OnEnable() { world().navigation().SetObstacle(this, worldBounds(), true); }

void NavMeshObstacle::OnDisable() { world().navigation().SetObstacle(this, Bounds{}, false); }

}  // namespace engine
