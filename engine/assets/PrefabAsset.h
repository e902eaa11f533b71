#pragma once
// A prefab: one stored object tree (ObjectTree.h) to instantiate; and a scene file: a list of them.
// Scene file form: {"roots": [node, ...]}.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class PrefabAsset final : public Asset {
public:
    // `tree` must satisfy ObjectTree::Validate (Read and FromJson check it).
    PrefabAsset(std::string address, Json tree) : Asset(std::move(address)), tree_(std::move(tree)) {}
    const Json& tree() const { return tree_; }

    // A new instance under `parent` (local placement; null: a root of the active scene). Its
    // hooks run before this returns.
    SceneObject* Instantiate(World& world, Transform* parent) const;

    static std::shared_ptr<PrefabAsset> FromJson(std::string address, Json tree, std::string& error);
    static std::shared_ptr<PrefabAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    Json tree_;
};

class SceneAsset final : public Asset {
public:
    SceneAsset(std::string address, Json roots) : Asset(std::move(address)), roots_(std::move(roots)) {}
    // The validated root nodes.
    const Json& roots() const { return roots_; }

    static std::shared_ptr<SceneAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    Json roots_;
};

}  // namespace engine
