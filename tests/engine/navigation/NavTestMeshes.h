#pragma once
// Hand-made navmeshes for the tests, written as rectangles on the ground in the engine's space
// (x right, z forward) and stored in NavMeshData's form, plus a world that steps frames of a
// quarter second without fixed steps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSpace.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine::testing {

// Rectangles x0..x1 by z0..z1 on the floor at height y; rectangles that share a whole edge are
// neighbours (a T-junction is not: split the long side).
class RectMesh {
public:
    RectMesh& Add(float x0, float z0, float x1, float z1, uint8_t area = NavMeshAreas::kWalkable, float y = 0) {
        rects_.push_back({x0, z0, x1, z1, y, area});
        return *this;
    }

    NavMeshData Build() const {
        NavMeshData d;
        float minX = 1e9f, minY = 1e9f, minZ = 1e9f;  // Detour space
        for (const Rect& r : rects_) {
            minX = std::fmin(minX, r.x0);
            minY = std::fmin(minY, r.y);
            minZ = std::fmin(minZ, -r.z1);
        }
        d.origin[0] = minX;
        d.origin[1] = minY;
        d.origin[2] = minZ;
        std::map<std::tuple<int, int, int>, uint16_t> index;
        auto vertex = [&](float x, float y, float z) {
            float p[3];
            navspace::ToDetour({x, y, z}, p);
            const auto key = std::make_tuple(static_cast<int>(std::lround((p[0] - d.origin[0]) / d.cellSize)),
                                             static_cast<int>(std::lround((p[1] - d.origin[1]) / d.cellHeight)),
                                             static_cast<int>(std::lround((p[2] - d.origin[2]) / d.cellSize)));
            auto [it, fresh] = index.emplace(key, static_cast<uint16_t>(d.vertices.size() / 3));
            if (fresh) {
                d.vertices.push_back(static_cast<uint16_t>(std::get<0>(key)));
                d.vertices.push_back(static_cast<uint16_t>(std::get<1>(key)));
                d.vertices.push_back(static_cast<uint16_t>(std::get<2>(key)));
            }
            return it->second;
        };
        for (const Rect& r : rects_) {
            // Recast's winding: counter-clockwise seen from above in the engine's space.
            d.polygons.push_back({vertex(r.x0, r.y, r.z0), vertex(r.x1, r.y, r.z0), vertex(r.x1, r.y, r.z1), vertex(r.x0, r.y, r.z1)});
            d.areas.push_back(r.area);
            d.flags.push_back(static_cast<uint16_t>(1u << r.area));
        }
        return d;
    }

private:
    struct Rect {
        float x0, z0, x1, z1, y;
        uint8_t area;
    };
    std::vector<Rect> rects_;
};

// Two rooms of 10 x 10 joined by a door corridor 2 long and 2 wide (x 10..12, z 4..6) whose
// polygon has the obstacle area, as the bake leaves a door.
inline RectMesh TwoRooms() {
    RectMesh m;
    m.Add(0, 0, 10, 4).Add(0, 4, 10, 6).Add(0, 6, 10, 10);
    m.Add(10, 4, 12, 6, NavMeshAreas::kObstacle);
    m.Add(12, 0, 22, 4).Add(12, 4, 22, 6).Add(12, 6, 22, 10);
    return m;
}

// The two rooms and an island (x 30..35, z 0..5) that no path reaches.
inline RectMesh TwoRoomsAndIsland() { return TwoRooms().Add(30, 0, 35, 5); }

// An L: north along x 0..2 up to z 10, then east along z 8..10 up to x 10.
inline RectMesh LShape() {
    RectMesh m;
    m.Add(0, 0, 2, 8).Add(0, 8, 2, 10).Add(2, 8, 10, 10);
    return m;
}

class NavWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    NavWorld() { Time::SetFixedDeltaTime(0.0f); }

    NavMeshWorld& nav() { return world.navigation(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    World world;
};

// Near enough for points that went through the cell grid and float steps.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
