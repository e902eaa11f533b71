#pragma once
// An asset holding one material: "Mat/<name>.asset", {"material": {"shader": ..., "properties": {...}}}.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Material.h"

namespace Module {

class MatLoader final : public engine::Asset {
public:
    MatLoader(std::string address, std::shared_ptr<engine::Material> material)
        : Asset(std::move(address)), material(std::move(material)) {}

    std::shared_ptr<engine::Material> material;

    // Loads "Mat/" + name + ".asset"; calls `callback` with its material (null when it failed)
    // and releases the handle.
    static void LoadMaterial(std::string_view name, std::function<void(std::shared_ptr<engine::Material>)> callback);

    static std::shared_ptr<MatLoader> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Module
