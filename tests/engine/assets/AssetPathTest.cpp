/*
 * Pins down how caller text becomes a relative path with forward slashes, or nullopt when it would
 * be absolute, climb out or name nothing. The confining, bundle and stem helpers are then checked
 * on single examples, including the error that a refusal leaves in the log.
 */
#include "engine/assets/AssetPath.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AssetPathTest, NormalisesAndConfines) {
    struct Case {
        const char* path;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"UI/Main/MainUI.prefab", "UI/Main/MainUI.prefab"},
        {"UI//Main/./MainUI.prefab", "UI/Main/MainUI.prefab"},
        {"UI\\Main\\MainUI.prefab", "UI/Main/MainUI.prefab"},
        {"Config/", "Config"},
        {"../secret.txt", std::nullopt},
        {"UI/../../etc/passwd", std::nullopt},
        {"UI/..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\server\\share", std::nullopt},
        {"C:/Windows", std::nullopt},
        {"", std::nullopt},
        {"./.", std::nullopt},
    };
    // "UI/.." is refused although it doesn't climb above the root: like "./.", it leaves no name
    // to load.
    for (const Case& c : cases) EXPECT_EQ(AssetPath::Normalize(c.path), c.expected) << c.path;
    // The explicit length keeps the embedded NUL in the view. Built from the bare literal, the
    // view would end at "a", an ordinary name.
    EXPECT_EQ(AssetPath::Normalize(std::string_view("a\0b", 3)), std::nullopt);
}

TEST(AssetPathTest, ConfineLogsRefusals) {
    LogCapture log;
    EXPECT_EQ(AssetPath::Confine("/data", "Config/lang.txt", "test"), std::filesystem::path("/data/Config/lang.txt"));
    EXPECT_EQ(AssetPath::Confine("/data", "../lang.txt", "test"), std::nullopt);
    EXPECT_TRUE(log.HasError("test: refused path '../lang.txt'"));
}

TEST(AssetPathTest, BundlePathAndStem) {
    EXPECT_EQ(AssetPath::BundlePath("Assets/Bundles/UI/A.prefab"), "UI/A.prefab");
    EXPECT_EQ(AssetPath::BundlePath("Assets/Other/A.prefab"), std::nullopt);
    // The bundle folder itself has no path below it, so it is refused too.
    EXPECT_EQ(AssetPath::BundlePath("Assets/Bundles"), std::nullopt);
    EXPECT_EQ(AssetPath::BundlePath("Assets/Bundles/../x"), std::nullopt);
    EXPECT_EQ(AssetPath::Stem("Scenes/Battle.scene"), "Battle");
    EXPECT_EQ(AssetPath::Stem("Altas/Common.spriteatlas"), "Common");
    EXPECT_EQ(AssetPath::Stem("noext"), "noext");
}

}  // namespace
}  // namespace engine
