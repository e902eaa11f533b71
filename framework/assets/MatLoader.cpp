/*
 * Builds an engine material from a JSON asset and passes it to a callback, so that callers need
 * not hold or release the asset handle themselves.
 */
#include "framework/assets/MatLoader.h"

#include "framework/assets/AssetLoad.h"

namespace Module {

void MatLoader::LoadMaterial(std::string_view name, std::function<void(std::shared_ptr<engine::Material>)> callback) {
    const std::string path = std::string(ConstKey::GetFolder(AssetFolderType::Material)) + "/" + std::string(name) + ".asset";
    AssetLoad::PreloadAsset<MatLoader>(path, [callback = std::move(callback)](const AssetHandle<MatLoader>& handle) {
        // Taken out before the release, so the shared pointer keeps the material alive for the
        // callback.
        std::shared_ptr<engine::Material> material = handle.Result() ? handle.Result()->material : nullptr;
        AssetHandle<MatLoader> release = handle;
        AssetLoad::Release(release);
        if (callback) callback(std::move(material));
    });
}

std::shared_ptr<MatLoader> MatLoader::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object() || !file.contains("material")) {
        error = "a material loader is {\"material\": {...}}";
        return nullptr;
    }
    auto material = engine::MaterialFromJson(file["material"], error);
    if (!material) return nullptr;
    // Must come before the next line, which moves address away and leaves its content unspecified.
    material->SetName(address);
    return std::make_shared<MatLoader>(std::move(address), std::move(material));
}

}  // namespace Module
