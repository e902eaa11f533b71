/*
 * Keeps a stuck bolt in the world for a limited time. Hit may parent it to the target and then
 * starts a real-time wait, keyed by the bolt's own object, whose end returns it to the pool.
 */
#include "game/player/WeaponBowBullet.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/assets/ObjectPool.h"
#include "framework/time/Async.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

namespace {

engine::Routine ReturnLater(engine::Ref<WeaponBowBullet> self, float seconds, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(seconds, owner);
    if (self) self->ReturnToPool();
}

}  // namespace

void WeaponBowBullet::Hit(IHurtObject* hurtObject) {
    const engine::Ref<engine::Transform> target = hurtObject ? hurtObject->hurtTransform() : engine::Ref<engine::Transform>();
    // No target gives a zero scale, which fails the test below and leaves the bolt unparented.
    const engine::Vector3 scale = target ? target->localScale() : engine::Vector3::zero();
    // Exactly one: a scaled parent would distort the bolt.
    if (target && scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f) transform()->SetParent(target.Get(), true);
    WaitRetun();
}

void WeaponBowBullet::WaitRetun() { ReturnLater(engine::Ref<WeaponBowBullet>(this), lifeTime, Module::ObjectKey(gameObject())); }

void WeaponBowBullet::ReturnToPool() {
    // Ends a wait still running, so an old timer cannot return the bolt early in its next use.
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    transform()->SetLocalEulerAngles(engine::Vector3::zero());
    Module::ObjectPool::ReturnToPool(static_cast<Module::IPoolObject*>(this));
}

void WeaponBowBullet::OnDestroy() { Module::Async::StopAsync(Module::ObjectKey(gameObject())); }

}  // namespace Game
