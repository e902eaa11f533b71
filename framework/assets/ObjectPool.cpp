/*
 * Keeps a registry of pools by asset path and lends out their instances. A request passes from
 * GetObject to HandOut, which either delivers a free entry or starts an instantiation that ends in
 * Loaded and then Deliver. Returned objects go through Free and become available again. Entries
 * sit in a vector, with a map from object id to position and a search bound beside it; Append,
 * Erase, Free and HandOut must keep these three consistent.
 */
#include "framework/assets/ObjectPool.h"

#include <algorithm>

#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/ExtendUtil.h"

namespace Module {
namespace {

using Registry = std::map<std::string, std::shared_ptr<ObjectPool>, std::less<>>;

Registry& Pools() {
    static Registry pools;
    return pools;
}

engine::Ref<engine::Transform>& RootSlot() {
    static engine::Ref<engine::Transform> root;
    return root;
}

}  // namespace

ObjectPool::ObjectPool(std::string path, engine::Transform* root) : path_(std::move(path)), parentRoot_(root) {}

std::shared_ptr<ObjectPool> ObjectPool::GetPool(std::string_view path, engine::Transform* root) {
    Registry& pools = Pools();
    // An existing pool keeps the parent it was created with; root matters only for a new one.
    if (auto it = pools.find(path); it != pools.end()) return it->second;
    auto pool = std::make_shared<ObjectPool>(std::string(path), root);
    pools.emplace(std::string(path), pool);
    return pool;
}

std::shared_ptr<ObjectPool> ObjectPool::Cache(std::string_view path, int32_t count) {
    auto pool = GetPool(path, poolRoot());
    pool->SetDefaultCount(count, pool->parentRoot());
    return pool;
}

engine::Transform* ObjectPool::poolRoot() {
    auto& root = RootSlot();
    if (engine::Transform* t = root.Get()) return t;
    engine::World* world = engine::World::Current();
    engine::SceneObject* found = world ? world->Find(poolPoint) : nullptr;
    root = found ? found->transform() : nullptr;
    return root.Get();
}

const std::map<std::string, std::shared_ptr<ObjectPool>, std::less<>>& ObjectPool::poolDic() { return Pools(); }

void ObjectPool::Reset() {
    Pools().clear();
    RootSlot().Reset();
}

engine::Transform* ObjectPool::parentRoot() const {
    if (engine::Transform* t = parentRoot_.Get()) return t;
    return poolRoot();
}

void ObjectPool::Free(size_t index, bool deactivate) {
    PoolData& entry = poolObject_[index];
    entry.active = true;
    // Raises the bound so the search can reach this entry again: with searchTop_ at 2, freeing
    // entry 4 makes it 5. Entries at or beyond the bound must all be handed out.
    searchTop_ = std::max(searchTop_, index + 1);
    engine::SceneObject* o = entry.gameObject.Get();
    if (!o) return;
    if (deactivate) o->SetActive(false);
    ExtendUtil::SetParentZero(o->transform(), parentRoot());
}

void ObjectPool::Append(engine::SceneObject* o, bool free) {
    index_[o->Id()] = poolObject_.size();
    // A handed-out entry leaves the bound alone, since it lands at or beyond it.
    poolObject_.push_back({o, free, path_});
    if (free) searchTop_ = poolObject_.size();
}

void ObjectPool::Erase(size_t index) {
    index_.erase(poolObject_[index].gameObject.Id());
    poolObject_.erase(poolObject_.begin() + static_cast<std::ptrdiff_t>(index));
    // Later entries have moved down by one, so their positions are rewritten. With five entries
    // and searchTop_ 4, erasing entry 1 renumbers the old 2, 3 and 4 to 1, 2 and 3 and lowers the
    // bound to 3.
    for (size_t i = index; i < poolObject_.size(); ++i) index_[poolObject_[i].gameObject.Id()] = i;
    if (searchTop_ > index) --searchTop_;
}

std::optional<size_t> ObjectPool::IndexOf(const engine::SceneObject* obj) const {
    if (!obj) return std::nullopt;
    auto it = index_.find(obj->Id());
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

void ObjectPool::ReturnToPool(engine::SceneObject* go) {
    if (!go) return;
    const Registry pools = Pools();
    for (const auto& [path, pool] : pools)
        if (auto index = pool->IndexOf(go)) pool->Free(*index, true);
}

void ObjectPool::ReturnToPool(IPoolObject* go) {
    if (!go) return;
    if (auto pool = go->pool()) {
        pool->ReturnObject(go->gameObject(), true);
    } else {
        ReturnToPool(go->gameObject());
    }
}

void ObjectPool::RemoveObjectFromPool(engine::SceneObject* go) {
    if (!go) return;
    const Registry pools = Pools();
    for (const auto& [path, pool] : pools) {
        auto index = pool->IndexOf(go);
        if (!index) continue;
        pool->Erase(*index);
        if (pool->poolObject_.empty()) pool->Destroy();
        return;
    }
}

void ObjectPool::OnSceneChanged() {
    // Destroy erases from the registry, so the loop walks a copy, which also keeps the pools alive
    // meanwhile.
    const Registry pools = Pools();
    for (const auto& [path, pool] : pools) {
        // Runs backwards because Erase shifts later entries down; going forwards would skip the
        // one after each erased entry.
        for (size_t i = pool->poolObject_.size(); i-- > 0;)
            if (!pool->poolObject_[i].gameObject) pool->Erase(i);
        if (pool->poolObject_.empty()) pool->Destroy();
    }
}

void ObjectPool::SetDefaultCount(int32_t count, engine::Transform* parent) {
    if (path_.empty()) return;
    auto self = shared_from_this();
    // Adds count instances on every call, whatever the pool already holds. The captured self keeps
    // the pool alive until each one arrives.
    for (int32_t i = 0; i < count; ++i) {
        AssetLoad::Instantiate(path_, parent, [self](const InstanceHandle& handle) {
            engine::SceneObject* o = handle.Result().Get();
            if (!o) return;
            o->SetActive(false);
            self->Append(o, true);
        });
    }
}

void ObjectPool::GetObject(engine::Transform* parent, Callback callBack, PoolFlag flag) {
    HandOut({std::move(callBack), parent, parent != nullptr, flag});
}

void ObjectPool::HandOut(Request request) {
    if (isLoading_) {
        cacheAction_.push_back(std::move(request));
        return;
    }
    searchTop_ = std::min(searchTop_, poolObject_.size());
    // Walks down from the bound. With entries free, out, out and a bound of 3, it drops to 2, then
    // 1, then entry 0 is taken and it becomes 0, so the next request instantiates at once. With
    // NotFromPool the walk only drops dead entries and then falls through to the load.
    for (size_t i = searchTop_; i-- > 0;) {
        if (!poolObject_[i].active && HasFlag(request.flag, PoolFlag::NotFromPool) == false) {
            searchTop_ = i;  // entries from i on are handed out
            continue;
        }
        engine::SceneObject* o = poolObject_[i].gameObject.Get();
        if (!o) {
            Erase(i);
            continue;
        }
        if (!poolObject_[i].active || HasFlag(request.flag, PoolFlag::NotFromPool)) continue;
        // Marked as handed out before delivery, so a callback that asks this pool again cannot
        // receive the same object.
        poolObject_[i].active = false;
        searchTop_ = i;
        Deliver(o, request);
        return;
    }
    // Set before the call, so requests made from here until Loaded go to the queue.
    isLoading_ = true;
    auto self = shared_from_this();
    engine::Transform* parent = request.parent.Get();
    AssetLoad::Instantiate(path_, parent, [self, request](const InstanceHandle& handle) {
        self->handles_ = handle;
        self->Loaded(handle.Result().Get(), request);
    });
}

void ObjectPool::Loaded(engine::SceneObject* instance, const Request& request) {
    // Added as handed out, so the queued requests replayed below cannot take the instance meant
    // for the request that started the load.
    if (instance) Append(instance, false);
    isLoading_ = false;
    // The count is fixed up front because a replayed request may start a new load, sending the
    // rest back to the queue. With A, B and C queued and nothing free, A loads while B and C queue
    // again in order. The empty check covers a nested Loaded that has already drained the queue.
    for (size_t n = cacheAction_.size(); n > 0 && !cacheAction_.empty(); --n) {
        Request queued = std::move(cacheAction_.front());
        cacheAction_.pop_front();
        HandOut(std::move(queued));
    }
    Deliver(instance, request);
}

void ObjectPool::Deliver(engine::SceneObject* o, const Request& request) {
    if (o && !HasFlag(request.flag, PoolFlag::NotAutoActive) && !o->activeInHierarchy()) ExtendUtil::OnActive(o, true);
    if (o && !HasFlag(request.flag, PoolFlag::NotSetParent)) ExtendUtil::SetParentZero(o->transform(), request.parent.Get());
    if (request.callback) request.callback(o);
    // The callback may have destroyed the object, so it is checked again before its components are
    // touched.
    if (!o || o->IsDestroyed()) return;
    if (objectType_ == ObjectType::UnKnow) objectType_ = o->GetComponent<IPoolObject>() ? ObjectType::IPoolObject : ObjectType::GameObject;
    if (objectType_ != ObjectType::IPoolObject) return;
    if (IPoolObject* member = o->GetComponent<IPoolObject>()) {
        member->SetPool(shared_from_this());
        member->OnGetObjectFromPool();
    }
}

void ObjectPool::ReturnObject(engine::SceneObject* obj, bool autoActive) {
    // Passing autoActive as true switches the object off, as it becomes the deactivate argument of
    // Free.
    if (auto index = IndexOf(obj)) Free(*index, autoActive);
}

void ObjectPool::Destroy() {
    const auto keep = shared_from_this();  // the registry may hold the last reference
    Registry& pools = Pools();
    // Another pool may have been registered under this path since, so only this pool's own
    // registration is removed.
    if (auto it = pools.find(path_); it != pools.end() && it->second.get() == this) pools.erase(it);
    AssetLoad::Release(handles_);
}

void ObjectPool::DisposeFromMemory() {
    // Works on a copy, so the loop stays valid if destroying an object changes the entries.
    const std::vector<PoolData> entries = poolObject_;
    for (const PoolData& entry : entries)
        if (engine::SceneObject* o = entry.gameObject.Get()) AssetLoad::Destroy(o);
}

}  // namespace Module
