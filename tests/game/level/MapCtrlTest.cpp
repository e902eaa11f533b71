// The minimap: areas from their configuration, cells revealed under the player, the mask drawn
// from the cells, the share of props taken, door spawners by door id, the save text and its
// reading back, and the first level's areas over the shipped content.
#include "game/level/MapCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "PropsTestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/data/LocalSave.h"
#include "game/level/PropBox.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"

namespace Game::Testing {
namespace {

// Corners are passed on as given, so a test can hand them over reversed and leave the sorting to
// MapEntity. Rows come before columns in the argument list, and rows run along z while columns run
// along x.
MapEditorInfo Area(int32_t index, engine::Vector3 start, engine::Vector3 end, int32_t rows, int32_t columns) {
    MapEditorInfo info;
    info.index = index;
    info.startPos = start;
    info.endPos = end;
    info.row = rows;
    info.column = columns;
    return info;
}

// ---- one area ----

TEST(MapEntityTest, APlayerOutsideTheRectangleRevealsNothing) {
    // 40 units over 20 cells make each cell 2 units wide, and 20 * 20 gives 400 cells.
    MapEntity area(Area(0, {0, 0, 0}, {40, 0, 40}, 20, 20));
    area.Init();
    // The points break different limits: x just too low, z just too high, then both axes at once.
    // The first matters most: -0.01 / 2 cast to an integer is 0, so without a check on the
    // rectangle itself the player would reveal column 0 from outside.
    for (const engine::Vector3 outside : {engine::Vector3{-0.01f, 0, 5}, engine::Vector3{5, 0, 40.01f}, engine::Vector3{41, 0, -1}})
        area.UpdateGrid(outside);
    EXPECT_EQ(area.GetSaveData(), std::string(400, '0'));
}

TEST(MapEntityTest, TwentyColumnsOverFortyUnitsPutStartPlusThreePointNineInColumnOne) {
    // The start lies away from the origin on both axes, so a cell computed from the raw position
    // instead of the offset from startPos would be wrong.
    MapEntity area(Area(0, {-10, 0, 5}, {30, 0, 45}, 20, 20));
    area.Init();
    EXPECT_FLOAT_EQ(area.gridWidth, 2.0f);
    // The offset 3.9 / 2 = 1.95 must be cut down to column 1, where rounding would give column 2.
    // The z value lies exactly on the near edge, which counts as inside and gives row 0.
    area.UpdateGrid(engine::Vector3{-10 + 3.9f, 0, 5});
    EXPECT_EQ(area.Cell(0, 1), 1.0f);
    EXPECT_EQ(area.Cell(0, 0), 0.0f);
    EXPECT_EQ(area.Cell(0, 2), 0.0f);
    // An index is row * columns + column, so row 1 begins at 20. A row or column beyond the grid
    // gives -1, which callers must not use to reach into mapGrid.
    EXPECT_EQ(area.Index(0, 1), 1);
    EXPECT_EQ(area.Index(1, 0), 20);
    EXPECT_EQ(area.Index(20, 0), -1);
    EXPECT_EQ(area.Index(0, -1), -1);
}

TEST(MapEntityTest, ReversedCornersAreTheSameAreaAndTheFarEdgeMarksTheLastCell) {
    struct Case {
        const char* what;
        engine::Vector3 position;
        int32_t row, column;
    };
    // Cells are 2 by 2 units here. The far corner would give column 40 / 2 = 20 and row 20 / 2 =
    // 10, each one past the end, so both are held to the last cell, 19 and 9. The inside point
    // gives column 21 / 2 = 10 and row 13 / 2 = 6.
    const std::vector<Case> cases = {
        {"the near corner", {0, 0, 0}, 0, 0},
        {"the far corner", {40, 0, 20}, 9, 19},
        {"the far x edge", {40, 0, 1}, 0, 19},
        {"the far z edge", {1, 0, 20}, 9, 0},
        {"inside", {21, 0, 13}, 6, 10},
    };
    for (const Case& c : cases) {
        // Written end first, and with only x reversed: both name the rectangle (0, 0)-(40, 20).
        for (const MapEditorInfo& info : {Area(0, {40, 0, 20}, {0, 0, 0}, 10, 20), Area(0, {40, 0, 0}, {0, 0, 20}, 10, 20)}) {
            MapEntity area(info);
            area.Init();
            // Each axis is sorted by itself. Swapping whole corners would mend the first variant
            // but not the second, where x is reversed and z is already in order.
            EXPECT_EQ(area.startPos, (engine::Vector3{0, 0, 0}));
            EXPECT_EQ(area.endPos, (engine::Vector3{40, 0, 20}));
            area.UpdateGrid(c.position);
            EXPECT_EQ(area.Cell(c.row, c.column), 1.0f) << c.what;
            // Counting over the whole grid shows that an edge position marks one cell and does not
            // spill into a neighbour.
            EXPECT_EQ(std::count(area.mapGrid.begin(), area.mapGrid.end(), 1.0f), 1) << c.what;
        }
    }
}

TEST(MapEntityTest, TheMaskIsWhiteWithExploredCellsTransparentAtColumnPlusRowTimesColumns) {
    // Rows and columns differ on purpose: with a square grid, a mix-up of width and height or of
    // the pixel order could go unnoticed.
    MapEntity area(Area(0, {0, 0, 0}, {3, 0, 2}, 2, 3));
    area.Init();
    EXPECT_EQ(area.texMask->width(), 3);
    EXPECT_EQ(area.texMask->height(), 2);
    area.UpdateGrid(engine::Vector3{2.5f, 0, 1.5f});  // row 1, column 2
    const auto mask = area.GetMaskTex();
    ASSERT_NE(mask, nullptr);
    const std::vector<engine::Color32>& pixels = mask->appliedPixels();
    ASSERT_EQ(pixels.size(), 6u);
    for (size_t k = 0; k < pixels.size(); ++k) {
        // Row 1, column 2 is pixel 2 + 1 * 3 = 5. The colour stays white in explored cells too,
        // and only alpha drops to 0.
        const uint8_t alpha = k == 2 + 1 * 3 ? 0 : 255;
        EXPECT_EQ(pixels[k], (engine::Color32{255, 255, 255, alpha})) << "pixel " << k;
    }
    EXPECT_EQ(mask->GetPixel(2, 1).a, 0);
    // One apply covers the whole redraw, and Init has not added one of its own.
    EXPECT_EQ(mask->applyCount(), 1);
}

TEST(MapEntityTest, WithoutAGridThereIsNoMask) {
    // Init is never called on this default-made area, so the mask request has to cope with having
    // no grid, and the fields still hold their defaults.
    MapEntity area;
    EXPECT_EQ(area.GetMaskTex(), nullptr);
    EXPECT_EQ(area.rowCount, 20);
    EXPECT_FLOAT_EQ(area.width, 100.0f);
}

TEST(MapEntityTest, TheCellTextIsReadRowByRowAndWhatLiesBeyondTheGridIsIgnored) {
    MapEntity area(Area(0, {0, 0, 0}, {2, 0, 2}, 2, 2));
    area.Init();
    // A character other than '1' reads as unexplored but still uses up its cell, so the 'x' fills
    // cell 2 and the next '1' lands in cell 3. The last three characters have no cell and are
    // dropped.
    area.StringToGrid("01x1111");
    EXPECT_EQ(area.mapGrid, (std::vector<float>{0, 1, 0, 1}));
    EXPECT_EQ(area.GetSaveData(), "0101");
    // The grid is not cleared before reading: only cell 0 changes, turning 0101 into 1101.
    area.StringToGrid("1");
    EXPECT_EQ(area.GetSaveData(), "1101") << "a short text leaves the later cells";
}

TEST(MapEntityTest, AnAreaWithoutPropsReportsNoProgress) {
    // With no props the share would be 0 / 0. The answer has to be a plain 0, since NaN would fail
    // the comparison.
    MapEntity area(Area(0, {0, 0, 0}, {10, 0, 10}, 2, 2));
    area.Init();
    EXPECT_EQ(area.GetProgress(), 0.0f);
}

// ---- the battle system over spawners made in code ----

class MapCtrlTest : public PropsTestWorld {
protected:
    static constexpr const char* TestPath = "Map/TestMapConfig.asset";

