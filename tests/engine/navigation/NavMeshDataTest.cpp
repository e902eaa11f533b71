// The readable navmesh form: round trips, malformed files, and surfaces that load it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "NavTestMeshes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAsset.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine::testing {
namespace {

// Builds small meshes from rectangles and sends them through NavMeshData's ToJson and FromJson,
// first whole, then with one key removed or replaced. The surface tests work one layer up: text
// registered with Assets under a bundle path is loaded by a NavMeshSurface once it is active, and
// the outcome shows in the world's data count and the captured log. Assets is shared between
// tests, so the surface fixture resets it before and after each one.
TEST(NavMeshDataTest, TheJsonFormRoundTripsToTheSameBytes) {
    const NavMeshData data = TwoRoomsAndIsland().Build();
    const std::string text = data.ToJson().dump();
    NavMeshData back;
    std::string error;
    ASSERT_TRUE(NavMeshData::FromJson(Json::parse(text), back, error)) << error;
    EXPECT_EQ(back.vertices, data.vertices);
    EXPECT_EQ(back.polygons, data.polygons);
    EXPECT_EQ(back.areas, data.areas);
    EXPECT_EQ(back.flags, data.flags);
    // Dumping again also covers what the four comparisons above leave out, such as the origin and
    // the cell sizes.
    EXPECT_EQ(back.ToJson().dump(), text);
}

TEST(NavMeshDataTest, FlagsLeftOutFollowTheAreas) {
    Json json = TwoRooms().Build().ToJson();
    json.erase("flags");
    NavMeshData data;
    std::string error;
    ASSERT_TRUE(NavMeshData::FromJson(json, data, error)) << error;
    // Polygon 3 is the door, the fourth rectangle added by TwoRooms. With no stored flags, each of
    // the two polygons checked gets the single bit of its own area.
    EXPECT_EQ(data.flags[3], 1u << NavMeshAreas::kObstacle);
    EXPECT_EQ(data.flags[0], 1u << NavMeshAreas::kWalkable);
}

struct MalformedCase {
    const char* name;
    const char* key;
    const char* value;  // JSON put in place of the key's value
    const char* error;  // part of the message
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class NavMeshDataMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(NavMeshDataMalformed, IsRefusedWithAReason) {
    // Starting from a valid mesh and replacing one key ties the refusal to that key's value.
    Json json = TwoRooms().Build().ToJson();
    json[GetParam().key] = Json::parse(GetParam().value);
    NavMeshData data;
    std::string error;
    EXPECT_FALSE(NavMeshData::FromJson(json, data, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// TwoRooms has seven polygons, so the area and flag lists with a bad value still hold seven
// entries; a shorter one would fail on its length, as AreasShort does. 32768 is 1 << 15, the bit
// just past the highest area, 14.
INSTANTIATE_TEST_SUITE_P(Files, NavMeshDataMalformed,
                         ::testing::Values(MalformedCase{"OriginOfTwo", "origin", "[0, 0]", "origin"},
                                           MalformedCase{"ZeroCells", "cellSize", "0", "cell sizes"},
                                           MalformedCase{"NegativeVertex", "vertices", "[[0, -1, 0]]", "vertex"},
                                           MalformedCase{"TwoCornerPolygon", "polygons", "[[0, 1]]", "3 to 6"},
                                           MalformedCase{"MissingVertex", "polygons", "[[0, 1, 900]]", "does not exist"},
                                           MalformedCase{"AreasShort", "areas", "[0]", "per polygon"},
                                           MalformedCase{"AreaTooHigh", "areas", "[0, 0, 0, 15, 0, 0, 0]", "0 to 14"},
                                           MalformedCase{"ExcludedFlagStored", "flags", "[32768, 1, 1, 1, 1, 1, 1]", "flags"}),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

class NavMeshSurfaceTest : public NavWorld {
protected:
    void SetUp() override { Assets::Reset(); }
    void TearDown() override { Assets::Reset(); }
};

TEST_F(NavMeshSurfaceTest, AddsItsScenesDataWhileEnabled) {
    // The text must be registered before the component is added, because the surface loads as soon
    // as it is added to an active object.
    Assets::RegisterText("Assets/Bundles/Navigation/Main.navmesh", TwoRooms().Build().ToJson().dump());
    SceneObject* root = world.CreateObject("Level");
    auto* surface = root->AddComponent<NavMeshSurface>();
    EXPECT_EQ(surface->dataPath(), "Navigation/Main.navmesh");
    EXPECT_TRUE(surface->isLoaded());
    EXPECT_EQ(nav().dataCount(), 1);
    NavMeshPath path;
    EXPECT_TRUE(nav().CalculatePath({2, 0, 5}, {20, 0, 5}, NavMeshAreas::kAllAreas, path));
    surface->SetEnabled(false);
    EXPECT_EQ(nav().dataCount(), 0);
    surface->SetEnabled(true);
    EXPECT_EQ(nav().dataCount(), 1);
}

TEST_F(NavMeshSurfaceTest, AMissingOrBrokenDataIsLogged) {
    Assets::RegisterText("Assets/Bundles/Navigation/Broken.navmesh", "{\"origin\": 3}");
    LogCapture log;
    SceneObject* root = world.CreateObject("Level");
    auto* missing = root->AddComponent<NavMeshSurface>();
    EXPECT_FALSE(missing->isLoaded());
    SceneObject* other = world.CreateObject("Other");
    // Keeping the object inactive delays the load until navMeshData is set. Added to an active
    // object, the surface would try its default path first, as the one above does.
    other->SetActive(false);
    auto* broken = other->AddComponent<NavMeshSurface>();
    broken->navMeshData = "Navigation/Broken.navmesh";
    other->SetActive(true);
    EXPECT_FALSE(broken->isLoaded());
    EXPECT_EQ(nav().dataCount(), 0);
    EXPECT_TRUE(log.HasError("Main.navmesh"));
    EXPECT_TRUE(log.HasError("origin"));
}

}  // namespace
}  // namespace engine::testing
