/*
 * Checks the way from an icon key to its sprite. Init loads the index, LoadIcon looks the key up
 * there and loads the atlas it belongs to, and the callback receives the sprite or null. Later
 * requests for a cached sprite are answered inside the call. The index has to be loaded first, so
 * each test begins with LoadIndex.
 */
#include "framework/assets/SpriteLoader.h"

#include <gtest/gtest.h>

#include "AssetWorld.h"
#include "engine/core/Log.h"

namespace Module {
namespace {

using Testing::AssetWorld;
using SpriteLoaderTest = AssetWorld;

// Register or remove assets before calling this, since it loads the index straight away.
void LoadIndex(AssetWorld& t) {
    auto process = std::make_shared<AsyncLoadProcess>();
    SpriteLoader::Init(process);
    t.Frames(1);
    EXPECT_TRUE(process->IsDone());
}

TEST_F(SpriteLoaderTest, OneAtlasLoadServesThreeIconsInOrder) {
    LoadIndex(*this);
    // Follows the repository's icon index, so adding or removing an icon there changes the number.
    ASSERT_EQ(SpriteLoader::loader().size(), 17u);
    std::vector<std::string> got;
    for (const char* key : {"weapon_pistol", "weapon_rifle", "weapon_shotgun"})
        SpriteLoader::LoadIcon(key, [&got](std::shared_ptr<engine::Sprite> s) { got.push_back(s ? s->name : "none"); });
    // The three keys share an atlas, so their requests wait on one load instead of three.
    EXPECT_EQ(engine::Assets::pendingCount(), 1u);
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"weapon_pistol", "weapon_rifle", "weapon_shotgun"}));
    for (const char* key : {"weapon_pistol", "weapon_rifle", "weapon_shotgun"}) EXPECT_TRUE(SpriteLoader::IsCached(key));
    SpriteLoader::LoadIcon("weapon_rifle", [&got](std::shared_ptr<engine::Sprite> s) { got.push_back(s->name); });
    EXPECT_EQ(got.size(), 4u);  // at once, no load
    EXPECT_EQ(engine::Assets::pendingCount(), 0u);
}

TEST_F(SpriteLoaderTest, MissingKeysAndAtlasSprites) {
    engine::Assets::RegisterText("Assets/Bundles/Altas/Relic.spriteatlas", R"({"sprites": ["relic_scarab"]})");
    LoadIndex(*this);
    engine::LogCapture log;
    int nulls = 0;
    // An unknown key fails inside the call. relic_ankh below is in the index but not in its atlas,
    // so its null comes only after the atlas has loaded, and nothing is cached.
    SpriteLoader::LoadIcon("no_such_icon", [&](std::shared_ptr<engine::Sprite> s) { nulls += s ? 0 : 1; });
    EXPECT_EQ(nulls, 1);
    EXPECT_TRUE(log.HasError("无法找到图片no_such_icon"));
    SpriteLoader::LoadIcon("relic_ankh", [&](std::shared_ptr<engine::Sprite> s) { nulls += s ? 0 : 1; });
    Frames(1);
    EXPECT_EQ(nulls, 2);
    EXPECT_FALSE(SpriteLoader::IsCached("relic_ankh"));
}

TEST_F(SpriteLoaderTest, AnEmptyOrMissingIndexStillCompletes) {
    // "" stands for an empty index and nullptr for a missing one. The list type is spelled out
    // because it cannot be deduced from such a mix.
    for (const char* text : std::initializer_list<const char*>{"", nullptr}) {
        SpriteLoader::Reset();
        // Drops the empty text registered in the first round, which would otherwise still be found
        // in the second.
        engine::Assets::Reset();
        // For the missing case, the only root is the temporary folder, where no index exists.
        if (text) engine::Assets::RegisterText("Assets/Bundles/Config/Icon.txt", text);
        else engine::Assets::SetRoots({root});
        engine::LogCapture log;
        LoadIndex(*this);
        EXPECT_TRUE(SpriteLoader::loader().empty());
        EXPECT_TRUE(log.HasError("SpriteLoader: the icon index Config/Icon.txt is empty or missing"));
    }
}

}  // namespace
}  // namespace Module