    void SetUp() override {
        PropsTestWorld::SetUp();
        // configPath leaves out the bundle prefix, so the text is registered with it. Both areas
        // have cells of one unit, which makes a position such as (1.5, 0, 0.5) fall in row 0,
        // column 1 of area 0.
        engine::Assets::RegisterText(std::string("Assets/Bundles/") + TestPath, R"({"editorInfos": [
            {"index": 0, "startPos": [0, 0, 0], "endPos": [2, 0, 2], "row": 2, "column": 2},
            {"index": 1, "startPos": [0, 0, 10], "endPos": [2, 0, 12], "row": 2, "column": 2}]})");
        ctrl.configPath = TestPath;
    }

    // Runs the "InitMap" step to its end.
    void Build(EnterNodeType type) {
        ctrl.StartBattle(type);
        ASSERT_NE(ctrl.initMap, nullptr);
        // The step is held in a local because initMap is null again once the step has ended.
        const auto step = ctrl.initMap;
        step->BeginAction();
        // Loading may take several frames. The loop stops at the first report and gives up after
        // ten frames, so a step that never ends fails the test instead of hanging it.
        for (int i = 0; i < 10 && reports.empty(); ++i) Frame();
        ASSERT_EQ(reports, std::vector<std::string>{"InitMap"});
        EXPECT_EQ(ctrl.initMap, nullptr);
        EXPECT_TRUE(ctrl.dicInit);
    }

