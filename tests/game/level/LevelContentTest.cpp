// The shipped level content: every level graph loads, the scenes its nodes stream exist, the ids
// its predicates name are unique over all levels, and the first level's scene stands on the
// "Ground" and "Wall" layers with its occluder "Occ/102".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/level/ContentJson.h"
#include "game/level/MissionGraph.h"

namespace Game {
namespace {

using Testing::kBundles;
using Testing::ReadJson;

TEST(LevelContentTest, EveryLevelLoadsStreamsExistingScenesAndNamesUniqueIds) {
    // The node kinds are registered before a graph is loaded, here and in the last test.
    MissionGraph::RegisterKinds();
    std::map<std::string, int32_t> owners;  // predicate id -> level
    for (int32_t level : {17001, 17002, 17003}) {
        MissionGraph graph;
        std::string error;
        ASSERT_TRUE(graph.Load(ReadJson(kBundles / "LevelEditor" / (std::to_string(level) + ".asset")), error)) << error;
        // Ids are gathered per level first, so an id named twice inside one level, say by a
        // success and a fail predicate, counts once. Only a repeat across levels is an error.
        std::map<std::string, int32_t> here;
        const auto collect = [&here](const TaskPredicate& predicate) {
            // The first argument of a predicate is taken as its id; a predicate without arguments
            // names none and is skipped.
            for (const auto& item : predicate.enterPredicate)
                if (!item.arg.empty()) here[item.arg.front()] = 1;
        };
        for (const NodeBase* node : graph.levelNodes()) {
            if (const auto* task = dynamic_cast<const TaskNode*>(node)) {
                collect(task->successPredicate);
                collect(task->failPredicate);
                for (const SceneSetting& scene : task->nodeSetting.loadScene)
                    EXPECT_TRUE(std::filesystem::exists(kBundles / "Scenes" / (Module::EnumToString(scene.sceneName) + ".scene")))
                        << level << " " << Module::EnumToString(scene.sceneName);
            }
            // Tested apart from the TaskNode cast, so the end node's predicate is collected
            // whether or not its type is also a TaskNode.
            if (const auto* end = dynamic_cast<const TaskEnd*>(node)) collect(end->taskPredicate);
        }
        for (const auto& [id, unused] : here) {
            (void)unused;
            // emplace keeps the entry that is already there. If "201" were named in 17001 and
            // again in 17002, `fresh` would be false and `at->second` would still hold 17001, so
            // the message names both levels.
            const auto [at, fresh] = owners.emplace(id, level);
            EXPECT_TRUE(fresh) << "spawner " << id << " in " << level << " and " << at->second;
        }
    }
}

TEST(LevelContentTest, TheTopOfThePyramidStandsOnGroundAndWallsWithItsOccluder) {
    std::string error;
    // The settings are applied before the layer names are looked up, and they outlive this test
    // unless they are reset.
    ASSERT_TRUE(engine::PhysicsSettings::Apply(ReadJson(kBundles / "Config" / "Physics.asset"), error)) << error;
    const engine::Json scene = ReadJson(kBundles / "Scenes" / "TopOfPyramid.scene");
    const int32_t ground = engine::LayerMask::NameToLayer("Ground");
    const int32_t wall = engine::LayerMask::NameToLayer("Wall");
    int grounds = 0, walls = 0;
    bool occluder = false;
    // A std::function, because the lambda has to call itself by name. Each level adds its name to
    // the path, so "102" under "Occ" under "TopOfPyramid" becomes "TopOfPyramid/Occ/102".
    std::function<void(const engine::Json&, const std::string&)> walk = [&](const engine::Json& node, const std::string& path) {
        const std::string here = path.empty() ? node.value("name", "") : path + "/" + node.value("name", "");
        if (here == "TopOfPyramid/Occ/102") occluder = true;
        // Nodes without components only group others and may lie on any layer. A node with
        // components but no layer entry counts as layer 0.
        if (node.contains("components")) {
            const int32_t layer = node.value("layer", 0);
            EXPECT_TRUE(layer == ground || layer == wall) << here;
            grounds += layer == ground;
            walls += layer == wall;
        }
        for (const auto& child : node.value("children", engine::Json::array())) walk(child, here);
    };
    for (const auto& root : scene["roots"]) walk(root, "");
    // The check per node also passes when no node has components, so the counts prove that both
    // layers are really in use.
    EXPECT_GE(grounds, 1);
    EXPECT_GE(walls, 1);
    EXPECT_TRUE(occluder);
    // The checks since Apply are all EXPECTs, which carry on after a failure, so a failed one does
    // not skip this reset.
    engine::PhysicsSettings::Reset();
}

TEST(LevelContentTest, TheBattleSceneHoldsTheLevelRootsAndTheSameUIRootAsTheMenuScene) {
    // Searches the top level of the scene only and returns a copy, or a null Json when the name is
    // missing.
    const auto root = [](const engine::Json& scene, const std::string& name) {
        for (const auto& node : scene["roots"])
            if (node.value("name", "") == name) return node;
        return engine::Json();
    };
    const engine::Json battle = ReadJson(kBundles / "Scenes" / "Battle.scene");
    const engine::Json menu = ReadJson(kBundles / "Scenes" / "UIScene.scene");
    const engine::Json level = root(battle, "BattleController");
    ASSERT_TRUE(level.is_object());
    std::vector<std::string> children;
    for (const auto& child : level["children"]) children.push_back(child.value("name", ""));
    // Comparing the whole list fixes the order too and rules out further children.
    EXPECT_EQ(children, (std::vector<std::string>{"HeroRoot", "TimelineRoot"}));
    // Needed before the comparison: if both scenes lacked "UIRoot", two null values would compare
    // equal and the next check would pass.
    ASSERT_TRUE(root(menu, "UIRoot").is_object());
    EXPECT_EQ(root(battle, "UIRoot"), root(menu, "UIRoot")) << "the windows, the loading screen and the message box find the same paths";
}

TEST(LevelContentTest, TheFirstLevelsNodeRootsExistAndCarryTheirNodeParent) {
    MissionGraph::RegisterKinds();
    MissionGraph graph;
    std::string error;
    ASSERT_TRUE(graph.Load(ReadJson(kBundles / "LevelEditor" / "17001.asset"), error)) << error;
    int roots = 0;
    for (const NodeBase* node : graph.levelNodes()) {
        const auto* task = dynamic_cast<const TaskNode*>(node);
        if (!task || task->parentPrefab.empty()) continue;
        const std::string prefix = "Assets/Bundles/";
        // rfind with position 0 can only match at the start, so this is a prefix test. The rest of
        // the path is then read relative to kBundles.
        ASSERT_EQ(task->parentPrefab.rfind(prefix, 0), 0u) << task->parentPrefab;
        const engine::Json prefab = ReadJson(kBundles / task->parentPrefab.substr(prefix.size()));
        // Only the prefab's own top-level components are searched; a NodeParent on a child would
        // not count.
        bool carries = false;
        for (const auto& component : prefab.value("components", engine::Json::array()))
            carries = carries || component.value("type", "") == "NodeParent";
        EXPECT_TRUE(carries) << task->parentPrefab;
        ++roots;
    }
    // The loop skips nodes without a parent prefab, so without this count it could pass having
    // checked nothing.
    EXPECT_EQ(roots, 2);
}

}  // namespace
}  // namespace Game
