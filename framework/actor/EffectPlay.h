#pragma once
// EffectPlay: the handle of one played effect. Play loads the named effect from its pool
// ("Effect/Prefabs/{name}.prefab"), places it and runs it on a playback routine owned by the
// effect's object, and returns the handle at once; the handle is fluent, awaitable
// (co_await Async::WaitProcess(play)) and can be stopped. When the playback ends the effect goes
// back to its pool.
//
//   EffectPlay::Play("Hit_metal", hitPoint, normalEuler)->SetUpdate(true).OnComplete([] { ... });
//
// Playback: onLoadFinish(effect); first step: StartFirst, onStart (a handle complete by then ends
// here: no onComplete, no return to the pool), Restart; then once per frame runTime grows by the
// effect's delta (unscaled with SetUpdate(true); standing while the game is paused unless
// SetIgnorePause(true)), Simulate(runTime), onUpdate(runTime), until the handle is complete
// (Stop, SetComplete, its listener or the effect's own Stop); then Stop(true).
//
// A handle played under an inactive parent, or whose effect arrives inactive, loads or shows
// nothing and raises no event, but reads complete at once. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/actor/EffectBase.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/Delegate.h"
#include "framework/core/IDMark.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/IProcess.h"

namespace Module {

class EffectPlay;
using EffectPlayPtr = std::shared_ptr<EffectPlay>;

class EffectPlay final : public IProcess, public IDMark<ObjectKey, EffectPlay>, public std::enable_shared_from_this<EffectPlay> {
public:
    using LoadCallback = std::function<void(EffectBase*)>;

    // "Effect/Prefabs/{0}.prefab" with `name`.
    static std::string GetPath(std::string_view name);

    // At the parent's world position and rotation (zero without a parent), under it.
    static EffectPlayPtr Play(std::string_view name, engine::Transform* parent, LoadCallback callback = {});
    static EffectPlayPtr Play(std::string_view name, engine::Transform* parent, float scale, LoadCallback callback = {});
    // At `pos` with the Euler rotation `dir`, without a parent.
    static EffectPlayPtr Play(std::string_view name, engine::Vector3 pos, engine::Vector3 dir, LoadCallback callback = {});
    static EffectPlayPtr Play(std::string_view name, engine::Vector3 pos, engine::Vector3 dir, float scale, LoadCallback callback = {});
    // The general form: `callback(effect)` once the effect is placed (scale 1 leaves its own).
    static EffectPlayPtr Play(std::string_view name, engine::Transform* parent, engine::Vector3 pos, engine::Vector3 dir,
                              float scale, LoadCallback callback);

    // The handles marked with each ID (SetID).
    static std::map<ObjectKey, std::vector<EffectPlayPtr>>& effPlayList();
    // Forgets the marked handles (tests).
    static void ResetAll();

    // ---- fluent setters ----
    // Subscribe to onStart, onComplete, onLoadFinish.
    EffectPlay& OnStart(std::function<void()> action);
    EffectPlay& OnComplete(std::function<void()> action);
    EffectPlay& OnLoadFinish(std::function<void(EffectBase*)> action);
    // Run on unscaled time.
    EffectPlay& SetUpdate(bool ignoreTimeScale);
    // Keep running while the game is paused.
    EffectPlay& SetIgnorePause(bool ignorePause);
    // Marks the handle with `id` and lists it under that ID (the tag is not used).
    EffectPlay& SetID(ObjectKey id, std::string_view tag = {}) override;
    // Sets the complete flag (true: the playback ends at its next step).
    EffectPlay& SetComplete(bool flag);

    // Ends the playback (nothing when already complete): complete, onComplete, the effect back
    // to its pool when asked, the onStart and onComplete subscribers dropped, the routine
    // stopped, the ID's whole entry out of effPlayList.
    void Stop(bool returnToPool = true);

    // The effect exists.
    bool isActive() const { return static_cast<bool>(effect); }
    // The complete flag, or else the listener's answer.
    bool isComplete() const override;
    // One frame of playback (see above); true while the handle is not complete.
    bool MoveNext() override;
    // Complete flag cleared, runTime 0.
    void Reset() override;
    // The effect (null before its playback began or once it is gone).
    EffectBase* Current() const { return effect.Get(); }

    // IDMark.
    const ObjectKey& ID() const override { return m_id; }
    void ID(ObjectKey id) override { m_id = id; }

    // As set by SetUpdate and SetIgnorePause.
    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    bool ignorePause() const { return _ignorePause; }
    // Seconds of playback so far.
    float runTime() const { return _runTime; }
    // The pool of the effect's asset while it exists (null under an inactive parent). Held
    // weakly: a play waiting in its pool's queue must not keep that pool alive.
    std::shared_ptr<ObjectPool> pool() const { return _pool.lock(); }

    // The playback began (after StartFirst).
    Delegate<> onStart;
    // The effect came, before its playback begins.
    Delegate<EffectBase*> onLoadFinish;
    // The playback stopped.
    Delegate<> onComplete;
    // One frame of playback, with the run time.
    Delegate<float> onUpdate;

private:
    friend class EffectBase;
    static void Loaded(const EffectPlayPtr& play, std::string_view name, EffectBase* effect, const engine::Ref<engine::Transform>& parent,
                       bool hasParent, engine::Vector3 pos, engine::Vector3 dir, float scale, const LoadCallback& callback);
    static engine::Routine Playback(EffectPlayPtr play, engine::Ref<EffectBase> effect);
    // The effect's object went away mid-play: the playback ends without returning it.
    void EndWithEffect();

    engine::RoutineHandle _routine;
    bool m_isComplete = false;
    bool m_stopped = false;  // Stop ran through (as opposed to only being complete)
    ObjectKey m_id;
    bool _ignoreTimeScale = false;
    engine::Ref<EffectBase> effect;
    float _runTime = 0.0f;
    std::weak_ptr<ObjectPool> _pool;
    bool _ignorePause = false;
};

}  // namespace Module
