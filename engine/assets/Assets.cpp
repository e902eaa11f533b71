/*
 * Loads assets by address, instantiates prefabs and builds scenes, over one static State that
 * holds the registered entries, a weak cache and the queue of pending operations. An asynchronous
 * call starts a handle and gives Schedule a closure that does the work later; Pump takes the
 * closures due by the current frame, runs them in priority order, and each finishes its handle.
 * Loads go through LoadShared, which tries registered objects, then the cache, then ReadBytes with
 * the reader of the requested type. SceneRef finds its scene again by handle and shares BuildScene
 * with LoadSceneAsync.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetPath.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Pending {
    int64_t due;
    int32_t priority;
    uint64_t sequence;
    std::function<void()> complete;
};

struct State {
    int32_t latency = 1;
    // Unset means the default folders; a list that was set but is empty means no folder is
    // searched.
    std::optional<std::vector<std::filesystem::path>> roots;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> objects;
    // Weak, so the cache itself keeps no asset alive. The type is part of the key: one file loaded
    // as two kinds gives two objects.
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<Asset>> cache;
    // Holds the prefab an instance was made from, which also keeps that prefab's cache entry from
    // expiring while the instance is tracked.
    std::unordered_map<ObjectId, std::shared_ptr<const PrefabAsset>> instances;
    size_t instancesAtLastPrune = 0;
    std::vector<Pending> pending;
    uint64_t sequence = 0;
};

State& S() {
    static State state;
    return state;
}

// The address as it is stored: normalised; none (logged) when refused.
std::optional<std::string> Key(std::string_view address, std::string& error) {
    // Nothing is logged here; the reason goes into `error`, and LoadShared adds it to its own
    // message.
    auto normal = AssetPath::Normalize(address);
    if (!normal) error = "refused address";
    return normal;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file yields an empty string, not a failure: inserting no characters sets failbit on
    // `out`, while only badbit on `in` is tested below.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

void PruneInstances() {
    State& s = S();
    // Objects can be destroyed without ReleaseInstance, so stale ids gather here. The full scan
    // waits until the map reaches twice the size the last sweep left, plus 64: if 100 entries
    // survived, the next sweep comes at 264.
    if (s.instances.size() < 2 * s.instancesAtLastPrune + 64) return;
    std::erase_if(s.instances, [](const auto& entry) { return Object::Resolve(entry.first) == nullptr; });
    s.instancesAtLastPrune = s.instances.size();
}

}  // namespace

void Assets::SetLatency(int32_t frames) { S().latency = std::max(0, frames); }
int32_t Assets::latency() { return S().latency; }
void Assets::SetRoots(std::vector<std::filesystem::path> roots) { S().roots = std::move(roots); }

std::vector<std::filesystem::path> Assets::Roots() {
    if (S().roots) return *S().roots;
    return {Paths::Content() / "Bundles", Paths::PackagedData() / "Bundles"};
}

void Assets::Reset() {
    State& s = S();
    // The queued closures own handles and their callbacks, whose destructors may run other code;
    // as a local they die on return, after the assignment below. Their operations never finish, so
    // those handles keep status None.
    std::vector<Pending> pending = std::move(s.pending);  // destroyed after the state is clean
    s = State{};
}

void Assets::RegisterText(std::string_view address, std::string bytes) {
    auto key = AssetPath::NormalizeOrLog(address, "Assets::RegisterText");
    // Replaces earlier text at this address but leaves the cache alone: an asset already read from
    // the old text is still shared while someone holds it.
    if (key) S().texts[*key] = std::move(bytes);
}

void Assets::RegisterAsset(std::string_view address, std::shared_ptr<Asset> asset) {
    auto key = AssetPath::NormalizeOrLog(address, "Assets::RegisterAsset");
    if (key) S().objects[*key] = std::move(asset);
}

void Assets::Unregister(std::string_view address) {
    auto key = AssetPath::Normalize(address);
    if (!key) return;
    S().texts.erase(*key);
    S().objects.erase(*key);
}

std::optional<std::string> Assets::ReadBytes(std::string_view address, std::string& error) {
    auto key = Key(address, error);
    if (!key) return std::nullopt;
    // Comes before the bundle folder check, so registered text may have an address outside that
    // folder.
    if (auto it = S().texts.find(*key); it != S().texts.end()) return it->second;
    auto bundlePath = AssetPath::BundlePath(*key);
    if (!bundlePath) {
        error = "not below \"" + std::string(AssetPath::kBundlePrefix) + "\"";
        return std::nullopt;
    }
    for (const auto& root : Roots()) {
        const std::filesystem::path file = root / *bundlePath;
        std::error_code ec;
        // With `ec` a file system error does not throw; it counts as no file here, and the next
        // root is tried.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // The first root that has the file decides. If it cannot be read there, the search ends
        // instead of falling back to a later root's copy.
        if (auto bytes = ReadFile(file)) return bytes;
        error = "unreadable file";
        return std::nullopt;
    }
    error = "no such asset";
    return std::nullopt;
}

bool Assets::Exists(std::string_view address) {
    auto key = AssetPath::Normalize(address);
    if (!key) return false;
    if (S().texts.count(*key) || S().objects.count(*key)) return true;
    auto bundlePath = AssetPath::BundlePath(*key);
    if (!bundlePath) return false;
    for (const auto& root : Roots()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(root / *bundlePath, ec)) return true;
    }
    return false;
}

std::shared_ptr<Asset> Assets::LoadShared(std::string_view address, std::type_index type, const Reader& reader, bool log) {
    State& s = S();
    std::string error;
    std::shared_ptr<Asset> asset;
    auto key = Key(address, error);
    if (key) {
        // A registered object hides both the cache and any file at its address, even when it is of
        // the wrong kind.
        if (auto it = s.objects.find(*key); it != s.objects.end()) {
            asset = it->second;
            // Compares the exact dynamic type, so an object of a class derived from the requested
            // one is refused too.
            if (asset && std::type_index(typeid(*asset)) != type) {
                error = "registered as another kind of asset";
                asset.reset();
            }
        } else if (auto cached = s.cache.find({*key, type}); cached != s.cache.end() && !cached->second.expired()) {
            asset = cached->second.lock();
        } else if (auto bytes = ReadBytes(*key, error)) {
            asset = reader(*key, *bytes, error);
            if (asset) {
                s.cache[{*key, type}] = asset;
            } else if (error.empty()) {
                // The reader's own message is kept when it gave one.
                error = "unreadable asset";
            }
        }
    }
    if (!asset && log) Log::Error("Asset '" + std::string(address) + "' failed to load: " + error);
    return asset;
}

void Assets::Schedule(int32_t priority, std::function<void()> complete) {
    State& s = S();
    // The operation ends before the caller has its handle; a callback attached afterwards is
    // called at once.
    if (s.latency == 0) {
        complete();
        return;
    }
    // Asked for in frame 10 with latency 1, it is due in frame 11. The sequence number keeps the
    // order asked among equal priorities.
    s.pending.push_back({Time::frameCount() + s.latency, priority, s.sequence++, std::move(complete)});
    if (World* world = World::Current()) world->SetPhase(FramePhase::AssetCompletions, &Assets::Pump);
}

size_t Assets::pendingCount() { return S().pending.size(); }

void Assets::Pump() {
    State& s = S();
    const int64_t now = Time::frameCount();
    // Due entries leave the queue before any of them runs, because a completion may call Schedule,
    // and growing `pending` during a walk over it would invalidate the iterators.
    std::vector<Pending> due;
    std::erase_if(s.pending, [&](Pending& p) {
        if (p.due > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {  // sequence numbers are unique
        return a.priority != b.priority ? a.priority > b.priority : a.sequence < b.sequence;
    });
    for (Pending& p : due) Guarded("Asset completion", p.complete);
    PruneInstances();
}

// ---- instances ----

SceneObject* Assets::InstantiateNow(std::string_view address, Transform* parent, bool hasParent) {
    World* world = World::Current();
    if (!world) {
        Log::Error("Asset '" + std::string(address) + "' cannot be instantiated without a world");
        return nullptr;
    }
    // A null `parent` alone is ambiguous: it can mean a root object was asked for, or that the
    // parent died while the operation waited. `hasParent` tells them apart, so an orphan does not
    // end up as a root.
    if (hasParent && (!parent || parent->gameObject()->IsDestroyed())) {
        Log::Error("Asset '" + std::string(address) + "' cannot be instantiated: its parent is gone");
        return nullptr;
    }
    auto prefab = std::dynamic_pointer_cast<PrefabAsset>(LoadShared(address, typeid(PrefabAsset), &ReadAs<PrefabAsset>, true));
    if (!prefab) return nullptr;
    SceneObject* instance = prefab->Instantiate(*world, parent);
    if (instance) S().instances[instance->Id()] = std::move(prefab);
    return instance;
}

SceneObject* Assets::Instantiate(std::string_view address, Transform* parent) {
    return InstantiateNow(address, parent, parent != nullptr);
}

AsyncHandle<Ref<SceneObject>> Assets::InstantiateAsync(std::string_view address, Transform* parent) {
    auto handle = AsyncHandle<Ref<SceneObject>>::Start(std::string(address));
    // A Ref instead of the raw pointer, since the parent may be destroyed before the closure runs.
    const Ref<Transform> parentRef(parent);
    const bool hasParent = parent != nullptr;
    Schedule(0, [handle, parentRef, hasParent] {
        SceneObject* instance = InstantiateNow(handle.address(), parentRef.Get(), hasParent);
        handle.Finish(instance ? AsyncStatus::Succeeded : AsyncStatus::Failed, Ref<SceneObject>(instance));
    });
    return handle;
}

bool Assets::ReleaseInstance(SceneObject* instance) {
    if (!instance) return false;
    auto it = S().instances.find(instance->Id());
    if (it == S().instances.end()) return false;
    // Erased at once although the object lives until the end of the frame, so a second release
    // returns false and IsInstance is false from here on.
    S().instances.erase(it);
    Destroy(instance);
    return true;
}

bool Assets::IsInstance(const SceneObject* object) {
    // The map can still list destroyed objects until PruneInstances sweeps them, so the entry
    // alone is not enough.
    return object && !object->IsDestroyed() && S().instances.count(object->Id()) != 0;
}

// ---- scenes ----

bool Assets::BuildScene(SceneRef::State& state) {
    // Makes a repeated Activate harmless: the tree is built once.
    if (state.activated) return true;
    World* world = World::Current();
    if (!world || !state.asset) return false;
    // Read before LoadScene, which can change the active scene; used only for Additive, where it
    // is made active again.
    Scene* previous = world->GetActiveScene();
    Scene* scene = world->LoadScene(state.name, state.mode);
    state.handle = scene->handle();
    // Set before the objects are built, so SceneRef::Get can already find the scene and a nested
    // Activate returns without building twice.
    state.activated = true;
    world->SetActiveScene(scene);  // roots of the file go into the new scene
    {
        ConstructionScope scope(*world);
        for (const Json& root : state.asset->roots()) ObjectTree::Build(*world, root, nullptr, state.asset->address());
        if (state.mode == LoadSceneMode::Additive) world->SetActiveScene(previous);
    }
    // The parsed file is needed only for building; name and handle are enough from now on.
    state.asset.reset();
    return true;
}

AsyncHandle<SceneRef> Assets::LoadSceneAsync(std::string_view address, LoadSceneMode mode, bool activateOnLoad, int32_t priority) {
    auto handle = AsyncHandle<SceneRef>::Start(std::string(address));
    Schedule(priority, [handle, mode, activateOnLoad] {
        auto asset = std::dynamic_pointer_cast<SceneAsset>(LoadShared(handle.address(), typeid(SceneAsset), &ReadAs<SceneAsset>, true));
        auto state = std::make_shared<SceneRef::State>();
        state->name = AssetPath::Stem(handle.address());
        state->asset = asset;
        state->mode = mode;
        if (!asset || (activateOnLoad && !BuildScene(*state))) {
            // A missing asset was already logged by LoadShared. With an asset in hand, BuildScene
            // fails only for lack of a world.
            if (asset) Log::Error("Scene '" + handle.address() + "' cannot be loaded without a world");
            handle.Finish(AsyncStatus::Failed, SceneRef());
            return;
        }
        handle.Finish(AsyncStatus::Succeeded, SceneRef(std::move(state)));
    });
    return handle;
}

AsyncHandle<bool> Assets::UnloadSceneAsync(const SceneRef& scene) {
    auto handle = AsyncHandle<bool>::Start(scene.name());
    // The reference is copied and looked up on completion, so a scene unloaded in the meantime
    // makes this fail.
    Schedule(0, [handle, scene] {
        Scene* s = scene.Get();
        World* world = World::Current();
        const bool ok = s && world && world->UnloadScene(s);
        if (!ok && !s) Log::Error("Scene '" + scene.name() + "' cannot be unloaded: it is not loaded");
        handle.Finish(ok ? AsyncStatus::Succeeded : AsyncStatus::Failed, ok);
    });
    return handle;
}

Scene* SceneRef::Get() const {
    World* world = World::Current();
    if (!state_ || !state_->activated || !world) return nullptr;
    // Searches by handle instead of keeping a Scene pointer, so an unloaded scene gives null and
    // not a dangling pointer.
    for (int32_t i = 0; i < world->sceneCount(); ++i)
        if (Scene* s = world->GetSceneAt(i); s->handle() == state_->handle) return s;
    return nullptr;
}

const std::string& SceneRef::name() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

bool SceneRef::Activate() const { return state_ && Assets::BuildScene(*state_); }

}  // namespace engine
