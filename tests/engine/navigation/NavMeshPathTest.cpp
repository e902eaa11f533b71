// Paths on hand-made meshes: corners, partial and invalid paths, area masks, separate datas.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "NavTestMeshes.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

namespace engine::testing {
namespace {

using NavMeshPathTest = NavWorld;

// Each test adds hand-made data to the fixture's own world, then asks the static NavMesh functions
// for a path and checks its status and corners. A path is complete when it reaches the target,
// partial when it ends at the nearest point it can reach, and invalid when it has no start on a
// mesh. AddData returns a handle above zero, or 0 on refusal, so the tests assert on it before
// they trust a path.
TEST_F(NavMeshPathTest, AnLTurnsRightAtItsInnerCorner) {
    ASSERT_GT(nav().AddData(LShape().Build()), 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The start and the end count as corners, so one turn gives three.
    ASSERT_EQ(path.corners().size(), 3u);
    ExpectNear(path.corners()[0], {1, 0, 1});
    ExpectNear(path.corners()[1], {2, 0, 8});  // the inner corner: north, then a right turn east
    ExpectNear(path.corners()[2], {9, 0, 9});
}

TEST_F(NavMeshPathTest, TheWayFromRoomToRoomGoesThroughTheDoor) {
    ASSERT_GT(nav().AddData(TwoRooms().Build()), 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 1}, {20, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners().size(), 4u);
    // Both ends lie at z 1, below the door's span of z 4 to 6, so the shortest way touches the
    // corridor's lower edge where it enters and where it leaves.
    ExpectNear(path.corners()[1], {10, 0, 4});
    ExpectNear(path.corners()[2], {12, 0, 4});
    ExpectNear(path.corners()[3], {20, 0, 1});
}

struct PartialCase {
    const char* name;
    Vector3 target;
    Vector3 end;  // the reachable point nearest the target
};

void PrintTo(const PartialCase& c, std::ostream* os) { *os << c.name; }

class NavMeshPartialPath : public NavWorld, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(NavMeshPartialPath, EndsAtTheNearestReachablePoint) {
    ASSERT_GT(nav().AddData(TwoRoomsAndIsland().Build()), 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 5}, GetParam().target, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    ExpectNear(path.corners().back(), GetParam().end);
}

// The island target lies on a mesh but is cut off, so the path stops at room B's edge, x 22, with
// z kept at 2. From x 60 the island's edge at x 35 is nearer, yet the end is still x 22 because it
// must be reachable. A target 40 above the floor ends straight below and still counts as partial.
INSTANTIATE_TEST_SUITE_P(Targets, NavMeshPartialPath,
                         ::testing::Values(PartialCase{"OnTheIsland", {32, 0, 2}, {22, 0, 2}},
                                           PartialCase{"FarOffTheMesh", {60, 0, 5}, {22, 0, 5}},
                                           PartialCase{"HighAboveRoomB", {15, 40, 8}, {15, 0, 8}}),
                         [](const ::testing::TestParamInfo<PartialCase>& info) { return std::string(info.param.name); });

TEST_F(NavMeshPathTest, AStartOffTheMeshGivesAnInvalidPath) {
    ASSERT_GT(nav().AddData(TwoRooms().Build()), 0);
    NavMeshPath path;
    // The path starts out complete with one corner, so the checks below show that a failed call
    // clears old results.
    path.Set(NavMeshPathStatus::PathComplete, {Vector3::zero()});
    EXPECT_FALSE(NavMesh::CalculatePath({50, 0, 50}, {2, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshPathTest, WithoutAMeshEveryPathIsInvalid) {
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {2, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshPathTest, AnAreaMaskWithoutTheDoorStopsShortOfIt) {
    ASSERT_GT(nav().AddData(TwoRooms().Build()), 0);
    NavMeshPath path;
    // A mask has one bit per area. The door's obstacle bit is missing here, so the path ends at
    // the door's near edge, x 10.
    const int32_t walkableOnly = 1 << NavMeshAreas::kWalkable;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {20, 0, 5}, walkableOnly, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners().back(), {10, 0, 5});
}

TEST_F(NavMeshPathTest, PathsDoNotCrossFromOneDataToAnother) {
    // Two datas that meet edge to edge at x = 10.
    RectMesh west, east;
    // In a single RectMesh these two would be neighbours, since they share a whole edge; built
    // apart, they are not linked.
    west.Add(0, 0, 10, 10);
    east.Add(10, 0, 20, 10);
    ASSERT_GT(nav().AddData(west.Build()), 0);
    const int32_t eastHandle = nav().AddData(east.Build());
    ASSERT_GT(eastHandle, 0);
    EXPECT_EQ(nav().dataCount(), 2);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {18, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners().back(), {10, 0, 5});
    ASSERT_TRUE(NavMesh::CalculatePath({12, 0, 5}, {18, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    EXPECT_TRUE(nav().RemoveData(eastHandle));
    // A handle works once; removing it again reports false and leaves the other data in place.
    EXPECT_FALSE(nav().RemoveData(eastHandle));
    // The start is now 2 units beyond the west mesh, which is too far to be placed on it.
    EXPECT_FALSE(NavMesh::CalculatePath({12, 0, 5}, {18, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(nav().dataCount(), 1);
}

TEST_F(NavMeshPathTest, AMalformedDataIsRefusedAndLogged) {
    LogCapture log;
    // A default NavMeshData has no polygons, the simplest input that AddData refuses.
    NavMeshData empty;
    EXPECT_EQ(nav().AddData(empty), 0);
    EXPECT_EQ(nav().dataCount(), 0);
    EXPECT_TRUE(log.HasError("no polygons"));
}

}  // namespace
}  // namespace engine::testing
