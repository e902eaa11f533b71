/*
 * Runs a hurt picture in one of two ways: a continuous one counts tempTime down in Update and is
 * merely hidden at zero, while a single one waits in a routine and then goes back to its pool.
 */
#include "game/screens/GameUIEffect.h"

#include "framework/assets/ObjectPool.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"

namespace Game {

void GameUIEffect::Show() {
    if (isContinue) {
        ContinueShow();
    } else {
        OnceShow();
    }
}

void GameUIEffect::ContinueShow() {
    // Refills the countdown rather than adding to it: with time 1, a call at 0.3 left gives 1
    // again, not 1.3.
    tempTime = time;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void GameUIEffect::OnceShow() {
    gameObject()->SetActive(true);
    ReturnAfter(engine::Ref<GameUIEffect>(this), time);
}

engine::Routine GameUIEffect::ReturnAfter(engine::Ref<GameUIEffect> self, float seconds) {
    co_await Module::Async::WaitforSecondsRealTime(seconds, Module::ObjectKey(self.Get() ? self->gameObject() : nullptr));
    // The object may be gone after the wait, so the Ref is resolved again.
    if (GameUIEffect* effect = self.Get()) effect->ReturnToPool();
}

void GameUIEffect::ReturnToPool() {
    gameObject()->SetActive(false);
    Module::ObjectPool::ReturnToPool(static_cast<Module::IPoolObject*>(this));
}

void GameUIEffect::Update() {
    if (!isContinue || tempTime <= 0) return;
    tempTime -= Module::TimeHelper::deltaTime();
    if (tempTime <= 0) gameObject()->SetActive(false);
}

void GameUIEffect::OnDestroy() { Module::Async::StopAsync(Module::ObjectKey(gameObject())); }

}  // namespace Game
