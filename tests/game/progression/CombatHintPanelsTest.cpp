// The combat lessons' hint panels as shipped: one child per step, each with a text drawn from a
// language key that the text table holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Asset.h"

namespace Game {
namespace {

engine::Json Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return engine::Json::parse(in, nullptr, false);
}

// The language key of the first "Label" at or below the node, or empty.
std::string LabelKey(const engine::Json& node) {
    for (const auto& c : node.value("components", engine::Json::array()))
        if (c.value("type", "") == "Label") return c.at("fields").value("Key", "");
    for (const auto& child : node.value("children", engine::Json::array()))
        if (std::string key = LabelKey(child); !key.empty()) return key;
    return {};
}

TEST(CombatHintPanelsTest, EachPanelHasOneHintPerStepWithAKnownText) {
    const std::filesystem::path content = std::filesystem::path(TOMB_SOURCE_DIR) / "content";
    const engine::Json texts = Read(content / "texts" / "lang.json");
    ASSERT_TRUE(texts.is_object());
    struct Case {
        const char* name;
        size_t hints;
    };
    for (const Case c : {Case{"WeaponFire", 2}, Case{"WeaponChange", 1}, Case{"StrengthTeaching", 1}, Case{"MeleeAttack", 1},
                         Case{"AssTeaching", 1}}) {
        const engine::Json panel = Read(content / "Bundles" / "UI" / "GameTeaching" / (std::string(c.name) + ".prefab"));
        ASSERT_TRUE(panel.is_object()) << c.name;
        EXPECT_EQ(panel.value("name", ""), c.name);
        const auto& hints = panel.at("children");
        ASSERT_EQ(hints.size(), c.hints) << c.name;
        for (const auto& hint : hints) {
            const std::string key = LabelKey(hint);
            EXPECT_TRUE(texts.contains(key)) << c.name << " " << hint.value("name", "") << " key '" << key << "'";
        }
    }
}

}  // namespace
}  // namespace Game
