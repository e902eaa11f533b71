#pragma once
// A world, a fresh bundle folder as the only asset root, and every asset registry reset after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine::Testing {

class AssetTestFolder : public ::testing::Test {
public:
    void SetUp() override {
        root = folder.emplace("tombassets").path();
        Assets::Reset();
        Assets::SetRoots({root / "Bundles"});
        world = std::make_unique<World>();
    }

    void TearDown() override {
        world.reset();
        Assets::Reset();
        ComponentRegistry::Reset();
        folder.reset();
    }

    // Writes a file below the bundle folder at its bundle path ("UI/A.prefab").
    void WriteBundle(const std::string& bundlePath, const std::string& bytes) const {
        const auto file = root / "Bundles" / bundlePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 30.0f);
    }

    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
    std::unique_ptr<World> world;
};

}  // namespace engine::Testing
