/*
 * Turns the JSON text of the minimap areas into a MapConfig, all or nothing: the first bad entry
 * leaves its reason in error and the result is null. Each entry is checked for unknown keys, then
 * its fields are read over the defaults of MapEditorInfo. Two areas with the same index pass here;
 * MapCtrl keeps the first when it builds them.
 */
#include "game/level/MapConfig.h"

#include <algorithm>
#include <array>

#include "engine/assets/ComponentRegistry.h"

namespace Game {
namespace {

using engine::Json;

// An absent key is a success and leaves out at its default.
bool Whole(const Json& row, const char* key, int32_t& out, std::string& error) {
    const auto it = row.find(key);
    if (it == row.end()) return true;
    // The type is tested before the value is fetched, so 20.0 is refused as a fraction type. The
    // range is compared in 64 bits before narrowing: 3000000000 is an error and does not wrap to a
    // negative number.
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
        error = std::string("map areas: \"") + key + "\" is a whole number";
        return false;
    }
    out = it->get<int32_t>();
    return true;
}

bool Point(const Json& row, const char* key, engine::Vector3& out, std::string& error) {
    const auto it = row.find(key);
    if (it == row.end()) return true;
    // The three numbers are written from x onward, which relies on x, y and z lying next to each
    // other in Vector3.
    if (!engine::detail::ReadFloats(*it, &out.x, 3)) {
        error = std::string("map areas: \"") + key + "\" is a point [x, y, z]";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<MapConfig> MapConfig::Read(std::string address, std::string_view bytes, std::string& error) {
    Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    const auto infos = file.is_object() ? file.find("editorInfos") : file.end();
    if (!file.is_object() || infos == file.end() || !infos->is_array()) {
        error = "map areas: an object with an \"editorInfos\" list";
        return nullptr;
    }
    static constexpr std::array<std::string_view, 5> keys = {"index", "startPos", "endPos", "row", "column"};
    auto config = std::make_shared<MapConfig>(std::move(address));
    for (const Json& entry : *infos) {
        if (!entry.is_object()) {
            error = "map areas: every entry is an object";
            return nullptr;
        }
        for (const auto& [key, value] : entry.items()) {
            (void)value;
            // Without this check a misspelled "colum": 30 would go unnoticed and leave the column
            // count at 20.
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                error = "map areas: unknown key \"" + key + "\"";
                return nullptr;
            }
        }
        MapEditorInfo info;
        if (!Whole(entry, "index", info.index, error) || !Point(entry, "startPos", info.startPos, error) ||
            !Point(entry, "endPos", info.endPos, error) || !Whole(entry, "row", info.row, error) ||
            !Whole(entry, "column", info.column, error))
            return nullptr;
        // Runs after the defaults are in place, so an entry without row passes with 20, while an
        // explicit 0 fails.
        if (info.row < 1 || info.column < 1) {
            error = "map areas: area " + std::to_string(info.index) + " needs at least one row and one column";
            return nullptr;
        }
        config->editorInfos.push_back(info);
    }
    return config;
}

}  // namespace Game
