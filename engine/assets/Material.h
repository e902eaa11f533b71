#pragma once
// A material file: {"shader": "Unlit/Color", "properties": {"_Alpha": 0.5, "_Tint": [1, 0, 0, 1]}}.
// Numbers become float values, arrays of four numbers colour values (names holding "Color") or
// vector values of the material.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Material.h"

namespace engine {

// The material of a JSON object of the file form; null with `error` set when it is not one.
std::shared_ptr<Material> MaterialFromJson(const Json& object, std::string& error);

class MaterialAsset final : public Asset {
public:
    MaterialAsset(std::string address, std::shared_ptr<Material> material)
        : Asset(std::move(address)), material_(std::move(material)) {}

    const std::shared_ptr<Material>& material() const { return material_; }

    static std::shared_ptr<MaterialAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
