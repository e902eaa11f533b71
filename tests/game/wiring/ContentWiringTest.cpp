// Every stored tree the game ships (prefabs, scenes, timelines) reads with the game's component
// types and no error, and every window the game opens has its view prefab with a view on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/timeline/TimelineAsset.h"
#include "framework/assets/AssetWorld.h"
#include "framework/ui/UIViewBase.h"
#include "game/GameBoot.h"

namespace Game::Testing {
namespace {

// Every window name the game opens through the window manager.
const std::vector<std::string> kWindows = {
    "AdsFail", "AgeTipPopup", "ArtUI", "BagInteractiveUI", "BagUI", "BattleSettingUI", "BulletUI",
    "CDKeyPopUI", "CollectionUI", "DIYGameUI", "DailyTask", "FailUI", "GameUI", "GiftUI",
    "JessicaStore", "LimitRewardUI", "MainUI", "MapUI", "ModUI", "NewDifficulty", "OpenAppUI",
    "PayFailUI", "RankInputUI", "RankUI", "RelicInfo", "RewardUI", "SaveAndGiftUI", "SettingUI",
    "StoreUI", "StoreUIChinese", "SuccessUI", "SupplyBox", "WeaponUpgradeUI",
};

// The content's files of one kind, as bundle addresses, sorted.
std::vector<std::string> Stored(const std::string& extension) {
    // The source tree's content is read directly, not a built copy. A missing folder makes the
    // iterator below throw, which fails the test instead of giving an empty list.
    const std::filesystem::path bundles = std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "Bundles";
    std::vector<std::string> out;
    // The address is the path below the bundles folder behind a fixed prefix:
    // content/Bundles/UI/MapUI/MapUI.prefab becomes "Assets/Bundles/UI/MapUI/MapUI.prefab". The
    // extension is compared with its dot.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bundles))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            out.push_back("Assets/Bundles/" + entry.path().lexically_relative(bundles).generic_string());
    // Directory iteration has no specified order; sorting lists failures in the same order on
    // every machine.
    std::sort(out.begin(), out.end());
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

class ContentWiringTest : public Module::Testing::AssetWorld {
protected:
    // The base class goes first because the holder is created in its world. The component types
    // have to be registered before a test builds its first tree.
    void SetUp() override {
        AssetWorld::SetUp();
        GameBoot::RegisterComponents();
        // Built under an inactive holder: the trees are read and resolved, no component wakes.
        holder = world->CreateObject("holder");
        holder->SetActive(false);
    }

    // Set anew for each test, since gtest makes a fresh fixture per test; trees pile up below it
    // only within one test.
    engine::SceneObject* holder = nullptr;
};

TEST_F(ContentWiringTest, EveryPrefabBuildsWithoutAnError) {
    const auto prefabs = Stored(".prefab");
    // Without this an empty list would skip the loop and pass with nothing checked.
    ASSERT_FALSE(prefabs.empty());
    for (const std::string& address : prefabs) {
        // One capture per prefab, opened before the build, so that each error is reported under
        // the address that caused it.
        engine::LogCapture log;
        // EXPECT keeps the loop going, so one run reports all broken prefabs.
        EXPECT_NE(engine::Assets::Instantiate(address, holder->transform()), nullptr) << address;
        EXPECT_TRUE(log.Errors().empty()) << address << ":\n" << Joined(log.Errors());
    }
}

TEST_F(ContentWiringTest, EverySceneBuildsWithoutAnError) {
    const auto scenes = Stored(".scene");
    ASSERT_FALSE(scenes.empty());
    for (const std::string& address : scenes) {
        engine::LogCapture log;
        const auto scene = engine::Assets::Load<engine::SceneAsset>(address);
        // ASSERT here, because the next line dereferences the scene; a scene that does not load
        // ends the test.
        ASSERT_NE(scene, nullptr) << address;
        // A scene may have several roots, and each is built on its own. The result of a build is
        // not looked at, so trouble in a root shows only through the captured log.
        for (const engine::Json& root : scene->roots()) engine::ObjectTree::Build(*world, root, holder->transform(), address);
        EXPECT_TRUE(log.Errors().empty()) << address << ":\n" << Joined(log.Errors());
    }
}

TEST_F(ContentWiringTest, EveryTimelineReadsWithoutAnError) {
    const auto timelines = Stored(".playable");
    ASSERT_FALSE(timelines.empty());
    for (const std::string& address : timelines) {
        engine::LogCapture log;
        // Timelines are only loaded, not placed in the world, so the holder plays no part here.
        EXPECT_NE(engine::Assets::Load<engine::TimelineAsset>(address), nullptr) << address;
        EXPECT_TRUE(log.Errors().empty()) << address << ":\n" << Joined(log.Errors());
    }
}

TEST_F(ContentWiringTest, EveryWindowTheGameOpensHasItsViewPrefab) {
    for (const std::string& window : kWindows) {
        // Folder and prefab both carry the window's name: "BagUI" is looked up as
        // "Assets/Bundles/UI/BagUI/BagUI.prefab". A new entry in the list above needs that layout.
        const std::string address = "Assets/Bundles/UI/" + window + "/" + window + ".prefab";
        ASSERT_TRUE(engine::Assets::Exists(address)) << window << " has no view prefab";
        engine::LogCapture log;
        engine::SceneObject* view = engine::Assets::Instantiate(address, holder->transform());
        ASSERT_NE(view, nullptr) << window;
        // The view is asked for by its base class on the prefab's root object, so the test need
        // not know each window's own view type.
        EXPECT_NE(view->GetComponent<Module::UIViewBase>(), nullptr) << window << "'s prefab has no registered view";
        EXPECT_TRUE(log.Errors().empty()) << window << ":\n" << Joined(log.Errors());
    }
}

}  // namespace
}  // namespace Game::Testing
