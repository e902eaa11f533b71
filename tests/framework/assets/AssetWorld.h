/*
 * Supplies the base fixture that the asset tests derive from or alias. SetUp makes the folder,
 * clears the static state, sets the paths and only then creates the world; a derived SetUp calls
 * it first and adds its own assets afterwards. Tests then start loads and call Frames to let them
 * finish.
 */
#pragma once
// A world over the repository's content (content/Bundles, then the build's packaged Bundles), a
// fresh persistent folder, and every asset-related registry reset afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "framework/actor/GlobleTrigger.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/Config.h"
#include "framework/assets/Language.h"
#include "framework/assets/ObjectPool.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/assets/WordsCheck.h"
#include "framework/core/Channel.h"
#include "framework/core/ContentSettings.h"
#include "framework/shell/GameScene.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UICommpont.h"

namespace Module::Testing {

class AssetWorld : public ::testing::Test {
public:
    void SetUp() override {
        root = folder.emplace("tombworld").path();
        // Runs ahead of SetFile below, because it resets ContentSettings too.
        ResetAll();
        engine::Paths::SetPersistentData(root);
        engine::Paths::SetContent(std::filesystem::path(TOMB_SOURCE_DIR) / "content");
        engine::Paths::SetPackagedData(std::filesystem::path(TOMB_BINARY_DIR) / "packaged");
        ContentSettings::SetFile(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "settings.json");
        world = std::make_unique<engine::World>();
    }

    void TearDown() override {
        // The world goes first, so its objects are destroyed before the registries are cleared.
        // The folder goes last because the persistent-data path lies in it.
        world.reset();
        ResetAll();
        folder.reset();
    }

    static void ResetAll() {
        engine::Assets::Reset();
        engine::ComponentRegistry::Reset();
        engine::Prefs::Reset();
        AssetLoad::Reset();
        ObjectPool::Reset();
        GameScene::ResetAll();
        Loading::ResetHandlers();
        UICommpont::Reset();
        Language::Reset();
        SpriteLoader::Reset();
        WordsCheck::Reset();
        Config::Reset();
        ContentSettings::Reset();
        // A fixed start value, so a channel chosen by one test does not carry over into the next.
        Channel::SetChannel(ChannelType::googlePlay);
        GlobleTrigger::Reset();
    }

    void Frames(int n) {
        // Loads complete during a step, so a test waits one frame for a single load and two for
        // loads that follow each other.
        for (int i = 0; i < n; ++i) world->Step(1.0f / 30.0f);
    }

    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
    std::unique_ptr<engine::World> world;
};

}  // namespace Module::Testing
