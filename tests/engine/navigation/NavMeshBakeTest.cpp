// The bake of a fixture scene: a floor split by a wall with a door, a pillar, a trigger and a
// box on a layer that is not walkable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "NavTestMeshes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"

namespace engine::testing {
namespace {

constexpr const char* kAddress = "Assets/Bundles/Scenes/Arena.scene";

// x 0..20, z 0..10, the floor's top at y 0; the wall at x 10 leaves a 2 wide door at z 4..6.
constexpr const char* kArena = R"({"roots": [
  {"name": "Arena", "components": [{"type": "NavMeshSurface"}, {"type": "SomeGameScript", "fields": {"speed": 3}}], "children": [
    {"name": "Floor", "transform": {"position": [10, -0.1, 5]},
     "components": [{"type": "BoxCollider", "fields": {"size": [20, 0.2, 10]}}]},
    {"name": "Pillar", "transform": {"position": [5, 1.5, 5]},
     "components": [{"type": "BoxCollider", "fields": {"size": [1, 3, 1]}}]},
    {"name": "WallSouth", "transform": {"position": [10, 1.5, 2]},
     "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 3, 4]}}]},
    {"name": "WallNorth", "transform": {"position": [10, 1.5, 8]},
     "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 3, 4]}}]},
    {"name": "Door", "transform": {"position": [10, 1.5, 5]},
     "components": [{"type": "NavMeshObstacle", "fields": {"size": [1, 3, 2]}}],
     "children": [{"name": "Leaf", "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 3, 2]}}]}]},
    {"name": "Trigger", "transform": {"position": [15, 1, 5]},
     "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}}]},
    {"name": "Screen", "layer": 5, "transform": {"position": [15, 1, 8]},
     "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 1]}}]}
  ]}
]})";

// Registers the arena as a text asset along with the component types the bake has to read. Assets
// and the registry are static, so they are cleared on both sides of a test.
class NavMeshBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::Reset();
        ComponentRegistry::Reset();
        RegisterPhysicsComponents();
        RegisterNavigationComponents();
        Assets::RegisterText(kAddress, kArena);
        Time::SetFixedDeltaTime(0.0f);
    }
    void TearDown() override {
        Assets::Reset();
        ComponentRegistry::Reset();
    }

    NavMeshData Bake() {
        NavMeshData data;
        std::string error;
        // EXPECT and not ASSERT, because a failed ASSERT cannot return from a function that gives
        // back a value.
        EXPECT_TRUE(NavMeshBake::BakeScene(kAddress, NavigationSettings{}, data, error)) << error;
        return data;
    }
};

// The smallest distance on the floor from the path's segments to the box x0..x1 by z0..z1.
float Clearance(const NavMeshPath& path, float x0, float z0, float x1, float z1) {
    // Returned unchanged for a path with fewer than two corners, so such a path would pass as far
    // away; callers check the corners first.
    float best = 1e9f;
    const auto& c = path.corners();
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < c.size(); ++i)
        for (int k = 0; k <= 200; ++k) {
            // Samples 201 points on each segment, both ends included, so the result is close but
            // not exact.
            const Vector3 p = Vector3::Lerp(c[i], c[i + 1], k / 200.0f);
            // The distance to the box along each axis, or zero within its span. For the point (4,
            // 5) and a box from 4.5 to 5.5 both ways, dx is 0.5 and dz is 0, so the clearance is
            // 0.5.
            const float dx = std::max({x0 - p.x, 0.0f, p.x - x1}), dz = std::max({z0 - p.z, 0.0f, p.z - z1});
            best = std::min(best, std::sqrt(dx * dx + dz * dz));
        }
    return best;
}

TEST_F(NavMeshBakeTest, OnlyScenesWithASurfaceOnARootTakePart) {
    EXPECT_TRUE(NavMeshBake::HasSurface(Json::parse(kArena)));
    // The surface sits on a child of the root, which does not count.
    EXPECT_FALSE(NavMeshBake::HasSurface(Json::parse(R"({"roots": [{"name": "A", "children": [
        {"name": "B", "components": [{"type": "NavMeshSurface"}]}]}]})")));
    // An array in place of a scene object gives false and must not throw.
    EXPECT_FALSE(NavMeshBake::HasSurface(Json::parse("[]")));
}

TEST_F(NavMeshBakeTest, ThePathRoutesRoundThePillar) {
    const NavMeshData data = Bake();
    World world;
    // A valid handle is above zero; zero or less would mean that the data was refused.
    ASSERT_GT(world.navigation().AddData(data), 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {8, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The straight line from x 2 to x 8 runs through the pillar, so the path needs at least one
    // turn between its ends.
    EXPECT_GE(path.corners().size(), 3u);
    // The pillar covers 4.5 to 5.5 on both axes. The mesh has to keep back from its sides, or a
    // path could brush along them.
    EXPECT_GT(Clearance(path, 4.5f, 4.5f, 5.5f, 5.5f), 0.4f);
    ExpectNear(path.corners().back(), {8, 0, 5}, 0.05f);
    // Nothing walkable is left on the pillar's top or inside it.
    ASSERT_FALSE(NavMesh::CalculatePath({5, 3, 5}, {2, 0, 5}, NavMesh::AllAreas, path));
}

TEST_F(NavMeshBakeTest, TheDoorKeepsPolygonsOfItsOwnThatTheObstacleShuts) {
    const NavMeshData data = Bake();
    int doorPolygons = 0;
    for (size_t p = 0; p < data.polygons.size(); ++p) {
        // areas runs parallel to polygons: the same index gives the polygon's kind.
        if (data.areas[p] != NavMeshAreas::kObstacle) continue;
        ++doorPolygons;
        for (uint16_t v : data.polygons[p]) {
            // Vertices are stored as whole cells, three numbers each, so the position is the
            // origin plus cells times the cell size. Only x and z are checked, so the height is
            // left at 0.
            const Vector3 at = navspace::FromDetour(std::array<float, 3>{data.origin[0] + data.vertices[v * 3u] * data.cellSize, 0,
                                                                         data.origin[2] + data.vertices[v * 3u + 2] * data.cellSize}
                                                        .data());
            // The obstacle is 1 by 2 around (10, 5), so x lies in 9.5 to 10.5 and z in 4 to 6. The
            // 0.11 leaves room for vertices rounded to the cell grid.
            EXPECT_GE(at.x, 9.5f - 0.11f);
            EXPECT_LE(at.x, 10.5f + 0.11f);
            EXPECT_GE(at.z, 4.0f - 0.11f);
            EXPECT_LE(at.z, 6.0f + 0.11f);
        }
    }
    // Without this the loop would also pass on a mesh that has no door polygons.
    EXPECT_GT(doorPolygons, 0);

    World world;
    ASSERT_GT(world.navigation().AddData(data), 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 2}, NavMesh::AllAreas, path));
    // A complete path shows that the leaf's collider, a child of the obstacle, was not baked as a
    // wall; it would have closed the door for good.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    SceneObject* door = world.CreateObject("Door");
    door->transform()->SetPosition({10, 1.5f, 5});
    // At height 1.5 the box spans y 1 to 2 and does not touch the floor polygons, so the next path
    // is still complete.
    door->AddComponent<NavMeshObstacle>();  // a unit box in the doorway, above the floor
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // With height 3 the box spans y 0 to 3 and meets the floor.
    door->GetComponent<NavMeshObstacle>()->size = {1, 3, 2};  // down to the floor: taken up at the next agent phase
    world.Step(0.1f);
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The partial path must end on the near side, in front of the door strip that begins at x 9.5.
    EXPECT_LT(path.corners().back().x, 9.6f);
}

TEST_F(NavMeshBakeTest, TriggersAndBoxesOnOtherLayersLeaveTheFloorFree) {
    const NavMeshData data = Bake();
    World world;
    ASSERT_GT(world.navigation().AddData(data), 0);
    NavMeshPath path;
    // The line at z 5 crosses the trigger and the one at z 8 crosses the box on layer 5; the same
    // boxes as solid colliders would force a detour.
    for (const float z : {5.0f, 8.0f}) {
        ASSERT_TRUE(NavMesh::CalculatePath({12, 0, z}, {18, 0, z}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        // Only the start and the end: the path is one straight line.
        EXPECT_EQ(path.corners().size(), 2u) << "at z " << z;
    }
}

TEST_F(NavMeshBakeTest, TheSameSceneGivesTheSameBytes) {
    // Two separate bakes, so any dependence on memory addresses or unordered containers could show
    // as a difference.
    const std::string first = NavMeshBake::FileBytes(Bake());
    const std::string second = NavMeshBake::FileBytes(Bake());
    // Keeps two empty results from counting as equal bakes.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);
    NavMeshData back;
    std::string error;
    // The bytes must also read back as valid mesh data, not merely repeat.
    EXPECT_TRUE(NavMeshData::FromJson(Json::parse(first), back, error)) << error;
}

TEST_F(NavMeshBakeTest, ASceneWithoutCollidersBakesNothing) {
    // It has a surface on its root, so it takes part in baking, but nothing in it gives the bake
    // any geometry.
    Assets::RegisterText("Assets/Bundles/Scenes/Empty.scene", R"({"roots": [{"name": "E", "components": [{"type": "NavMeshSurface"}]}]})");
    NavMeshData data;
    std::string error;
    EXPECT_FALSE(NavMeshBake::BakeScene("Assets/Bundles/Scenes/Empty.scene", NavigationSettings{}, data, error));
    // The reason is given in words, so whoever runs the bake can tell an empty scene from a broken
    // one.
    EXPECT_NE(error.find("no collider"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
