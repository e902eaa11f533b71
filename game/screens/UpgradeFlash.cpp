/*
 * Shows an effect for a fixed real time and replays it for requests made meanwhile. The effect's
 * active state decides whether a request starts a clock or only adds to the count that the running
 * clock works off.
 */
#include "game/screens/UpgradeFlash.h"

#include "framework/time/Async.h"

namespace Game {

bool UpgradeFlash::Showing() const {
    const engine::SceneObject* effect = upEffect.Get();
    return effect && effect->activeSelf();
}

void UpgradeFlash::Upgrad(Module::ObjectKey owner) {
    engine::SceneObject* effect = upEffect.Get();
    if (!effect) return;
    if (effect->activeSelf()) {
        // Three quick calls leave a count of 2; at 1.5 seconds each the flashes end after about
        // 4.5.
        ++effectCount;
        return;
    }
    effect->SetActive(true);
    EffectClock(this, owner);
}

void UpgradeFlash::Stop(Module::ObjectKey owner) {
    // A clock left waiting would wake later and hide or replay the effect.
    Module::Async::StopAsync(owner);
    if (engine::SceneObject* effect = upEffect.Get()) effect->SetActive(false);
    effectCount = 0;
}

// The waits are cancelled (Stop) before the flash's owner goes away, so `self` outlives them.
engine::Routine UpgradeFlash::EffectClock(UpgradeFlash* self, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(self->effectTime, owner);
    engine::SceneObject* effect = self->upEffect.Get();
    if (!effect) co_return;
    effect->SetActive(false);
    if (self->effectCount <= 0) co_return;
    --self->effectCount;
    effect->SetActive(true);
    EffectClock(self, owner);
}

}  // namespace Game