    PropsCreator* OnMap(int32_t id, MapType type, std::string mapId) {
        return Spawner(id, PropsModelName::Blood, [type, mapId](PropsCreator& c) {
            c.extuilMapType = type;
            c.extuilMapId = mapId;
        });
    }

    // Declared before ctrl, so it is destroyed after it: the callback inside ctrl writes to this
    // list.
    std::vector<std::string> reports;
    MapCtrl ctrl{[this](const std::string& tag) { reports.push_back(tag); }};
};

TEST_F(MapCtrlTest, SpawnersAreFiledByAreaAndTheFirstSpawnerOfADoorIdIsKept) {
    // The id text holds the area and the door split by '|', here area 0 and door 7. The type flags
    // decide which parts count.
    PropsCreator* first = OnMap(11, MapType::Main | MapType::Door, "0|7");
    // Without the Main flag this spawner stays out of area 0 although its text names it, and door
    // 7 is already taken.
    PropsCreator* second = OnMap(12, MapType::Door, "0|7");
    PropsCreator* plain = OnMap(13, MapType::Main, "1");
    PropsCreator* doorOnly = OnMap(14, MapType::Door, "8");
    OnMap(15, MapType::Main, "9");  // no such area
    OnMap(16, MapType::None, "0");
    Build(EnterNodeType::Restart);

    ASSERT_EQ(ctrl.mapDic.size(), 2u);
    EXPECT_EQ(ctrl.mapDic[0].first, "0");
    EXPECT_EQ(ctrl.mapDic[1].first, "1");
    ASSERT_EQ(ctrl.GetMap("0")->mapProps.size(), 1u);
    EXPECT_EQ(ctrl.GetMap("0")->mapProps[0].Get(), first);
    ASSERT_EQ(ctrl.GetMap("1")->mapProps.size(), 1u);
    EXPECT_EQ(ctrl.GetMap("1")->mapProps[0].Get(), plain);
    ASSERT_EQ(ctrl.doorDic.size(), 2u);
    EXPECT_EQ(ctrl.doorDic.at("7").Get(), first) << "not the second spawner " << second->id;
    EXPECT_EQ(ctrl.doorDic.at("8").Get(), doorOnly);
}

