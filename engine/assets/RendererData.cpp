/*
 * Reads the renderer settings from JSON and keeps the features in file order. One malformed entry
 * makes the whole read fail with null.
 */
#include "engine/assets/RendererData.h"

namespace engine {

std::shared_ptr<RendererData> RendererData::Read(std::string address, std::string_view bytes, std::string& error) {
    Json file;
    if (!ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object()) {
        error = "the renderer settings are a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<RendererData>(std::move(address));
    // A missing list means no features and is accepted; an explicit null is not an array and
    // fails.
    const Json features = file.value("rendererFeatures", Json::array());
    if (!features.is_array()) {
        error = "\"rendererFeatures\" is a list";
        return nullptr;
    }
    for (const Json& entry : features) {
        // The object test comes first because value() throws on other kinds.
        if (!entry.is_object() || !entry.value("name", Json()).is_string()) {
            error = "each renderer feature is an object with a \"name\"";
            return nullptr;
        }
        // A feature is on unless the file says otherwise: {"name": "Outline"} is stored with
        // isActive true.
        const Json active = entry.value("isActive", Json(true));
        if (!active.is_boolean()) {
            error = "\"isActive\" of a renderer feature is true or false";
            return nullptr;
        }
        data->rendererFeatures.push_back({entry["name"].get<std::string>(), active.get<bool>()});
    }
    return data;
}

}  // namespace engine
