/*
 * Turns bundle paths into addresses, starts instantiations and takes objects down again.
 * Instantiate stores its handle in a map shared by the whole program, where Release, HasCached and
 * IsCachedValid look it up by the bare path, not by the address. Pooled objects come through
 * LoadGameObject and leave their pool when they are destroyed here.
 */
#include "framework/assets/AssetLoad.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/World.h"
#include "framework/core/GameDebug.h"

namespace Module {

std::string AssetLoad::GetAssetsPath(std::string_view path) {
    std::string out = "Assets/";
    out += ConstKey::GetFolder(AssetFolderType::Bundle);
    out += '/';
    out += path;
    return out;
}

std::string AssetLoad::GetFolderFilePath(std::string_view name, AssetFolderType type) {
    std::string out(ConstKey::GetFolder(type));
    out += '/';
    out += name;
    return out;
}

std::string AssetLoad::Address(std::string_view path) {
    // Normalize serves only as the test; the address is built from the path as given.
    if (engine::AssetPath::Normalize(path)) return GetAssetsPath(path);
    GameDebug::LogError("AssetLoad: refused path '" + std::string(path) + "'");
    return std::string(path);
}

std::map<std::string, AssetLoad::Kept, std::less<>>& AssetLoad::Cache() {
    // Created on first use and shared by all callers. There is one entry per path, so a later load
    // of the same path replaces the earlier handle.
    static std::map<std::string, Kept, std::less<>> cache;
    return cache;
}

InstanceHandle AssetLoad::Instantiate(std::string_view path, engine::Transform* parent,
                                      std::function<void(const InstanceHandle&)> callback) {
    auto handle = engine::Assets::InstantiateAsync(Address(path), parent);
    // Kept before the callback is attached, so the callback already finds the entry under this
    // path.
    Keep(path, handle);
    handle.Completed(std::move(callback));
    return handle;
}

std::shared_ptr<ObjectPool> AssetLoad::LoadGameObject(std::string_view path, engine::Transform* parent,
                                                      ObjectPool::Callback callback, PoolFlag flag) {
    auto pool = ObjectPool::GetPool(path, parent);
    pool->GetObject(parent, std::move(callback), flag);
    return pool;
}

void AssetLoad::Release(std::string_view path) {
    auto it = Cache().find(path);
    // The entry is left in the map, so HasCached stays true after a release; IsCachedValid is the
    // one that asks the handle.
    if (it != Cache().end() && it->second.isValid()) it->second.release();
}

void AssetLoad::Destroy(engine::SceneObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    // The pool must let go of the object while it still exists, or it could hand out a destroyed
    // one.
    ObjectPool::RemoveObjectFromPool(obj);
    engine::Assets::ReleaseInstance(obj);
    obj->world().Destroy(obj);
}

void AssetLoad::Destroy(engine::Component* obj) {
    if (!obj || obj->IsDestroyed()) return;
    obj->world().Destroy(obj);
}

void AssetLoad::DestroyImmediate(engine::SceneObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    ObjectPool::RemoveObjectFromPool(obj);
    engine::Assets::ReleaseInstance(obj);
    obj->world().DestroyImmediate(obj);
}

bool AssetLoad::HasCached(std::string_view path) { return Cache().find(path) != Cache().end(); }

bool AssetLoad::IsCachedValid(std::string_view path) {
    auto it = Cache().find(path);
    return it != Cache().end() && it->second.isValid();
}

// Only empties the map; the release functions are not called.
void AssetLoad::Reset() { Cache().clear(); }

}  // namespace Module
