/*
 * Drives one effect from request to finish. The Play overloads converge on one that returns the
 * handle at once and asks the pool for the object; Loaded links the two, starts Playback and
 * places the object. Playback awaits the handle itself, so MoveNext runs each frame until it
 * returns false, and Stop then closes the handle. m_isComplete is a request that can be cleared
 * again, while m_stopped records that Stop ran. Stop does nothing while m_isComplete is set, so a
 * path that must finish clears it first.
 */
#include "framework/actor/EffectPlay.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/StringFormat.h"

namespace Module {

std::string EffectPlay::GetPath(std::string_view name) { return StringFormat::Format("Effect/Prefabs/{0}.prefab", name); }

std::map<ObjectKey, std::vector<EffectPlayPtr>>& EffectPlay::effPlayList() {
    static std::map<ObjectKey, std::vector<EffectPlayPtr>> list;
    return list;
}

// Drops only the list's share of the handles; their playbacks are not stopped.
void EffectPlay::ResetAll() { effPlayList().clear(); }

EffectPlayPtr EffectPlay::Play(std::string_view name, engine::Transform* parent, LoadCallback callback) {
    return Play(name, parent, 1.0f, std::move(callback));
}

EffectPlayPtr EffectPlay::Play(std::string_view name, engine::Transform* parent, float scale, LoadCallback callback) {
    const engine::Vector3 pos = parent ? parent->position() : engine::Vector3();
    const engine::Vector3 dir = parent ? parent->eulerAngles() : engine::Vector3();
    return Play(name, parent, pos, dir, scale, std::move(callback));
}

EffectPlayPtr EffectPlay::Play(std::string_view name, engine::Vector3 pos, engine::Vector3 dir, LoadCallback callback) {
    return Play(name, nullptr, pos, dir, 1.0f, std::move(callback));
}

EffectPlayPtr EffectPlay::Play(std::string_view name, engine::Vector3 pos, engine::Vector3 dir, float scale, LoadCallback callback) {
    return Play(name, nullptr, pos, dir, scale, std::move(callback));
}

EffectPlayPtr EffectPlay::Play(std::string_view name, engine::Transform* parent, engine::Vector3 pos, engine::Vector3 dir,
                               float scale, LoadCallback callback) {
    auto play = std::make_shared<EffectPlay>();
    if (parent && !parent->gameObject()->activeInHierarchy()) {
        play->m_isComplete = true;  // shows nothing, but an awaiting routine goes on
        return play;
    }
    // The parent can be destroyed while the effect loads, so it is kept as a Ref and looked up on
    // arrival.
    const engine::Ref<engine::Transform> parentRef(parent);
    const bool hasParent = parent != nullptr;
    auto loaded = [play, effectName = std::string(name), parentRef, hasParent, pos, dir, scale,
                   callback = std::move(callback)](EffectBase* effect) {
        Loaded(play, effectName, effect, parentRef, hasParent, pos, dir, scale, callback);
    };
    // _pool is filled only when this call returns; a load callback run inside it still finds
    // pool() null.
    play->_pool = AssetLoad::LoadGameObject<EffectBase>(GetPath(name), parent, std::function<void(EffectBase*)>(std::move(loaded)));
    return play;
}

void EffectPlay::Loaded(const EffectPlayPtr& play, std::string_view name, EffectBase* effect,
                        const engine::Ref<engine::Transform>& parent, bool hasParent, engine::Vector3 pos,
                        engine::Vector3 dir, float scale, const LoadCallback& callback) {
    if (!effect) {
        engine::Log::Error("effect==null : " + std::string(name));
        return;
    }
    if (!effect->gameObject()->activeInHierarchy()) {
        play->m_isComplete = true;
        return;
    }
    // Linked before onLoadFinish, so its handlers can reach the handle through the effect. The
    // reverse link, and with it isActive(), waits for Playback.
    effect->play = play;
    play->onLoadFinish(effect);
    const engine::Ref<EffectBase> self(effect);
    // An onStart handler run inside StartRoutine sees the effect before it is placed; `callback`
    // is the one that comes after placement.
    play->_routine = effect->StartRoutine(Playback(play, self));
    if (!self || play->m_stopped) return;  // a handler destroyed it, or stopped it back into its pool
    engine::Transform* t = effect->transform();
    engine::Transform* under = parent.Get();
    // Parenting comes before the position and rotation, so that these hold under the new parent. A
    // parent that has gone gives null, and the effect is placed without one.
    t->SetParent(hasParent ? under : nullptr);
    t->SetPosition(pos);
    t->SetEulerAngles(dir);
    if (scale != 1.0f) t->SetLocalScale(engine::Vector3(scale, scale, scale));
    if (callback) callback(effect);
}

engine::Routine EffectPlay::Playback(EffectPlayPtr play, engine::Ref<EffectBase> effect) {
    // Discards a completion set before this point; one set by StartFirst or an onStart handler
    // still ends the playback at the check below.
    play->m_isComplete = false;
    play->effect = effect;
    effect->StartFirst();
    play->onStart();
    if (play->isComplete()) co_return;
    // An onStart handler may have destroyed the effect, hence the fresh lookup.
    if (EffectBase* e = effect.Get()) e->Restart();
    co_await engine::WaitEnumerator(std::static_pointer_cast<engine::IEnumerator>(play));
    // The wait usually ends because the flag is set, and Stop would then return early, without
    // raising onComplete or pooling the effect.
    play->m_isComplete = false;
    play->_runTime = 0.0f;
    play->Stop(true);
}

EffectPlay& EffectPlay::OnStart(std::function<void()> action) {
    onStart.Add(std::move(action));
    return *this;
}

EffectPlay& EffectPlay::OnComplete(std::function<void()> action) {
    onComplete.Add(std::move(action));
    return *this;
}

EffectPlay& EffectPlay::OnLoadFinish(std::function<void(EffectBase*)> action) {
    onLoadFinish.Add(std::move(action));
    return *this;
}

EffectPlay& EffectPlay::SetUpdate(bool ignoreTimeScale) {
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}

EffectPlay& EffectPlay::SetIgnorePause(bool ignorePause) {
    _ignorePause = ignorePause;
    return *this;
}

EffectPlay& EffectPlay::SetID(ObjectKey id, std::string_view) {
    m_id = id;
    // The list shares ownership, so a marked handle stays alive while its entry exists.
    effPlayList()[id].push_back(shared_from_this());
    return *this;
}

EffectPlay& EffectPlay::SetComplete(bool flag) {
    m_isComplete = flag;
    return *this;
}

// The listener's answer is not stored in the flag, so a playback it ends can still go through
// Stop.
bool EffectPlay::isComplete() const { return m_isComplete || ListenerSaysComplete(); }

bool EffectPlay::MoveNext() {
    EffectBase* e = effect.Get();
    // Without an effect the handle counts as still running, and its run time stands still.
    if (!e) return true;
    // With a game delta of 0.02 and an effect scale of 0.5 the run time grows by 0.01.
    _runTime += _ignoreTimeScale ? e->GetUnscaleDelatime(_ignorePause) : e->GetDelatime(_ignorePause);
    e->Simulate(_runTime);
    onUpdate(_runTime);
    return !isComplete();
}

void EffectPlay::Reset() {
    m_isComplete = false;
    _runTime = 0.0f;
}

void EffectPlay::Stop(bool returnToPool) {
    if (m_isComplete) return;
    // Clearing the subscribers or the ID's entry may release the last other owner of this handle
    // while Stop is still using it.
    const auto keep = shared_from_this();
    // Both flags are set before any handler runs: a Stop called from onComplete returns at once,
    // and so does EndWithEffect when pooling disables the effect.
    m_isComplete = true;
    m_stopped = true;
    onComplete();
    if (returnToPool) {
        if (EffectBase* e = effect.Get()) e->ReturnToPool();
    }
    onStart.Clear();
    onComplete.Clear();
    const engine::RoutineHandle routine = std::exchange(_routine, {});
    if (EffectBase* e = effect.Get(); e && routine) e->StopRoutine(routine);
    if (m_id) effPlayList().erase(m_id);
}

void EffectPlay::EndWithEffect() {
    if (m_stopped) return;
    // A SetComplete still waiting for its next step would make Stop return early, and onComplete
    // would be lost.
    m_isComplete = false;
    _runTime = 0.0f;
    Stop(false);
}

}  // namespace Module