TEST_F(MapCtrlTest, ProgressIsTheShareOfTheAreasPropsTaken) {
    PropsCreator* a = OnMap(21, MapType::Main, "0");
    OnMap(22, MapType::Main, "0");
    OnMap(23, MapType::Main, "0");
    OnMap(24, MapType::Main, "0");
    Build(EnterNodeType::Restart);
    ctrl.ChangeMap("0");
    EXPECT_EQ(ctrl.GetMapProgress(), 0.0f);
    // Progress is worked out from the flags at each call, so setting one of the four shows at once
    // as 1 / 4.
    a->isGetFlag = true;
    EXPECT_FLOAT_EQ(ctrl.GetMapProgress(), 0.25f);
    ctrl.ChangeMap("1");
    EXPECT_EQ(ctrl.GetMapProgress(), 0.0f) << "area 1 has no props";
}

TEST_F(MapCtrlTest, ADestroyedSupplyBoxLeavesTheTotal) {
    PropsCreator* taken = OnMap(25, MapType::Main, "0");
    PropsCreator* box = Spawner(26, PropsModelName::PropBox, [](PropsCreator& c) {
        c.extuilMapType = MapType::Main;
        c.extuilMapId = "0";
        c.staticLoad = true;
    });
    engine::SceneObject* model = world->CreateObject("Box");
    model->transform()->SetParent(box->transform());
    box->props = model->AddComponent<PropBox>();
    ASSERT_NE(Loaded(box), nullptr);
    Build(EnterNodeType::Restart);
    ctrl.ChangeMap("0");
    taken->isGetFlag = true;
    EXPECT_FLOAT_EQ(ctrl.GetMapProgress(), 0.5f);
    // Before this, one of two props is taken, 1 / 2. Afterwards the spawner is still there without
    // its prop and no longer counts, which leaves 1 / 1.
    box->RunLogical("ForceDestroy", box, Module::RunLogicalFlag{}, std::string(), {});
    Frame();
    ASSERT_EQ(box->prop(), nullptr);
    EXPECT_FLOAT_EQ(ctrl.GetMapProgress(), 1.0f);
}

TEST_F(MapCtrlTest, AnEmptyOrUnknownAreaIdKeepsTheCurrentAreaAndLogs) {
    Build(EnterNodeType::Restart);
    // Area 1 rather than 0, so that falling back to the first area would be noticed.
    ctrl.ChangeMap("1");
    engine::LogCapture log;
    ctrl.ChangeMap("");
    EXPECT_TRUE(log.HasError("未指定节点MapID"));
    ctrl.ChangeMap("5");
    EXPECT_TRUE(log.HasError("未找到节点配置MapID"));
    EXPECT_EQ(ctrl.currentID, "1");
}

TEST_F(MapCtrlTest, TheSaveTextListsEveryAreaAndIsReadBackAreaByArea) {
    Module::Testing::TestMissionId() = 17001;
    Build(EnterNodeType::Restart);
    ctrl.GetMap("0")->UpdateGrid(engine::Vector3{0.5f, 0, 0.5f});
    ctrl.GetMap("0")->UpdateGrid(engine::Vector3{1.5f, 0, 0.5f});
    // Each entry is the area id, '_', its cells and a closing '|'. The two positions above lie in
    // row 0, columns 0 and 1, hence 1100.
    EXPECT_EQ(ctrl.GetWriteDate(), "0_1100|1_0000|");
    ctrl.Save();
    EXPECT_EQ(Module::LocalSave::Read("MapCtrl"), std::optional<std::string>("0_1100|1_0000|"));
    EXPECT_EQ(ctrl.localGroup(), "Map");

    // Entries are matched by id and not by position: area 1 comes first, area 7 does not exist,
    // and the entry for area 0 is short and has no closing '|'.
    Module::LocalSave::Write("MapCtrl", "1_0010|7_1111|0_01", "Map");
    // Build left its report in the list. Kept there, it would stop the loop below before a single
    // frame had run.
    reports.clear();
    MapCtrl continued([this](const std::string& tag) { reports.push_back(tag); });
    continued.configPath = TestPath;
    continued.StartBattle(EnterNodeType::FromSave);
    const auto step = continued.initMap;
    step->BeginAction();
    for (int i = 0; i < 10 && reports.empty(); ++i) Frame();
    ASSERT_TRUE(continued.dicInit);
    EXPECT_EQ(continued.GetMap("0")->GetSaveData(), "0100") << "a short entry leaves the rest unexplored";
    EXPECT_EQ(continued.GetMap("1")->GetSaveData(), "0010");
    EXPECT_EQ(continued.GetWriteDate(), "0_0100|1_0010|");
}

