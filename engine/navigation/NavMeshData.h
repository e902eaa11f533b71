#pragma once
// NavMeshData: the one readable form of a navigation mesh, Recast's polygon mesh in Detour's
// space (right-handed: see NavMeshSpace.h). The bake writes it, tests write it by hand, and
// BuildDetourData turns it into the tile data Detour queries (dtCreateNavMeshData).
//
// As JSON (the ".navmesh" files):
//   {"origin": [x, y, z],            the lower corner; a vertex (i, j, k) lies at
//    "cellSize": 0.1,                origin + (i * cellSize, j * cellHeight, k * cellSize)
//    "cellHeight": 0.1,
//    "agent": {"radius": 0.5, "height": 2, "climb": 0.4},
//    "vertices": [[i, j, k], ...],   whole numbers 0-65534
//    "polygons": [[v0, v1, v2, ...], ...],   3 to 6 vertices each, wound as Recast winds them
//    "areas": [0, ...],              per polygon: 0 walkable, 3 an obstacle's box (NavMeshAreas)
//    "flags": [1, ...]}              per polygon; optional, 1 << area when left out
// Neighbours are not stored: polygons sharing an edge (the same two vertices) are neighbours.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

// The area numbers polygons carry; a path filter's area mask has bit (1 << area) per area.
struct NavMeshAreas {
    static constexpr uint8_t kWalkable = 0;
    static constexpr uint8_t kNotWalkable = 1;
    static constexpr uint8_t kJump = 2;
    static constexpr uint8_t kObstacle = 3;   // the box of a NavMeshObstacle, kept apart by the bake
    static constexpr uint16_t kExcludedFlag = 0x8000;  // set while an obstacle holds the polygon
    static constexpr int32_t kAllAreas = -1;
};

struct NavMeshData {
    // Detour's limit.
    static constexpr int32_t kMaxVertsPerPolygon = 6;

    float origin[3] = {0, 0, 0};  // Detour space
    float cellSize = 0.1f;        // the grid of the vertices: horizontal
    float cellHeight = 0.1f;      // and vertical
    float agentRadius = 0.5f;     // the agent it was baked for
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    std::vector<uint16_t> vertices;                // 3 per vertex
    std::vector<std::vector<uint16_t>> polygons;   // vertex indices
    std::vector<uint8_t> areas;                    // per polygon
    std::vector<uint16_t> flags;                   // per polygon

    // The JSON form above (integers and the stored floats: the same data gives the same bytes).
    Json ToJson() const;
    // Reads the JSON form; false with `error` set when a key is missing or out of range.
    static bool FromJson(const Json& json, NavMeshData& out, std::string& error);

    // Detour tile data (dtAlloc'ed; the navmesh that adds it frees it), for the tile layer given;
    // null with `error` set when the mesh is malformed.
    unsigned char* BuildDetourData(int32_t layer, int32_t& size, std::string& error) const;
};

}  // namespace engine
