/*
 * Turns the JSON table of attribute names into entries and finds language keys in it. Read parses
 * and checks the file and fills configs in file order; GetAttKey scans that list afterwards. One
 * malformed entry rejects the whole table, so a returned table holds complete entries only.
 */
#include "game/player/AttributeLanguage.h"

#include <optional>

#include "framework/core/EnumNames.h"

namespace Game {

// The scan has no early exit, so a later entry overrides an earlier one. Asking with flags 3 skips
// an entry with flags 1, as 1 & 3 is 1; asking with 0 accepts any kinds.
std::string AttributeLanguage::GetAttKey(std::string_view attName, Module::WeaponType w) const {
    const auto flags = static_cast<int32_t>(w);
    std::string key;
    for (const AttributeLangueConfig& entry : configs)
        if (entry.attName == attName && (static_cast<int32_t>(entry.weaponType) & flags) == flags) key = entry.key;
    return key;
}

namespace {

// `out` is written only on success. An empty list succeeds with flags 0, which then answers only a
// lookup for 0.
bool ReadKinds(const engine::Json& value, Module::WeaponType& out) {
    if (value.is_number_integer()) {
        out = static_cast<Module::WeaponType>(value.get<int32_t>());
        return true;
    }
    if (!value.is_array()) return false;
    int32_t flags = 0;
    for (const engine::Json& name : value) {
        if (!name.is_string()) return false;
        const std::optional<Module::WeaponType> kind = Module::EnumFromName<Module::WeaponType>(name.get<std::string>());
        if (!kind) return false;
        flags |= static_cast<int32_t>(*kind);
    }
    out = static_cast<Module::WeaponType>(flags);
    return true;
}

}  // namespace

std::shared_ptr<AttributeLanguage> AttributeLanguage::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    const auto configs = file.is_object() ? file.find("configs") : file.end();
    if (!file.is_object() || configs == file.end() || !configs->is_array()) {
        error = "attribute names: an object with a \"configs\" list";
        return nullptr;
    }
    auto table = std::make_shared<AttributeLanguage>(std::move(address));
    for (const engine::Json& entry : *configs) {
        AttributeLangueConfig config;
        const auto name = entry.is_object() ? entry.find("attName") : entry.end();
        const auto kinds = entry.is_object() ? entry.find("weaponType") : entry.end();
        const auto key = entry.is_object() ? entry.find("key") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || kinds == entry.end() ||
            !ReadKinds(*kinds, config.weaponType) || key == entry.end() || !key->is_string()) {
            // The entries stored so far give the zero-based index: a bad third entry is reported
            // as 2.
            error = "attribute names: entry " + std::to_string(table->configs.size()) + " needs attName, weaponType and key";
            return nullptr;
        }
        config.attName = name->get<std::string>();
        config.key = key->get<std::string>();
        table->configs.push_back(std::move(config));
    }
    return table;
}

}  // namespace Game
