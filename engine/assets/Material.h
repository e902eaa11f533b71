#pragma once
// A material: an identity object with a shader name and named properties ("_Color", "_Alpha").
// File form: {"shader": "Unlit/Color", "properties": {"_Alpha": 0.5}}.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Material final : public Asset {
public:
    Material(std::string address, std::string shader, NamedProperties properties)
        : Asset(std::move(address)), shader_(std::move(shader)), properties_(std::move(properties)) {}

    const std::string& shader() const { return shader_; }
    const NamedProperties& properties() const { return properties_; }
    NamedProperties& properties() { return properties_; }

    // The material of a JSON object of the file form.
    static std::shared_ptr<Material> FromJson(std::string address, const Json& object, std::string& error);
    static std::shared_ptr<Material> Read(std::string address, std::string_view bytes, std::string& error);

private:
    std::string shader_;
    NamedProperties properties_;
};

}  // namespace engine
