/*
 * Converts a prop's saved record to JSON text and back. ToJson writes every key, giving null for
 * an absent optional, while FromJson starts from a default record and lets each Read helper
 * overwrite a field only when the key holds a fitting value. The ordered JSON type keeps insertion
 * order, so the assignments in ToJson fix the order of the keys in the text.
 */
#include "framework/data/PropSave.h"

#include <nlohmann/json.hpp>

#include "framework/core/GameDebug.h"

namespace Module {
namespace {

using Json = nlohmann::ordered_json;

Json Text(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

Json List(const std::optional<std::vector<std::string>>& value) { return value ? Json(*value) : Json(nullptr); }

void ReadText(const Json& json, const char* key, std::optional<std::string>& out) {
    if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
}

void ReadList(const Json& json, const char* key, std::optional<std::vector<std::string>>& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return;
    std::vector<std::string> list;
    // A non-string entry becomes an empty string instead of being dropped, so later entries keep
    // their index: ["a", 5, "b"] reads as "a", "", "b".
    for (const auto& entry : *it) list.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    out = std::move(list);
}

void ReadInt(const Json& json, const char* key, int32_t& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return;
    // Read at 64 bits so that the range test comes before narrowing: 2147483648 leaves out
    // untouched instead of wrapping to a negative number.
    const auto value = it->get<int64_t>();
    if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<int32_t>(value);
}

void ReadStation(const Json& json, const char* key, SaveStation& out) {
    // Seeded with the current value, so a missing or refused key casts back to the same station.
    auto value = static_cast<int32_t>(out);
    ReadInt(json, key, value);
    out = static_cast<SaveStation>(value);
}

}  // namespace

std::string PropSave::GetWriteStr(bool propExists, bool activeInScene) {
    if (!propExists) {
        initStation = SaveStation::Unload;
    } else if (!activeInScene) {
        initStation = SaveStation::UnActive;
    }
    return ToJson();
}

std::string PropSave::ToJson() const {
    Json json;
    json["lastRunlogicalName"] = Text(lastRunlogicalName);
    json["saveStation"] = saveStation;
    json["runlogicalArgs"] = List(runlogicalArgs);
    json["reciverCount"] = List(reciverCount);
    json["propsData"] = Text(propsData);
    json["interactiveCount"] = interactiveCount;
    json["initStation"] = static_cast<int32_t>(initStation);
    json["mapIsGet"] = mapIsGet;
    return json.dump();
}

std::optional<PropSave> PropSave::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value that is not an object,
    // so it leaves by the same exit as valid text such as [1].
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        GameDebug::LogError("PropSave: the saved text is no JSON object");
        return std::nullopt;
    }
    PropSave save;
    ReadText(json, "lastRunlogicalName", save.lastRunlogicalName);
    ReadInt(json, "saveStation", save.saveStation);
    ReadList(json, "runlogicalArgs", save.runlogicalArgs);
    ReadList(json, "reciverCount", save.reciverCount);
    ReadText(json, "propsData", save.propsData);
    ReadInt(json, "interactiveCount", save.interactiveCount);
    ReadStation(json, "initStation", save.initStation);
    if (auto it = json.find("mapIsGet"); it != json.end() && it->is_boolean()) save.mapIsGet = it->get<bool>();
    return save;
}

}  // namespace Module
