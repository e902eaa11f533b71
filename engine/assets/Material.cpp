#include "engine/assets/Material.h"

#include "engine/assets/Font.h"

namespace engine {

std::shared_ptr<Material> Material::FromJson(std::string address, const Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    const Json shader = object.value("shader", Json());
    const Json properties = object.value("properties", Json::object());
    if ((!shader.is_null() && !shader.is_string()) || !properties.is_object()) {
        error = "a material has a text \"shader\" and an object \"properties\"";
        return nullptr;
    }
    return std::make_shared<Material>(std::move(address), shader.is_string() ? shader.get<std::string>() : std::string(),
                                      NamedProperties(properties));
}

std::shared_ptr<Material> Material::Read(std::string address, std::string_view bytes, std::string& error) {
    Json object;
    if (!ParseJsonText(bytes, object, error)) return nullptr;
    return FromJson(std::move(address), object, error);
}

std::shared_ptr<Font> Font::Read(std::string address, std::string_view bytes, std::string& error) {
    Json object;
    if (!ParseJsonText(bytes, object, error)) return nullptr;
    const Json properties = object.is_object() ? object.value("properties", Json::object()) : Json();
    if (!properties.is_object()) {
        error = "a font is an object with an object \"properties\"";
        return nullptr;
    }
    return std::make_shared<Font>(std::move(address), NamedProperties(properties));
}

}  // namespace engine
