#pragma once
// A pooled stuck bolt: it follows what it hit when that has a scale of exactly one, and goes
// back to its pool after lifeTime seconds of real time.
#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/assets/IPoolObject.h"

namespace Game {

class IHurtObject;

class WeaponBowBullet : public engine::Behaviour, public Module::IPoolObject {
public:
    float lifeTime = 5;  // real seconds

    // Sticks into hurtObject (parented when its scale is exactly one), then waits out its life.
    void Hit(IHurtObject* hurtObject);
    // The timed return.
    void WaitRetun();

    engine::SceneObject* gameObject() const override { return engine::Component::gameObject(); }
    std::shared_ptr<Module::ObjectPool> pool() const override { return pool_; }
    void SetPool(std::shared_ptr<Module::ObjectPool> pool) override { pool_ = std::move(pool); }
    // Stops its waits, clears its turn and goes back to its pool.
    void ReturnToPool() override;
    void OnGetObjectFromPool() override {}
    void OnDestroy() override;

private:
    std::shared_ptr<Module::ObjectPool> pool_;
};

}  // namespace Game
