#pragma once
// One pool of reusable instances per asset path.
//
// Hand-out (GetObject): while an instantiation for a request is under way, requests queue. Else
// the entries are searched newest first for a free one (entries whose object died are dropped
// on the way; handed-out entries newer than the newest free one are not revisited, their dead
// ones go at OnSceneChanged); unless NotFromPool, that one is handed out. Otherwise a new instance is
// instantiated under the request's parent; when it exists the requests queued meanwhile (as
// many as were queued then) are re-issued in order, and then the new instance goes to the
// request that started the load. Delivery: activated unless NotAutoActive, re-parented at the
// parent's position and rotation unless NotSetParent, the callback, then (when instances carry
// an IPoolObject, decided at the first delivery) its pool is set and OnGetObjectFromPool called.
// A failed instantiation calls back with null.
//
// Freeing marks the entry free, deactivates the object and re-parents it under the resting
// parent; nothing else of the object is reset. Pools rest their objects under the parent given
// at creation while it exists, else under "GamePlay/PoolRoot".
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AsyncHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/IPoolObject.h"
#include "framework/core/Delegate.h"

namespace Module {

enum class PoolFlag : int32_t { None = 0, NotFromPool = 1, NotAutoActive = 2, NotSetParent = 4 };
constexpr PoolFlag operator|(PoolFlag a, PoolFlag b) { return static_cast<PoolFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr bool HasFlag(PoolFlag set, PoolFlag bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }

enum class ObjectType : int32_t { UnKnow = 0, GameObject = 1, IPoolObject = 2 };

struct PoolData {
    engine::Ref<engine::SceneObject> gameObject;
    // True: free for hand-out; false: handed out.
    bool active = false;
    std::string id;
};

class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
public:
    using Callback = std::function<void(engine::SceneObject*)>;
    static constexpr std::string_view poolPoint = "GamePlay/PoolRoot";

    ObjectPool(std::string path, engine::Transform* root);

    // ---- registry ----
    // The registered pool of `path`, or a new one resting under `root`, registered.
    static std::shared_ptr<ObjectPool> GetPool(std::string_view path, engine::Transform* root);
    // GetPool(path, poolRoot()) with `count` free instances made in advance.
    static std::shared_ptr<ObjectPool> Cache(std::string_view path, int32_t count);
    // The transform of "GamePlay/PoolRoot" (looked up when not found yet or gone); null without.
    static engine::Transform* poolRoot();
    // Frees every entry of every pool whose object is `go`.
    static void ReturnToPool(engine::SceneObject* go);
    // Through the pool it knows; else as the scene-object form.
    static void ReturnToPool(IPoolObject* go);
    // Removes the entry of `go` from the first pool holding it; a pool left empty is destroyed.
    static void RemoveObjectFromPool(engine::SceneObject* go);
    // Drops entries whose objects died; pools left empty are destroyed. The scene loader calls
    // it after every scene load and unload.
    static void OnSceneChanged();
    static const std::map<std::string, std::shared_ptr<ObjectPool>, std::less<>>& poolDic();
    // Forgets every pool and the cached root (tests).
    static void Reset();

    // ---- one pool ----
    const std::string& path() const { return path_; }
    // The parent given at creation while it exists, else poolRoot().
    engine::Transform* parentRoot() const;
    ObjectType objectType() const { return objectType_; }
    bool isLoading() const { return isLoading_; }
    const std::vector<PoolData>& poolObject() const { return poolObject_; }
    size_t queuedCount() const { return cacheAction_.size(); }
    // Raised by nobody; kept for listeners that register on it.
    Delegate<> onComplete;

    void SetDefaultCount(int32_t count) { SetDefaultCount(count, parentRoot()); }
    void SetDefaultCount(int32_t count, engine::Transform* parent);

    void GetObject(engine::Transform* parent, Callback callBack, PoolFlag flag = PoolFlag::None);
    void GetObject(Callback callBack, PoolFlag flag = PoolFlag::None) { GetObject(parentRoot(), std::move(callBack), flag); }
    // The T forms call back with the instance's component T (null when it has none).
    template <class T>
    void GetObject(engine::Transform* parent, std::function<void(T*)> callBack, PoolFlag flag = PoolFlag::None) {
        GetObject(parent, Typed<T>(std::move(callBack)), flag);
    }
    template <class T>
    void GetObject(std::function<void(T*)> callBack, PoolFlag flag = PoolFlag::None) {
        GetObject(parentRoot(), Typed<T>(std::move(callBack)), flag);
    }

    // Frees the entry of `obj` (ignored when it is not one), deactivates it when `autoActive`,
    // re-parents it under parentRoot().
    void ReturnObject(engine::SceneObject* obj, bool autoActive);
    void ReturnObject(IPoolObject* obj, bool autoActive) { ReturnObject(obj ? obj->gameObject() : nullptr, autoActive); }

    // Unregisters the pool and releases its latest instantiation handle.
    void Destroy();
    // Destroys (AssetLoad::Destroy) every entry's object that still exists.
    void DisposeFromMemory();

private:
    struct Request {
        Callback callback;
        engine::Ref<engine::Transform> parent;
        bool hasParent;
        PoolFlag flag;
    };
    template <class T>
    static Callback Typed(std::function<void(T*)> callBack) {
        return [callBack = std::move(callBack)](engine::SceneObject* o) {
            if (callBack) callBack(o ? o->GetComponent<T>() : nullptr);
        };
    }
    void HandOut(Request request);
    void Loaded(engine::SceneObject* instance, const Request& request);
    void Deliver(engine::SceneObject* o, const Request& request);
    void Free(size_t index, bool deactivate);
    void Append(engine::SceneObject* o, bool free);
    void Erase(size_t index);
    // The entry of `obj`, or none.
    std::optional<size_t> IndexOf(const engine::SceneObject* obj) const;

    std::string path_;
    engine::Ref<engine::Transform> parentRoot_;
    ObjectType objectType_ = ObjectType::UnKnow;
    bool isLoading_ = false;
    std::vector<PoolData> poolObject_;
    // Entry by object id, and the newest entry that may be free: every entry after it is handed
    // out, so the hand-out search starts there.
    std::unordered_map<engine::ObjectId, size_t> index_;
    size_t searchTop_ = 0;
    engine::AsyncHandle<engine::Ref<engine::SceneObject>> handles_;
    std::deque<Request> cacheAction_;
};

// A component implementing IPoolObject: ReturnToPool goes back to its pool.
template <class Base = engine::Behaviour>
class PoolObject : public Base, public IPoolObject {
public:
    engine::SceneObject* gameObject() const override { return Base::gameObject(); }
    std::shared_ptr<ObjectPool> pool() const override { return pool_; }
    void SetPool(std::shared_ptr<ObjectPool> pool) override { pool_ = std::move(pool); }
    void ReturnToPool() override { ObjectPool::ReturnToPool(static_cast<IPoolObject*>(this)); }
    void OnGetObjectFromPool() override {}

private:
    std::shared_ptr<ObjectPool> pool_;
};

}  // namespace Module