TEST_F(MapCtrlTest, ARestartAndAMissingEntryLeaveTheAreasUnexplored) {
    Module::Testing::TestMissionId() = 17001;
    Module::LocalSave::Write("MapCtrl", "0_1111|", "Map");
    Build(EnterNodeType::Restart);
    EXPECT_EQ(ctrl.GetWriteDate(), "0_0000|1_0000|") << "a restart reads no save";
    Module::LocalSave::Delete("MapCtrl");
    // With no entry to read, the cells stay as they were.
    ctrl.ReadData();
    EXPECT_EQ(ctrl.GetWriteDate(), "0_0000|1_0000|");
}

TEST_F(MapCtrlTest, AMissingConfigurationStillEndsTheStep) {
    ctrl.configPath = "Map/Nothing.asset";
    engine::LogCapture log;
    // Build itself checks that the step is reported and dicInit set, so a failed load must not
    // hold up whoever waits for the "InitMap" report.
    Build(EnterNodeType::Restart);
    EXPECT_TRUE(ctrl.mapDic.empty());
    EXPECT_EQ(ctrl.GetCurrentMap(), nullptr);
    EXPECT_EQ(ctrl.GetMapProgress(), 0.0f);
}

TEST(MapConfigTest, AnUnknownKeyOrAnEmptyGridIsRefused) {
    std::string error;
    EXPECT_EQ(MapConfig::Read("a", R"({"editorInfos": [{"index": 0, "colum": 3}]})", error), nullptr);
    EXPECT_NE(error.find("colum"), std::string::npos);
    // A grid with no rows has no cell size, as the length would be divided by zero.
    EXPECT_EQ(MapConfig::Read("a", R"({"editorInfos": [{"index": 0, "row": 0}]})", error), nullptr);
    // Row and column are left out here and take their default of 20.
    const auto config = MapConfig::Read("a", R"({"editorInfos": [{"index": 3, "endPos": [4, 0, 5]}]})", error);
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->editorInfos.size(), 1u);
    EXPECT_EQ(config->editorInfos[0].row, 20);
    EXPECT_EQ(config->editorInfos[0].column, 20);
    EXPECT_EQ(config->editorInfos[0].endPos, (engine::Vector3{4, 0, 5}));
}

// ---- the first level over the shipped content ----

using MapLevelTest = LevelRunWorld;

TEST_F(MapLevelTest, TheFirstLevelHasTwoAreasTheBloodInAreaZeroAndTheStoneDoor) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    auto* map = BattleController::GetCtrl<MapCtrl>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->dicInit);
    EXPECT_EQ(map->currentID, "0");
    ASSERT_EQ(map->mapDic.size(), 2u);
    const MapEntity* area = map->GetMap("0");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->columnCount, 20);
    EXPECT_EQ(area->rowCount, 20);
    std::vector<int32_t> ids;
    // A reference whose spawner is gone is listed as 0, so the comparison fails with a readable
    // list instead of a crash.
    for (const auto& ref : area->mapProps) ids.push_back(ref.Get() ? ref.Get()->id : 0);
    EXPECT_EQ(ids, (std::vector<int32_t>{101, 102}));
    ASSERT_TRUE(map->doorDic.count("102"));
    EXPECT_EQ(map->doorDic.at("102").Get()->id, 102);
    const auto mask = map->GetCurrentMap();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->width(), 20);
}

}  // namespace
}  // namespace Game::Testing
