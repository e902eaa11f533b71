// The shipped props: spawner ids are unique over every level's node roots (the device-wide
// "LocalInit" keys rely on it), and every model a spawner names exists under "Props/Scene/", is
// authored on "UnVisiableProps" and carries the prop base or its kind and a look point with a
// renderer.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "game/level/ContentJson.h"

namespace Game {
namespace {

using Testing::kBundles;
using Testing::ReadJson;
constexpr int32_t kHiddenLayer = 16;  // "UnVisiableProps" in Config/Physics.asset

bool Has(const engine::Json& node, const char* type) {
    for (const auto& component : node.value("components", engine::Json::array()))
        if (component.value("type", "") == type) return true;
    return false;
}

// Calls visit(fields) for every PropsCreator in the tree.
void Spawners(const engine::Json& node, const std::function<void(const engine::Json&)>& visit) {
    for (const auto& component : node.value("components", engine::Json::array()))
        if (component.value("type", "") == "PropsCreator") visit(component.value("fields", engine::Json::object()));
    for (const auto& child : node.value("children", engine::Json::array())) Spawners(child, visit);
}

TEST(PropsContentTest, SpawnerIdsAreUniqueOverAllLevelsAndTheirModelsAreAuthoredForProps) {
    std::map<int32_t, std::string> owners;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kBundles / "LevelEditor")) {
        if (entry.path().extension() != ".prefab") continue;
        Spawners(ReadJson(entry.path()), [&](const engine::Json& fields) {
            ++count;
            const int32_t id = fields.value("id", 0);
            const auto [at, fresh] = owners.emplace(id, entry.path().string());
            EXPECT_TRUE(fresh) << "spawner " << id << " in " << entry.path() << " and " << at->second;
            if (fields.value("isTrigger", false)) return;
            const std::filesystem::path model = kBundles / "Props" / "Scene" / (fields.value("model", std::string()) + ".prefab");
            ASSERT_TRUE(std::filesystem::exists(model)) << model;
            const engine::Json tree = ReadJson(model);
            EXPECT_EQ(tree.value("layer", 0), kHiddenLayer) << model;
            // The prop component: the model's own kind (named as the model, less a number that
            // tells models of one kind apart: "Teapot1" is a "Teapot", or less a variant's name:
            // "JessicaNoDayi" is a "Jessica") or the plain base.
            std::string kind = fields.value("model", std::string());
            const std::string numbered = kind;
            while (!kind.empty() && std::isdigit(static_cast<unsigned char>(kind.back()))) kind.pop_back();
            bool variant = false;
            for (const auto& component : tree.value("components", engine::Json::array())) {
                const std::string type = component.value("type", "");
                variant = variant || (!type.empty() && numbered.size() > type.size() && numbered.rfind(type, 0) == 0 &&
                                      std::isupper(static_cast<unsigned char>(numbered[type.size()])));
            }
            EXPECT_TRUE(Has(tree, "PropsBase") || Has(tree, numbered.c_str()) || Has(tree, kind.c_str()) || variant) << model;
            bool point = false;
            for (const auto& child : tree.value("children", engine::Json::array()))
                point = point || (child.value("name", "") == "LookPoint" && Has(child, "LookPoint") && Has(child, "MeshRenderer"));
            EXPECT_TRUE(point) << model;
        });
    }
    EXPECT_EQ(count, 17);  // 17001's seven, 17002's branch room of ten (0 the melee lesson's target)
    EXPECT_TRUE(std::filesystem::exists(kBundles / "Props" / "Scene" / "NormalTrigger.prefab"));
    EXPECT_TRUE(std::filesystem::exists(kBundles / "Props" / "DropBag.prefab"));
}

}  // namespace
}  // namespace Game
