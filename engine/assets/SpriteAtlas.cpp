/*
 * Parses an atlas into entries of name and rectangle, and makes sprites from them on request.
 */
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>

namespace engine {

// Searches in file order, so the first of two entries with the same name wins. Each call makes a
// new Sprite, so two lookups of one name give different objects. shared_from_this() requires the
// atlas to be owned by a std::shared_ptr, as the one from Read is.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return std::make_shared<Sprite>(shared_from_this(), e.name, e.rect);
    return nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(std::string address, std::string_view bytes, std::string& error) {
    Json object;
    if (!ParseJsonText(bytes, object, error)) return nullptr;
    if (!object.is_object() || !object.contains("sprites") || !object["sprites"].is_array()) {
        error = "an atlas is an object with a \"sprites\" array";
        return nullptr;
    }
    std::vector<Entry> entries;
    for (const Json& s : object["sprites"]) {
        if (s.is_string()) {
            entries.push_back({s.get<std::string>(), {}});
            continue;
        }
        // An entry of another kind, such as 7, becomes null here and fails the check below instead
        // of making value() throw. An object without "rect" gets four zeros and passes.
        const Json name = s.is_object() ? s.value("name", Json()) : Json();
        const Json rect = s.is_object() ? s.value("rect", Json::array({0, 0, 0, 0})) : Json();
        if (!name.is_string() || !rect.is_array() || rect.size() != 4 ||
            !std::all_of(rect.begin(), rect.end(), [](const Json& v) { return v.is_number(); })) {
            error = "a sprite is a name or {\"name\": text, \"rect\": [x, y, width, height]}";
            return nullptr;
        }
        entries.push_back({name.get<std::string>(), Rect(rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>())});
    }
    return std::make_shared<SpriteAtlas>(std::move(address), std::move(entries));
}

}  // namespace engine
