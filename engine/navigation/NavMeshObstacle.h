#pragma once
// NavMeshObstacle: a box (a door) that shuts the navmesh polygons the bake kept apart for it.
// The bake gives the box's polygons an area of their own (NavMeshAreas::kObstacle) and leaves the
// colliders of the obstacle's object out; while the obstacle is enabled those polygons carry the
// excluded flag, so no path crosses them, and agents whose corridor crosses one plan again.
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
public:
    // The box in the object's space.
    Vector3 center;
    Vector3 size = Vector3::one();

    // The box in world space (axis-aligned around the turned box).
    Bounds worldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
