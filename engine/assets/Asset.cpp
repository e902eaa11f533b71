/*
 * Turns file bytes into text and JSON assets and gives typed access to named JSON values. Both
 * readers drop a leading byte-order mark first; a JSON failure comes back as null plus an error
 * text, not as an exception.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetPath.h"

namespace engine {

// The name is cut from the member address_, which is declared and so initialised first; the
// parameter has been moved from by then.
Asset::Asset(std::string address) : address_(std::move(address)), name_(AssetPath::Stem(address_)) {}

std::string_view StripByteOrderMark(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

bool ParseJsonText(std::string_view bytes, Json& out, std::string& error) {
    const std::string_view text = StripByteOrderMark(bytes);
    // The false turns off parse exceptions: bad input gives a discarded value, tested next.
    out = Json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return true;
}

// Accepts all bytes as text, so the error parameter stays unused.
std::shared_ptr<TextAsset> TextAsset::Read(std::string address, std::string_view bytes, std::string&) {
    return std::make_shared<TextAsset>(std::move(address), std::string(StripByteOrderMark(bytes)));
}

std::shared_ptr<DataAsset> DataAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json data;
    if (!ParseJsonText(bytes, data, error)) return nullptr;
    return std::make_shared<DataAsset>(std::move(address), std::move(data));
}

NamedProperties::NamedProperties(const Json& object) {
    // Anything but an object leaves the set empty.
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) values_[it.key()] = it.value();
}

bool NamedProperties::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

const Json* NamedProperties::Get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

float NamedProperties::GetFloat(std::string_view name, float fallback) const {
    const Json* v = Get(name);
    // An integer 3 reads as 3.0, but the string "3" gives the fallback.
    return v && v->is_number() ? v->get<float>() : fallback;
}

std::string NamedProperties::GetString(std::string_view name, std::string_view fallback) const {
    const Json* v = Get(name);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

}  // namespace engine
