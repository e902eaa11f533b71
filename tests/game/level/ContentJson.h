#pragma once
// The repository's shipped content for tests that read its stored trees as JSON.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Asset.h"

namespace Game::Testing {

inline const std::filesystem::path kBundles = std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "Bundles";

// The file's JSON (a parse error throws, failing the test).
inline engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}

}  // namespace Game::Testing
