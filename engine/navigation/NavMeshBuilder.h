#pragma once
// NavMeshBuilder: bakes collider shapes into NavMeshData with Recast.
//
// Boxes, spheres and capsules are rasterised as solids (each cell's column through the shape,
// sampled at the cell's centre), so nothing walkable is left inside them; their top is walkable
// where its slope is within the agent's. Mesh triangles are rasterised as surfaces, front faces
// wound clockwise seen from their front (the engine's convention). Then Recast's usual steps:
// ledges, low ceilings and low obstacles filtered, the walkable area eroded by the agent radius,
// each obstacle box given the obstacle area (rcMarkBoxArea) so its polygons stand apart,
// watershed regions, contours, polygons of up to six corners. The same input gives the same data.
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

class NavMeshBuilder {
public:
    // Bakes the shapes (world space) and obstacle boxes; false with `error` set when nothing
    // walkable is left or Recast fails.
    static bool Build(const NavigationSettings& settings, const std::vector<ColliderGeometry>& shapes, const std::vector<Bounds>& obstacles,
                      NavMeshData& out, std::string& error);

    // Where the vertical line through (x, z) crosses a solid shape: [bottom, top], and the up
    // component of the surface normal at the top. False when it misses (or for a mesh).
    static bool VerticalSpan(const ColliderGeometry& shape, float x, float z, float& bottom, float& top, float& topNormalY);
};

}  // namespace engine
