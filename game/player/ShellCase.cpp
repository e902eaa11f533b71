/*
 * Throws a shell case, spins it in FixedUpdate until a contact clears isThrow, and hands it back
 * to the pool when its time is up. ThrowShellCase doesn't reset the clock; it counts on
 * ReturnToPool having done so.
 */
#include "game/player/ShellCase.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/assets/ObjectPool.h"
#include "framework/time/TimeHelper.h"

namespace Game {

void ShellCase::ThrowShellCase(engine::Vector3 throwForce, engine::Vector3 position) {
    force = throwForce;
    pos = position;
    if (rb) rb->AddForce(throwForce);
    rotateForce = engine::Random::Range(30.0f, 200.0f);
    isThrow = true;
}

void ShellCase::FixedUpdate() {
    if (isThrow && rb) rb->AddRelativeTorque(engine::Vector3{-1, 0, 0} * rotateForce);
    if (_time >= returnTime) {
        ReturnToPool();
        return;
    }
    // Aged by the fixed step, stopped while the game is paused.
    if (Module::TimeHelper::deltaTime() > 0) _time += Module::TimeHelper::fixedDeltaTime();
}

void ShellCase::OnCollisionEnter(const engine::Collision& collision) {
    (void)collision;
    // Ends only the driven spin; ageing goes on, so a landed case lies there until returnTime.
    isThrow = false;
}

void ShellCase::ReturnToPool() {
    isThrow = false;
    _time = 0;
    if (rb) rb->SetVelocity(engine::Vector3::zero());
    Module::ObjectPool::ReturnToPool(static_cast<Module::IPoolObject*>(this));
}

}  // namespace Game
