#pragma once
// EffectBase: a visual effect, a pooled scene object played by name through EffectPlay. It keeps
// a time scale of its own on the game clock (TimeHelper): its deltas are the game's times that
// scale, so an effect can run slow or fast without touching the game. Kinds override the hooks
// the handle's playback calls: StartFirst, Restart, Simulate(runTime), Stop, ReturnToPool.
//
// When its object is deactivated, disabled or destroyed while a handle plays it, that handle is
// stopped there (onComplete raised) without returning the effect to its pool; the handle's
// playback routine, owned by this component, ends with it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/assets/IPoolObject.h"
#include "framework/time/ITimeCtrl.h"

namespace Module {

class EffectPlay;

class EffectBase : public engine::Behaviour, public IPoolObject, public ITimeCtrl {
public:
    // The handle playing this effect (the latest one).
    std::shared_ptr<EffectPlay> play;

    // IPoolObject.
    engine::SceneObject* gameObject() const override { return engine::Behaviour::gameObject(); }
    std::shared_ptr<ObjectPool> pool() const override { return pool_; }
    void SetPool(std::shared_ptr<ObjectPool> pool) override { pool_ = std::move(pool); }
    // Nothing here (NormalEffect goes back to its pool).
    void ReturnToPool() override {}
    // Nothing here.
    void OnGetObjectFromPool() override {}

    // ITimeCtrl: the game's unscaled / scaled frame delta times this effect's scale (0 while the
    // game is paused unless ignorePause).
    float timeScale() const override { return _timeScale; }
    float GetUnscaleDelatime(bool ignorePause) const override;
    float GetDelatime(bool ignorePause) const override;
    void SetTimescale(float timeScale) override { _timeScale = timeScale; }
    // Animates the scale to `timeScale` over `time` seconds of real time.
    std::shared_ptr<ITimeScaleTween> SetTimescale(float timeScale, float time) override;

    // The playback begins (before onStart).
    virtual void StartFirst() {}
    // The playback goes on after onStart.
    virtual void Restart() {}
    // Holds the effect (nothing here).
    virtual void Pause() {}
    // The effect asks its playback to end.
    virtual void Stop() {}
    // One frame of playback, `time` seconds into it.
    virtual void Simulate(float time) { (void)time; }

    // Registers "NormalEffect", "TimeEffect" (duation) and "ParticleEffect" (duation, particle,
    // speed), each with timeScale, with the stored-tree registry.
    static void RegisterComponents();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Stops the handle still playing this effect, as at destruction.
    void EndPlay();

    std::shared_ptr<ObjectPool> pool_;
    float _timeScale = 1.0f;
};

// An effect that ends when asked and goes back to its pool at the end of its playback.
class NormalEffect : public EffectBase {
public:
    // Marks its handle complete: the playback ends at its next step.
    void Stop() override;
    // Back to its pool (deactivated; a pool not yet known is found by the object), local scale 1.
    void ReturnToPool() override;
};

// A NormalEffect with a lifetime.
class TimeEffect : public NormalEffect {
public:
    // Seconds of playback; -1: no end of its own (a ParticleEffect computes it when 0).
    float duation = 0.0f;

    // Stops once `time` reaches duation.
    void Simulate(float time) override;
};

}  // namespace Module
