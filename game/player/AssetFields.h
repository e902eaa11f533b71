#pragma once
// Readers of the optional fields of the player's tuning assets: a missing field keeps the
// member as it is; a field of another kind sets `error` and gives false.
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Game::AssetFields {

// A number (float or whole).
template <class T>
bool Number(const engine::Json& file, std::string_view key, T& out, std::string& error) {
    const auto it = file.find(std::string(key));
    if (it == file.end()) return true;
    if (!it->is_number()) {
        error = "\"" + std::string(key) + "\" is a number";
        return false;
    }
    out = it->template get<T>();
    return true;
}

// A text.
bool Text(const engine::Json& file, std::string_view key, std::string& out, std::string& error);

}  // namespace Game::AssetFields
