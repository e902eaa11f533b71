/*
 * Loads prefabs and scenes from JSON and creates prefab instances through ObjectTree. Trees are
 * validated once, while loading, so Instantiate can pass the stored tree to Build any number of
 * times without another check.
 */
#include "engine/assets/PrefabAsset.h"

#include "engine/assets/ObjectTree.h"

namespace engine {

SceneObject* PrefabAsset::Instantiate(World& world, Transform* parent) const {
    return ObjectTree::Build(world, tree_, parent, address());
}

std::shared_ptr<PrefabAsset> PrefabAsset::FromJson(std::string address, Json tree, std::string& error) {
    if (!ObjectTree::Validate(tree, error)) return nullptr;
    return std::make_shared<PrefabAsset>(std::move(address), std::move(tree));
}

std::shared_ptr<PrefabAsset> PrefabAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json tree;
    if (!ParseJsonText(bytes, tree, error)) return nullptr;
    return FromJson(std::move(address), std::move(tree), error);
}

std::shared_ptr<SceneAsset> SceneAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json file;
    if (!ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object() || !file.contains("roots") || !file["roots"].is_array()) {
        error = "a scene is an object with a \"roots\" array";
        return nullptr;
    }
    // One bad root rejects the whole scene, while an empty "roots" array is accepted.
    for (const Json& root : file["roots"])
        if (!ObjectTree::Validate(root, error)) return nullptr;
    // Copies just the array; other top-level keys of the file are ignored.
    return std::make_shared<SceneAsset>(std::move(address), file["roots"]);
}

}  // namespace engine
