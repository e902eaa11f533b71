#include "framework/core/ObjectPool.h"

#include "engine/core/World.h"
#include "framework/core/AssetLoad.h"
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

void ObjectPool::Free(PoolData& entry, bool deactivate) {
    entry.active = true;
    engine::SceneObject* o = entry.gameObject.Get();
    if (!o) return;
    if (deactivate) o->SetActive(false);
    ExtendUtil::SetParentZero(o->transform(), parentRoot());
}

void ObjectPool::ReturnToPool(engine::SceneObject* go) {
    if (!go) return;
    const Registry pools = Pools();
    for (const auto& [path, pool] : pools)
        for (PoolData& entry : pool->poolObject_)
            if (entry.gameObject.Get() == go) pool->Free(entry, true);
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
        auto& entries = pool->poolObject_;
        auto it = std::find_if(entries.begin(), entries.end(), [go](const PoolData& e) { return e.gameObject.Get() == go; });
        if (it == entries.end()) continue;
        entries.erase(it);
        if (entries.empty()) pool->Destroy();
        return;
    }
}

void ObjectPool::OnSceneChanged() {
    const Registry pools = Pools();
    for (const auto& [path, pool] : pools) {
        std::erase_if(pool->poolObject_, [](const PoolData& e) { return !e.gameObject; });
        if (pool->poolObject_.empty()) pool->Destroy();
    }
}

void ObjectPool::SetDefaultCount(int32_t count, engine::Transform* parent) {
    if (path_.empty()) return;
    auto self = shared_from_this();
    for (int32_t i = 0; i < count; ++i) {
        AssetLoad::Instantiate(path_, parent, [self](const InstanceHandle& handle) {
            engine::SceneObject* o = handle.Result().Get();
            if (!o) return;
            o->SetActive(false);
            self->poolObject_.push_back({o, true, self->path_});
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
    for (size_t i = poolObject_.size(); i-- > 0;) {
        if (!poolObject_[i].gameObject) {
            poolObject_.erase(poolObject_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!poolObject_[i].active || HasFlag(request.flag, PoolFlag::NotFromPool)) continue;
        poolObject_[i].active = false;
        Deliver(poolObject_[i].gameObject.Get(), request);
        return;
    }
    isLoading_ = true;
    auto self = shared_from_this();
    engine::Transform* parent = request.parent.Get();
    AssetLoad::Instantiate(path_, parent, [self, request](const InstanceHandle& handle) {
        self->handles_ = handle;
        self->Loaded(handle.Result().Get(), request);
    });
}

void ObjectPool::Loaded(engine::SceneObject* instance, const Request& request) {
    if (instance) poolObject_.push_back({instance, false, path_});
    isLoading_ = false;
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
    if (!o || o->IsDestroyed()) return;
    if (objectType_ == ObjectType::UnKnow) objectType_ = o->GetComponent<IPoolObject>() ? ObjectType::IPoolObject : ObjectType::GameObject;
    if (objectType_ != ObjectType::IPoolObject) return;
    if (IPoolObject* member = o->GetComponent<IPoolObject>()) {
        member->SetPool(shared_from_this());
        member->OnGetObjectFromPool();
    }
}

void ObjectPool::ReturnObject(engine::SceneObject* obj, bool autoActive) {
    if (!obj) return;
    for (PoolData& entry : poolObject_)
        if (entry.gameObject.Get() == obj) {
            Free(entry, autoActive);
            return;
        }
}

void ObjectPool::Destroy() {
    const auto keep = shared_from_this();  // the registry may hold the last reference
    Registry& pools = Pools();
    if (auto it = pools.find(path_); it != pools.end() && it->second.get() == this) pools.erase(it);
    AssetLoad::Release(handles_);
}

void ObjectPool::DisposeFromMemory() {
    const std::vector<PoolData> entries = poolObject_;
    for (const PoolData& entry : entries)
        if (engine::SceneObject* o = entry.gameObject.Get()) AssetLoad::Destroy(o);
}

}  // namespace Module
