/*
 * Covers the small helpers around scenes and content: showing objects by channel, arranging
 * transforms, reading and writing files, finding the config, and loading materials and folder
 * paths. Each test gets its own world and temporary root from AssetWorld and builds the objects it
 * needs. Failures are checked in two places, the returned value and the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AssetWorld.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/assets/Config.h"
#include "framework/assets/MatLoader.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"

namespace Module {
namespace {

using engine::SceneObject;
using Testing::AssetWorld;
using SceneHelpersTest = AssetWorld;

TEST_F(SceneHelpersTest, OnActiveWithAndWithoutChannel) {
    SceneObject* o = world->CreateObject("O");
    engine::LogCapture log;
    ExtendUtil::OnActive(static_cast<SceneObject*>(nullptr), true);
    // Compares the whole list, so the null object must log exactly this one error and nothing
    // else.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{" is null "}));
    ButtonConfig tapTapOnly;
    tapTapOnly.channel = ChannelType::TapTap | ChannelType::Vivo;
    struct Case {
        ChannelType build;
        bool active;
        bool shown;
    };
    // An object shows only if it is asked to be active and the build's channel is in the mask:
    // googlePlay with true stays hidden, and so does TapTap with false.
    const Case cases[] = {{ChannelType::TapTap, true, true}, {ChannelType::Vivo, true, true},
                          {ChannelType::googlePlay, true, false}, {ChannelType::TapTap, false, false}};
    for (const Case& c : cases) {
        Channel::SetChannel(c.build);
        ExtendUtil::OnActive(o, c.active, tapTapOnly);
        EXPECT_EQ(o->activeSelf(), c.shown);
        // This also leaves the object active again, so every case starts from the same state.
        ExtendUtil::OnActive(o, true, ButtonConfig{});  // -1: every channel
        EXPECT_TRUE(o->activeSelf());
    }
}

TEST_F(SceneHelpersTest, ParentsChildrenAndNames) {
    SceneObject* root = world->CreateObject("Root");
    SceneObject* parent = world->CreateObject("Parent");
    parent->transform()->SetPosition({1, 2, 3});
    // Moved and turned away from the defaults, so that zeroing the child's local values gives a
    // visible result: its world position becomes (1, 2, 3).
    parent->transform()->SetEulerAngles({0, 90, 0});
    engine::Transform* child = ExtendUtil::NewChild(root->transform(), "ItemA");
    ExtendUtil::AddEmptyChild(root->transform(), "ItemB")->gameObject()->SetActive(false);
    // With false the inactive ItemB is left out, which gives 1; with true it counts, which gives
    // 2.
    EXPECT_EQ(ExtendUtil::GetNameChildren(root->transform(), "Item", false).size(), 1u);
    EXPECT_EQ(ExtendUtil::GetNameChildren(root->transform(), "Item", true).size(), 2u);
    EXPECT_EQ(ExtendUtil::GetPathInScene(child), "Root/ItemA");
    // An existing child is returned as it is; only a missing one, such as ItemC, is created.
    EXPECT_EQ(ExtendUtil::FindOrNew(root->transform(), "ItemA"), child);
    EXPECT_EQ(ExtendUtil::FindOrNew(root->transform(), "ItemC")->name(), "ItemC");
    ExtendUtil::SetParentZero(child, parent->transform());
    EXPECT_EQ(child->parent(), parent->transform());
    EXPECT_EQ(child->position(), engine::Vector3(1, 2, 3));
    SceneObject* gone = world->CreateObject("Gone");
    world->DestroyImmediate(gone);
    ExtendUtil::SetParentZero(child, gone->transform());
    // A destroyed target is ignored, and the child keeps its former parent.
    EXPECT_EQ(child->parent(), parent->transform());
    ExtendUtil::SetLayer(root->transform(), 7, true);
    // The layer reaches the inactive ItemB, while the tag set below skips it.
    EXPECT_EQ(root->transform()->Find("ItemB")->gameObject()->layer(), 7);
    ExtendUtil::SetTag(root->transform(), "Item", true);
    EXPECT_EQ(root->transform()->Find("ItemC")->gameObject()->tag(), "Item");
    EXPECT_EQ(root->transform()->Find("ItemB")->gameObject()->tag(), "Untagged");  // inactive
    ExtendUtil::ClearChildImmediate(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // A reference that once had an object counts as destroyed; one that was never set does not.
    // IsNullOrDestroyed also accepts the second kind.
    EXPECT_TRUE(ExtendUtil::IsDestroyed(engine::Ref<SceneObject>(gone)));
    EXPECT_FALSE(ExtendUtil::IsDestroyed(engine::Ref<SceneObject>()));
    EXPECT_TRUE(ExtendUtil::IsNullOrDestroyed(engine::Ref<SceneObject>()));
}

TEST_F(SceneHelpersTest, WriteAndReadFiles) {
    const auto file = root / "notes.txt";
    EXPECT_TRUE(Tools::WriteFile(file, "a long first content"));
    // The second text is shorter on purpose: if the file were not fully replaced, the end of the
    // first text would remain after "short".
    EXPECT_TRUE(Tools::WriteFile(file, "short"));
    EXPECT_EQ(Tools::ReadFie(file), "short");
    EXPECT_FALSE(std::filesystem::exists(root / "notes.txt.tmp"));
    engine::LogCapture log;
    // A missing file gives nullopt, which a caller can tell from an existing but empty file.
    EXPECT_EQ(Tools::ReadFie(root / "none.txt"), std::nullopt);
    EXPECT_TRUE(log.HasError("文件不存在："));
    // Missing parent folders are not created; the write returns false and logs.
    EXPECT_FALSE(Tools::WriteFile(root / "no" / "such" / "dir.txt", "x"));
    EXPECT_TRUE(log.HasError("写入文件异常："));
    int calls = 0;
    Tools::ProfilerTest(3, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
}

// Hands a config to Config::globleConfig, which finds it through the IConfig interface on the
// "GamePlay" object.
class ConfigHolder : public engine::Behaviour, public IConfig {
public:
    std::shared_ptr<Config> held;
    std::shared_ptr<Config> config() const override { return held; }
};

TEST_F(SceneHelpersTest, ConfigFromTheGamePlayObject) {
    // AssetWorld creates no GamePlay object, so there is nothing to find until one is added below.
    EXPECT_EQ(Config::globleConfig(), nullptr);
    auto config = engine::Assets::Load<Config>(AssetLoad::GetAssetsPath("Config/GameConfig.asset"));
    ASSERT_TRUE(config);
    world->CreateObject("GamePlay")->AddComponent<ConfigHolder>()->held = config;
    EXPECT_EQ(Config::globleConfig(), config);
    // The fixture starts on googlePlay, so TapTap can only have come from the config.
    EXPECT_EQ(Channel::channel(), ChannelType::TapTap);
    EXPECT_EQ(config->commonButtonAudio, "click");
    EXPECT_EQ(config->analystic, (std::vector<E_AnalyticsType>{E_AnalyticsType::GameAnalytics, E_AnalyticsType::FireBase}));
    ASSERT_EQ(FontInfo::info().size(), 2u);
    // 6 is the value of Language::Chinese.
    EXPECT_EQ(FontInfo::info()[0].lan, 6);
    EXPECT_EQ(FontInfo::info()[0].font->properties().GetString("family"), "Noto Sans SC");
}

TEST_F(SceneHelpersTest, MaterialsAndFolders) {
    std::shared_ptr<engine::Material> got;
    MatLoader::LoadMaterial("Outline", [&](std::shared_ptr<engine::Material> m) { got = std::move(m); });
    Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->shader(), "Unlit/Outline");
    EXPECT_FALSE(AssetLoad::IsCachedValid("Mat/Outline.asset"));  // released after the callback
    // A value without a folder gives an empty string instead of failing.
    EXPECT_EQ(ConstKey::GetFolder(static_cast<AssetFolderType>(11)), "");
    EXPECT_EQ(ConstKey::GetFolder(AssetFolderType::Effect), "Effect/Prefabs/{0}.prefab");
    // GetFolderFilePath gives the part inside the bundle, "Scenes/Battle.scene", and GetAssetsPath
    // puts "Assets/Bundles/" in front.
    EXPECT_EQ(AssetLoad::GetAssetsPath(AssetLoad::GetFolderFilePath("Battle.scene", AssetFolderType::Scenes)),
              "Assets/Bundles/Scenes/Battle.scene");
    // The passphrase stands in the content settings alone: the key reads the file's value.
    std::ifstream settings(std::filesystem::path(TOMB_SOURCE_DIR) / "content/settings.json");
    const auto stored = nlohmann::json::parse(settings).at("SqlPassword").get<std::string>();
    // Without this check, two empty strings would pass the comparison below.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(ConstKey::SqlPassword(), stored);
}

}  // namespace
}  // namespace Module
