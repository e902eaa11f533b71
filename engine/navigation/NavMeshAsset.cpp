/*
 * Turns the file's bytes into Json and that into NavMeshData, stopping at the first step that
 * fails; strings and data are moved, not copied.
 */
#include "engine/navigation/NavMeshAsset.h"

namespace engine {

std::shared_ptr<NavMeshAsset> NavMeshAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json json;
    if (!ParseJsonText(bytes, json, error)) return nullptr;
    NavMeshData data;
    if (!NavMeshData::FromJson(json, data, error)) return nullptr;
    return std::make_shared<NavMeshAsset>(std::move(address), std::move(data));
}

}  // namespace engine
