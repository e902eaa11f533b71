#pragma once
// A behaviour handed out by an object pool: it keeps the pool that gave it out. The kinds say
// how they go back (ReturnToPool).
#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/assets/IPoolObject.h"

namespace Game {

class PooledBehaviour : public engine::Behaviour, public Module::IPoolObject {
public:
    engine::SceneObject* gameObject() const override { return engine::Component::gameObject(); }
    std::shared_ptr<Module::ObjectPool> pool() const override { return pool_; }
    void SetPool(std::shared_ptr<Module::ObjectPool> pool) override { pool_ = std::move(pool); }
    void OnGetObjectFromPool() override {}

private:
    std::shared_ptr<Module::ObjectPool> pool_;
};

}  // namespace Game
