#pragma once
// The only door to the engine's asset system: builds addresses ("Assets/Bundles/" + path), keeps
// the latest handle per path, loads, instantiates, releases and destroys. Paths come from data:
// a path that is absolute or climbs out with ".." is refused (logged) and its load fails, still
// calling back on a later frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/ConstKey.h"

namespace Module {

using InstanceHandle = engine::AsyncHandle<engine::Ref<engine::SceneObject>>;
template <class T>
using AssetHandle = engine::AsyncHandle<std::shared_ptr<T>>;

class AssetLoad {
public:
    // "Assets/" + "Bundles" + "/" + path.
    static std::string GetAssetsPath(std::string_view path);
    // GetFolder(type) + "/" + name.
    static std::string GetFolderFilePath(std::string_view name, AssetFolderType type);

    // Starts loading the T at GetAssetsPath(path), keeps the handle under `path`, calls
    // `callback(handle)` when it ends. The caller reads the result and releases the handle.
    template <class T>
    static AssetHandle<T> PreloadAsset(std::string_view path, std::function<void(const AssetHandle<T>&)> callback) {
        auto handle = engine::Assets::LoadAsync<T>(Address(path));
        Keep(path, handle);
        handle.Completed(std::move(callback));
        return handle;
    }

    // Starts instantiating the prefab at GetAssetsPath(path) under `parent` (local placement),
    // keeps the handle under `path`, calls `callback(handle)` when it ends.
    static InstanceHandle Instantiate(std::string_view path, engine::Transform* parent,
                                      std::function<void(const InstanceHandle&)> callback);

    // An instance from the pool of `path` (created resting under `parent`) with `flag`;
    // `callback(instance)` (null when the instantiation failed). Returns the pool.
    static std::shared_ptr<ObjectPool> LoadGameObject(std::string_view path, engine::Transform* parent,
                                                      ObjectPool::Callback callback, PoolFlag flag = PoolFlag::None);
    template <class T>
    static std::shared_ptr<ObjectPool> LoadGameObject(std::string_view path, engine::Transform* parent,
                                                      std::function<void(T*)> callback, PoolFlag flag = PoolFlag::None) {
        auto pool = ObjectPool::GetPool(path, parent);
        pool->GetObject<T>(parent, std::move(callback), flag);
        return pool;
    }

    // Releases the handle kept under `path` when it is valid (the entry stays).
    static void Release(std::string_view path);
    // Releases a valid handle; an invalid one is ignored.
    template <class H>
        requires requires(H& h) { h.IsValid(); h.Release(); }
    static void Release(H& handle) {
        if (handle.IsValid()) handle.Release();
    }

    // A scene object: out of its pool, its instance released, destroyed at the end of the frame.
    static void Destroy(engine::SceneObject* obj);
    // A component: destroyed only.
    static void Destroy(engine::Component* obj);
    // An asset: released (the reference dropped).
    static void Destroy(std::shared_ptr<engine::Asset>& obj) { obj.reset(); }
    // Out of its pool, released and destroyed at once.
    static void DestroyImmediate(engine::SceneObject* obj);

    // Whether a handle is kept under `path`, and whether it is still valid.
    static bool HasCached(std::string_view path);
    static bool IsCachedValid(std::string_view path);
    // Forgets the kept handles (tests).
    static void Reset();

private:
    struct Kept {
        std::function<bool()> isValid;
        std::function<void()> release;
    };
    template <class H>
    static void Keep(std::string_view path, H handle) {
        Cache()[std::string(path)] = Kept{[handle] { return handle.IsValid(); }, [handle]() mutable { handle.Release(); }};
    }
    static std::map<std::string, Kept, std::less<>>& Cache();
    // The address of a path; a refused path stays as it is, so that the asset system refuses it.
    static std::string Address(std::string_view path);
};

}  // namespace Module
