/*
 * Implements the effect's side of a playback: time steps scaled by the effect's own factor, the
 * request to end, and the way back to the pool. The handle calls the virtual hooks, and the effect
 * answers through `play`, whose settings choose the clock and whose complete flag ends the loop.
 * Deactivation and destruction both lead to EndPlay, which closes the handle without pooling.
 */
#include "framework/actor/EffectBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/actor/EffectPlay.h"
#include "framework/actor/ParticleEffect.h"
#include "framework/assets/ObjectPool.h"
#include "framework/time/TimeHelper.h"

namespace Module {
namespace {

template <class T>
engine::ComponentType<T> RegisterEffect(std::string name) {
    auto type = engine::ComponentRegistry::Register<T>(std::move(name));
    // A setter is used because the stored scale is private; a value that is not a number is
    // refused and leaves the scale as it was.
    type.Setter("timeScale", [](T& e, const engine::Json& v, const engine::FieldContext&) {
        if (!v.is_number()) return false;
        e.SetTimescale(v.get<float>());
        return true;
    });
    return type;
}

}  // namespace

void EffectBase::RegisterComponents() {
    RegisterEffect<NormalEffect>("NormalEffect");
    RegisterEffect<TimeEffect>("TimeEffect").Field("duation", &TimeEffect::duation);
    RegisterEffect<ParticleEffect>("ParticleEffect")
        .Field("duation", &ParticleEffect::duation)
        .Field("particle", &ParticleEffect::particle)
        .Field("speed", &ParticleEffect::speed);
}

float EffectBase::GetUnscaleDelatime(bool ignorePause) const {
    return _timeScale * (ignorePause ? TimeHelper::unscaledDeltaTimeIgnorePause() : TimeHelper::unscaledDeltaTime());
}

float EffectBase::GetDelatime(bool ignorePause) const {
    return _timeScale * (ignorePause ? TimeHelper::deltaTimeIgnorePause() : TimeHelper::deltaTime());
}

std::shared_ptr<ITimeScaleTween> EffectBase::SetTimescale(float timeScale, float time) {
    const engine::Ref<EffectBase> self(this);
    return TimeHelper::TweenScale(_timeScale, timeScale, time, [self](float v) {
        // The tween can outlive the effect, so the target is looked up again at each step.
        if (EffectBase* e = self.Get()) e->_timeScale = v;
    });
}

void EffectBase::EndPlay() {
    // Pooling deactivates the object from within the handle's Stop; m_stopped is already set then,
    // so EndWithEffect returns at once. The comparison skips a handle whose playback has not yet
    // bound this effect.
    if (play && play->effect.Get() == this) play->EndWithEffect();
}

void EffectBase::OnDisable() { EndPlay(); }

void EffectBase::OnDestroy() { EndPlay(); }

void NormalEffect::Stop() {
    if (play) play->SetComplete(true);
}

// A pool tells its instance which pool it is only after the hand-out's callback: a playback
// stopped inside that callback (from onStart) frees the instance by its object instead.
void NormalEffect::ReturnToPool() {
    if (std::shared_ptr<ObjectPool> known = pool()) {
        known->ReturnObject(static_cast<IPoolObject*>(this), true);
    } else {
        ObjectPool::ReturnToPool(gameObject());
    }
    // Placement sets a scale only when it differs from 1, so a reused instance would otherwise
    // keep the previous playback's size.
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void TimeEffect::Simulate(float time) {
    if (duation != -1.0f && time >= duation) Stop();
}

void ParticleEffect::StartFirst() {
    engine::ParticleSystem* system = particle.Get();
    // Only a duation of 0 is computed, so a stored value wins and a reused instance keeps its
    // first result.
    if (duation != 0.0f || !system) return;
    duation = TimeHelper::GetTime(system->main.duration + system->main.startDelay.constantMax);
}

void ParticleEffect::Restart() {
    if (engine::ParticleSystem* system = particle.Get()) system->Simulate(0.0f, true, true);
}

void ParticleEffect::Simulate(float time) {
    if (engine::ParticleSystem* system = particle.Get()) {
        const bool unscaled = play && play->ignoreTimeScale();
        const bool ignorePause = play && play->ignorePause();
        // `time` is the running total, but the particles need a step, so the handle's clock is
        // read again. `speed` affects the particles alone: with speed 2 and duation 3 they advance
        // 6 seconds before the stop.
        const float delta = unscaled ? GetUnscaleDelatime(ignorePause) : GetDelatime(ignorePause);
        system->Simulate(delta * speed, true, false);
    }
    TimeEffect::Simulate(time);
}

}  // namespace Module
