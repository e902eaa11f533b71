/*
 * Turns JSON text into material and font assets. Both Read functions parse the bytes, check the
 * shape and return null with `error` set at the first fault, so a caller gets a complete asset or
 * none. MaterialFromJson works on JSON that is already parsed, and MaterialAsset::Read adds the
 * parsing, the name and the asset around it.
 */
#include "engine/assets/Material.h"

#include "engine/assets/Font.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Material> MaterialFromJson(const Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    // value() needs an object, which the check above ensures. A missing "shader" reads as null
    // and, like an explicit null, becomes an empty shader name; missing "properties" becomes an
    // empty object.
    const Json shader = object.value("shader", Json());
    const Json properties = object.value("properties", Json::object());
    if ((!shader.is_null() && !shader.is_string()) || !properties.is_object()) {
        error = "a material has a text \"shader\" and an object \"properties\"";
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader.is_string() ? shader.get<std::string>() : std::string());
    for (const auto& [name, value] : properties.items()) {
        // Integers and fractions both count as numbers, but true and false do not: they fall
        // through to the error below, which drops the partly filled material.
        if (value.is_number()) {
            material->SetFloat(name, value.get<float>());
        } else if (value.is_array() && value.size() == 4 &&
                   std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
            const float x = value[0].get<float>(), y = value[1].get<float>(), z = value[2].get<float>(), w = value[3].get<float>();
            // Colour properties are named so by convention ("_Color", "_TintColor").
            if (name.find("Color") != std::string::npos) {
                material->SetColor(name, Color(x, y, z, w));
            } else {
                material->SetVector(name, Vector4(x, y, z, w));
            }
        } else {
            error = "material property \"" + name + "\" is neither a number nor four numbers";
            return nullptr;
        }
    }
    return material;
}

std::shared_ptr<MaterialAsset> MaterialAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json object;
    if (!ParseJsonText(bytes, object, error)) return nullptr;
    auto material = MaterialFromJson(object, error);
    if (!material) return nullptr;
    // The name must be set here, because the next line moves `address` away.
    material->SetName(address);
    return std::make_shared<MaterialAsset>(std::move(address), std::move(material));
}

std::shared_ptr<Font> Font::Read(std::string address, std::string_view bytes, std::string& error) {
    Json object;
    if (!ParseJsonText(bytes, object, error)) return nullptr;
    // A top-level value that is not an object becomes null, so one check catches both faults. An
    // object without "properties" is accepted as a font with none.
    const Json properties = object.is_object() ? object.value("properties", Json::object()) : Json();
    if (!properties.is_object()) {
        error = "a font is an object with an object \"properties\"";
        return nullptr;
    }
    return std::make_shared<Font>(std::move(address), NamedProperties(properties));
}

}  // namespace engine
