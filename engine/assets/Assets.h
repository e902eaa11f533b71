#pragma once
// The engine's asset system: loads assets, instantiates prefabs and loads scenes by address.
//
// Addresses are "Assets/Bundles/" + a bundle path. A file is looked up, in order, in the in-memory
// registry (RegisterText / RegisterAsset, for tests and code-built assets) and then below each root
// folder (default: Paths::Content()/"Bundles", then Paths::PackagedData()/"Bundles", where the
// build writes generated files) under the address's bundle path. Addresses are normalised and
// confined: absolute paths and ".." are refused (logged), as is anything outside the bundle folder.
//
// Operations complete on a later frame: at the asset phase (7) of the frame `latency` frames after
// the one in which they were asked for (default 1; 0 completes inside the call). Among operations
// due in one frame, higher priority completes first, then the order asked. A failure completes
// with no result and an error in the log; the caller is always called back.
//
// Kinds (T of Load / LoadAsync): TextAsset, DataAsset, PrefabAsset, SceneAsset, SpriteAtlas,
// Material, Font, or any Asset subclass with a static Read (Asset.h). Two loads of one address
// while the first result is alive share the object.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncHandle.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/SceneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Assets {
public:
    using Reader = std::function<std::shared_ptr<Asset>(std::string address, std::string_view bytes, std::string& error)>;

    // ---- settings ----
    static void SetLatency(int32_t frames);
    static int32_t latency();
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static std::vector<std::filesystem::path> Roots();
    // Forgets the registry, the caches, the roots, the latency and every pending operation.
    static void Reset();

    // ---- in-memory registry ----
    static void RegisterText(std::string_view address, std::string bytes);
    static void RegisterAsset(std::string_view address, std::shared_ptr<Asset> asset);
    static void Unregister(std::string_view address);

    // ---- files ----
    // The bytes of an address (registered text first, then the roots); none with `error` set.
    static std::optional<std::string> ReadBytes(std::string_view address, std::string& error);
    // True when the address names a registered asset or an existing file.
    static bool Exists(std::string_view address);

    // ---- assets ----
    // Loads at once; null (logged) on failure.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view address) {
        return std::dynamic_pointer_cast<T>(LoadShared(address, typeid(T), &ReadAs<T>, true));
    }
    template <class T>
    static AsyncHandle<std::shared_ptr<T>> LoadAsync(std::string_view address, int32_t priority = 0) {
        auto handle = AsyncHandle<std::shared_ptr<T>>::Start(std::string(address));
        Schedule(priority, [handle] {
            auto asset = std::dynamic_pointer_cast<T>(LoadShared(handle.address(), typeid(T), &ReadAs<T>, true));
            const AsyncStatus status = asset ? AsyncStatus::Succeeded : AsyncStatus::Failed;
            handle.Finish(status, std::move(asset));
        });
        return handle;
    }

    // ---- instances ----
    // A new instance of the prefab at `address` under `parent` (local placement; null: a root of
    // the active scene), on a later frame. A parent destroyed meanwhile fails the operation.
    static AsyncHandle<Ref<SceneObject>> InstantiateAsync(std::string_view address, Transform* parent);
    // The same at once; null (logged) on failure.
    static SceneObject* Instantiate(std::string_view address, Transform* parent);
    // Destroys (at the end of the frame) an instance made here; false (nothing done) for any
    // other object.
    static bool ReleaseInstance(SceneObject* instance);
    static bool IsInstance(const SceneObject* object);

    // ---- scenes ----
    // Loads the scene file at `address` (its name: the file name without the suffix). Single:
    // it becomes the active scene and every other scene is unloaded (keep-alive objects stay);
    // Additive: it joins the loaded ones. Without activateOnLoad it is read but built only by
    // SceneRef::Activate.
    static AsyncHandle<SceneRef> LoadSceneAsync(std::string_view address, LoadSceneMode mode, bool activateOnLoad = true,
                                                int32_t priority = 100);
    // Unloads the scene on a later frame; fails (false, logged) when it is not loaded or is the
    // last loaded scene.
    static AsyncHandle<bool> UnloadSceneAsync(const SceneRef& scene);

    // Operations not yet completed.
    static size_t pendingCount();
    // Completes the operations due in this frame (the world's asset phase calls it).
    static void Pump();

private:
    template <class T>
    static std::shared_ptr<Asset> ReadAs(std::string address, std::string_view bytes, std::string& error) {
        return T::Read(std::move(address), bytes, error);
    }
    static std::shared_ptr<Asset> LoadShared(std::string_view address, std::type_index type, const Reader& reader, bool log);
    static void Schedule(int32_t priority, std::function<void()> complete);
    static SceneObject* InstantiateNow(std::string_view address, Transform* parent, bool hasParent);
    friend class SceneRef;
    static bool BuildScene(SceneRef::State& state);
};

}  // namespace engine
