/*
 * Turns collider shapes into navigation polygons by way of Recast. Build sizes a voxel grid around
 * the shapes and fills it: RasteriseSolid asks VerticalSpan for the height range of a box, sphere
 * or capsule at each cell centre, while RasteriseMesh hands triangles to Recast. The grid then
 * passes through filters, compaction, erosion, obstacle marking, regions, contours and polygons;
 * each stage reads the one before, so the order matters. Engine and Recast space are mirrored in
 * z, which is why the z limits are swapped after conversion.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSpace.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Recast's objects must go back through its own free functions; as unique_ptr deleters, these four
// release them on every early return of Build.
struct FreeHeightfield {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// Narrows [lo, hi] to where lo <= a + y * b <= hi holds; false when nothing is left.
bool Narrow(float a, float b, float lo, float hi, float& y0, float& y1, int& bindsTop, int axis) {
    // The line runs parallel to this pair of planes: it is inside them at every height or at none.
    if (std::fabs(b) < 1e-9f) return a >= lo && a <= hi;
    // With a = 2, b = 0.5 and limits -1 and 1, y runs from -6 to -2. A negative b gives the two
    // ends in reverse, hence the swap.
    float from = (lo - a) / b, to = (hi - a) / b;
    if (from > to) std::swap(from, to);
    y0 = std::max(y0, from);
    if (to < y1) {
        y1 = to;
        // Remembers which axis set the upper end, so that BoxSpan knows through which face the
        // line leaves.
        bindsTop = axis;
    }
    return y0 <= y1;
}

bool BoxSpan(const ColliderGeometry& g, Vector3 p, float& bottom, float& top, float& normalY) {
    // In the box's own space the vertical line through p becomes a + y * b, and the box is three
    // pairs of planes, each narrowing the range of y in turn.
    const Quaternion toLocal = Quaternion::Inverse(g.rotation);
    const Vector3 a = toLocal * (p - g.position);
    const Vector3 b = toLocal * Vector3::up();
    const float av[3] = {a.x, a.y, a.z}, bv[3] = {b.x, b.y, b.z}, h[3] = {g.halfExtents.x, g.halfExtents.y, g.halfExtents.z};
    float y0 = -1e30f, y1 = 1e30f;
    int binds = -1;
    for (int i = 0; i < 3; ++i)
        if (!Narrow(av[i], bv[i], -h[i], h[i], y0, y1, binds, i)) return false;
    if (binds < 0) return false;
    bottom = y0;
    top = y1;
    // b is the world's up direction in box axes, so this component is the upward part of the top
    // face's normal: about 0.87 for a box tilted by 30 degrees.
    normalY = std::fabs(bv[binds]);
    return true;
}

bool SphereSpan(Vector3 c, float r, Vector3 p, float& bottom, float& top) {
    const float dx = p.x - c.x, dz = p.z - c.z;
    const float d2 = dx * dx + dz * dz;
    if (d2 > r * r) return false;
    // Half the chord at this distance from the centre: radius 5 and distance 3 give 4. At the rim
    // it is 0 and bottom equals top.
    const float h = std::sqrt(r * r - d2);
    bottom = c.y - h;
    top = c.y + h;
    return true;
}

bool CapsuleSpan(const ColliderGeometry& g, Vector3 p, float& bottom, float& top, float& normalY) {
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const Vector3 u = g.rotation * axes[std::clamp(g.axis, 0, 2)];
    // Half the length between the two cap centres: height 2 and radius 0.5 give 0.5. A capsule no
    // taller than its diameter gives 0 and is a sphere.
    const float half = std::max(0.0f, g.height * 0.5f - g.radius);
    const Vector3 a = g.position - u * half, b = g.position + u * half;
    const float r = g.radius;
    float lo = 1e30f, hi = -1e30f;
    float y0 = 0, y1 = 0;
    // The span is the union of both caps and the cylinder; lo and hi start crossed, so they stay
    // crossed if none of the three is hit.
    if (SphereSpan(a, r, p, y0, y1)) lo = std::min(lo, y0), hi = std::max(hi, y1);
    if (SphereSpan(b, r, p, y0, y1)) lo = std::min(lo, y0), hi = std::max(hi, y1);
    // The cylinder between: the radial distance to the axis within r, the axial one within the
    // segment. With the point p + y * up and w = p - a: radial^2 = A y^2 + B y + C.
    const Vector3 w = Vector3(p.x, 0, p.z) - a;
    const float wu = Vector3::Dot(w, u), ue = u.y, len = half * 2.0f;
    const float qa = 1 - ue * ue, qb = 2 * (w.y - wu * ue), qc = w.sqrMagnitude() - wu * wu - r * r;
    float c0 = -1e30f, c1 = 1e30f;
    bool cylinder = true;
    // An upright axis makes the radial distance the same at every height, so the quadratic has no
    // y term to solve and only the inside test remains.
    if (qa < 1e-9f) {
        cylinder = qc <= 0;
    } else {
        const float disc = qb * qb - 4 * qa * qc;
        if (disc < 0) cylinder = false;
        else {
            const float s = std::sqrt(disc);
            c0 = (-qb - s) / (2 * qa);
            c1 = (-qb + s) / (2 * qa);
        }
    }
    int binds = 0;
    // Cuts the radial range down to the heights between the two cap centres; binds is required by
    // Narrow and not read here.
    if (cylinder && Narrow(wu, ue, 0, len, c0, c1, binds, 0)) lo = std::min(lo, c0), hi = std::max(hi, c1);
    if (lo > hi) return false;
    bottom = lo;
    top = hi;
    // The normal at the top: from the nearest point of the segment.
    const Vector3 q(p.x, top, p.z);
    const float t = std::clamp(Vector3::Dot(q - a, u), 0.0f, len);
    const Vector3 n = q - (a + u * t);
    normalY = r > 0 ? std::fabs(n.y) / r : 1.0f;
    return true;
}

void RasteriseSolid(rcContext& ctx, rcHeightfield& hf, const ColliderGeometry& g, float walkableCos, int mergeClimb) {
    // The cells whose centres the shape's box covers.
    float lo[3], hi[3];
    navspace::ToDetour(g.bounds.min(), lo);
    navspace::ToDetour(g.bounds.max(), hi);
    // The mirroring turned the smaller z into the larger one.
    if (lo[2] > hi[2]) std::swap(lo[2], hi[2]);
    const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((hi[0] - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo[2] - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((hi[2] - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const float centre[3] = {hf.bmin[0] + (x + 0.5f) * hf.cs, 0, hf.bmin[2] + (z + 0.5f) * hf.cs};
            float bottom = 0, top = 0, normalY = 0;
            if (!NavMeshBuilder::VerticalSpan(g, centre[0], navspace::FromDetour(centre).z, bottom, top, normalY)) continue;
            // Heights become cell counts above the grid's floor.
            const float from = (bottom - hf.bmin[1]) / hf.ch, to = (top - hf.bmin[1]) / hf.ch;
            if (to < 0) continue;
            // The small tolerance absorbs rounding: a top at 5.00003 cells ends at 5, not 6. The
            // lower limit smin + 1 gives even a flat shape one cell of thickness.
            const int smin = std::clamp(static_cast<int>(std::floor(from + 1e-4f)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(static_cast<int>(std::ceil(to - 1e-4f)), smin + 1, RC_SPAN_MAX_HEIGHT);
            const unsigned char area = normalY >= walkableCos ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Where spans merge and their tops differ by no more than mergeClimb, Recast keeps the
            // walkable area.
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), area, mergeClimb);
        }
}

void RasteriseMesh(rcContext& ctx, rcHeightfield& hf, const ColliderGeometry& g, float slope, int mergeClimb) {
    const size_t count = g.triangles.size() / 3;
    if (count == 0) return;
    // Corners are not shared: each triangle owns nine floats, and the indices simply count up, as
    // the marking call wants them.
    std::vector<float> verts(count * 9);
    std::vector<int> tris(count * 3);
    for (size_t t = 0; t < count; ++t) {
        // Mirroring z turns the winding over: swap two corners to keep the front face up.
        navspace::ToDetour(g.triangles[t * 3], &verts[t * 9]);
        navspace::ToDetour(g.triangles[t * 3 + 2], &verts[t * 9 + 3]);
        navspace::ToDetour(g.triangles[t * 3 + 1], &verts[t * 9 + 6]);
        for (int k = 0; k < 3; ++k) tris[t * 3 + static_cast<size_t>(k)] = static_cast<int>(t * 3) + k;
    }
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    // Takes the slope in degrees, unlike RasteriseSolid with its cosine; triangles that are too
    // steep keep the null area but are still rasterised, so they block.
    rcMarkWalkableTriangles(&ctx, slope, verts.data(), static_cast<int>(count * 3), tris.data(), static_cast<int>(count), areas.data());
    rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(count), hf, mergeClimb);
}

}  // namespace

bool NavMeshBuilder::VerticalSpan(const ColliderGeometry& shape, float x, float z, float& bottom, float& top, float& topNormalY) {
    const Vector3 p(x, 0, z);
    switch (shape.shape) {
        case ColliderShape::Box:
            return BoxSpan(shape, p, bottom, top, topNormalY);
        case ColliderShape::Sphere:
            if (!SphereSpan(shape.position, shape.radius, p, bottom, top)) return false;
            // For radius 2 and a top 1.6 above the centre this is 0.8; a cell over the middle
            // gives 1.
            topNormalY = shape.radius > 0 ? (top - shape.position.y) / shape.radius : 1.0f;
            return true;
        case ColliderShape::Capsule:
            return CapsuleSpan(shape, p, bottom, top, topNormalY);
        case ColliderShape::Mesh:
            // Meshes have no single span per column; Build sends them to RasteriseMesh.
            return false;
    }
    return false;
}

bool NavMeshBuilder::Build(const NavigationSettings& s, const std::vector<ColliderGeometry>& shapes, const std::vector<Bounds>& obstacles,
                           NavMeshData& out, std::string& error) {
    if (shapes.empty()) {
        error = "no collider to bake";
        return false;
    }
    // Starts from a real shape so that the box does not stretch to the origin.
    Bounds all = shapes.front().bounds;
    for (const ColliderGeometry& g : shapes) all.Encapsulate(g.bounds);
    float bmin[3], bmax[3];
    navspace::ToDetour(all.min(), bmin);
    navspace::ToDetour(all.max(), bmax);
    std::swap(bmin[2], bmax[2]);
    bmax[1] += s.agentHeight;

    // Height and radius round up and climb rounds down, so the grid never promises more room than
    // the agent has. With cells 0.3 high, a height of 2 becomes 7 cells and a climb of 0.4 becomes
    // 1.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    const float walkableCos = std::cos(s.agentSlope * kDegToRad);

    rcContext ctx(false);
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);
    std::unique_ptr<rcHeightfield, FreeHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, width, height, bmin, bmax, s.cellSize, s.cellHeight)) {
        error = "Recast could not make the heightfield";
        return false;
    }
    for (const ColliderGeometry& g : shapes) {
        if (g.shape == ColliderShape::Mesh) RasteriseMesh(ctx, *hf, g, s.agentSlope, walkableClimb);
        else RasteriseSolid(ctx, *hf, g, walkableCos, walkableClimb);
    }
    // Runs before the ledge filter, because it can make spans walkable again that the ledge filter
    // has to judge.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
    // Erosion pulls the walkable area back from its edges by the agent's radius, so that the agent
    // can later be treated as a point.
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf) || !rcErodeWalkableArea(&ctx, walkableRadius, *chf)) {
        error = "Recast could not make the compact heightfield";
        return false;
    }
    for (const Bounds& box : obstacles) {
        float lo[3], hi[3];
        navspace::ToDetour(box.min(), lo);
        navspace::ToDetour(box.max(), hi);
        std::swap(lo[2], hi[2]);
        // Changes only cells that are still walkable after erosion. With an area of their own they
        // form separate regions, and so separate polygons.
        rcMarkBoxArea(&ctx, lo, hi, NavMeshAreas::kObstacle, *chf);
    }
    // In cells: with cells of 0.25, isolated regions under 4 square units are dropped, and those
    // under 25 are merged into a neighbour where possible.
    const int minRegionArea = 8 * 8, mergeRegionArea = 20 * 20;
    // The regions are grown from the distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, minRegionArea, mergeRegionArea)) {
        error = "Recast could not make the regions";
        return false;
    }
    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    // Recast wants the edge length in cells: 12 units at a cell size of 0.25 make 48. Only edges
    // along walls are split by it.
    const int maxEdgeLength = static_cast<int>(12.0f / s.cellSize);
    if (!contours || !rcBuildContours(&ctx, *chf, 1.3f, maxEdgeLength, *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        error = "Recast could not make the contours";
        return false;
    }
    std::unique_ptr<rcPolyMesh, FreePolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, NavMeshData::kMaxVertsPerPolygon, *mesh)) {
        error = "Recast could not make the polygons";
        return false;
    }
    if (mesh->npolys == 0) {
        error = "nothing walkable";
        return false;
    }

    NavMeshData d;
    for (int i = 0; i < 3; ++i) d.origin[i] = mesh->bmin[i];
    d.cellSize = mesh->cs;
    d.cellHeight = mesh->ch;
    d.agentRadius = s.agentRadius;
    d.agentHeight = s.agentHeight;
    d.agentClimb = s.agentClimb;
    // Vertices stay whole cell counts; origin and cell sizes, stored above, are needed to turn
    // them back into positions.
    d.vertices.assign(mesh->verts, mesh->verts + mesh->nverts * 3);
    const int nvp = mesh->nvp;
    for (int p = 0; p < mesh->npolys; ++p) {
        // Each polygon takes 2 * nvp entries, its vertex indices and then its neighbours. Only the
        // first half is read, up to the null index that pads shorter polygons.
        const unsigned short* src = &mesh->polys[p * 2 * nvp];
        std::vector<uint16_t> poly;
        for (int j = 0; j < nvp && src[j] != RC_MESH_NULL_IDX; ++j) poly.push_back(src[j]);
        const uint8_t area = mesh->areas[p] == RC_WALKABLE_AREA ? NavMeshAreas::kWalkable : mesh->areas[p];
        d.polygons.push_back(std::move(poly));
        d.areas.push_back(area);
        // One bit per area: area 3 gives 8. An area number must stay below 16 to fit the 16-bit
        // flags.
        d.flags.push_back(static_cast<uint16_t>(1u << area));
    }
    // Assigned only here, so a failed build leaves the caller's data as it was.
    out = std::move(d);
    return true;
}

}  // namespace engine
