/*
 * Fills a node's settings from JSON, stopping at the first malformed part with a message in error
 * and a false result. Absent scene lists, colour and fog object keep the values the struct already
 * holds, so the defaults in the header apply to a fresh one. A failed read can leave earlier parts
 * already changed.
 */
#include "game/level/NodeSetting.h"

#include "game/level/GraphFields.h"

namespace Game {
namespace {

bool ReadScenes(const engine::Json& object, const char* key, std::vector<SceneSetting>& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    // The list replaces the old contents rather than adding to them. Entries are filled in place,
    // so a bad second entry leaves the first one and a partly read second in out.
    out.clear();
    for (const auto& entry : *found) {
        SceneSetting& scene = out.emplace_back();
        if (!entry.is_object()) {
            error = std::string(key) + ": a scene setting is an object";
            return false;
        }
        if (!GraphFields::ReadBool(entry, "runtimeLoad", scene.runtimeLoad, error) ||
            !GraphFields::ReadMember(entry, "sceneName", scene.sceneName, error))
            return false;
    }
    return true;
}

bool ReadFog(const engine::Json& object, fogSetting& fog, std::string& error) {
    if (!object.is_object()) {
        error = "frog is not an object";
        return false;
    }
    const auto color = object.find("fogColor");
    if (color != object.end()) {
        if (!color->is_array() || color->size() != 4) {
            error = "fogColor is not four numbers";
            return false;
        }
        // Every component is checked before the colour is assigned, because get<float>() throws on
        // a non-number; [1, 0, 0, "x"] is refused and leaves fogColor as it was.
        for (const auto& c : *color)
            if (!c.is_number()) {
                error = "fogColor is not four numbers";
                return false;
            }
        fog.fogColor = {(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                        (*color)[3].get<float>()};
    }
    return GraphFields::ReadBool(object, "fog", fog.fog, error) &&
           GraphFields::ReadMember(object, "fogMode", fog.fogMode, error) &&
           GraphFields::ReadFloat(object, "Start", fog.Start, error) &&
           GraphFields::ReadFloat(object, "End", fog.End, error) &&
           GraphFields::ReadFloat(object, "density", fog.density, error);
}

}  // namespace

bool NodeSetting::Read(const engine::Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "nodeSetting is not an object";
        return false;
    }
    if (!ReadScenes(object, "loadScene", loadScene, error) || !ReadScenes(object, "unloadScene", unloadScene, error) ||
        !GraphFields::ReadText(object, "bgm", bgm, error))
        return false;
    const auto fog = object.find("frog");
    return fog == object.end() || ReadFog(*fog, frog, error);
}

}  // namespace Game
