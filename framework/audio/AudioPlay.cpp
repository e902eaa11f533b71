/*
 * Creates playback handles, steers their sources and offers bulk operations and global switches,
 * all on the state of one AudioPlayService. A request yields a handle at once; its clip and, where
 * none was given, its source are loaded, and Attach then starts the sound. Settings made before
 * that wait in the handle as changed arguments until Flush can push them. Stop unlists the handle,
 * halts and restores the source and returns a pooled one. Loads may finish after a stop, so their
 * callbacks hold weak references and check the handle again.
 */
#include "framework/audio/AudioPlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/AudioPlayService.h"
#include "framework/time/TimeHelper.h"

namespace Module {
namespace {

AudioPlayService& S() { return AudioPlayService::Get(); }

// The filter of the time hooks: a handle that ignores the pause is passed over.
bool ObeysPause(const AudioPlay& play) { return !play.ignorePause(); }

// The live handles as they stand: a bulk operation may stop (unregister) any of them.
std::vector<AudioPlayPtr> Snapshot() { return S().allPlay; }

}  // namespace

// ---- the request ----

struct AudioRequest {
    // Only a view: Run hands it to Lookup before returning, and the load callbacks do not capture
    // it.
    std::string_view name;
    Audio* audio = nullptr;        // the given source (null: a pooled one)
    engine::Transform* parent = nullptr;
    bool hasParent = false;
    AudioPlayType type = AudioPlayType::Audio;
    bool oneShot = false;
    bool hasPosition = false;
    engine::Vector3 position;
    bool positionOfParent = false;  // PlayOneShot(name, parent): the parent's place at the start
    bool setAudioType = false;      // one-shots without a position play as effects
    AudioFlag flag = AudioFlag::None;

    AudioPlayPtr Run() const;
};

static AudioPlayPtr Request(const AudioRequest& r) { return r.Run(); }

// Returns a handle in every case, so callers can chain settings without a null check. A request
// that cannot play gives a handle marked failed, which reads complete.
AudioPlayPtr AudioRequest::Run() const {
    const AudioRequest& r = *this;
    AudioPlayService& s = S();
    auto play = std::make_shared<AudioPlay>(r.type, r.oneShot);
    play->m_flag = r.flag;
    // Music wins over one-shot, and one-shot splits on setAudioType: PlayOneShot(name, audio)
    // becomes OneShotAudio, while PlayOneShot(name, pos) becomes OneShot and keeps the source's
    // own play type.
    play->m_start = r.type == AudioPlayType::Music ? AudioPlay::Start::Music
                    : !r.oneShot                   ? AudioPlay::Start::Effect
                    : r.setAudioType               ? AudioPlay::Start::OneShotAudio
                                                   : AudioPlay::Start::OneShot;
    play->m_hasPosition = r.hasPosition;
    play->m_position = r.position;
    // Kept as a reference rather than a position: Attach reads the parent's place when the sound
    // starts, and skips the move if the parent is gone by then.
    if (r.positionOfParent) play->m_positionOf = engine::Ref<engine::Transform>(r.parent);
    if (!s.playAudio) {
        play->m_failed = true;
        return play;
    }
    // Listed before the load, so that a bulk stop also reaches handles whose clip is still on its
    // way.
    s.allPlay.push_back(play);
    if (r.audio && !(r.audio->gameObject() && r.audio->gameObject()->activeInHierarchy())) {
        // An inactive source never plays: the handle stays listed but reads complete.
        play->m_failed = true;
        return play;
    }
    auto info = s.Lookup(r.name);
    if (!info) {
        play->Fail();
        return play;
    }
    play->m_info = info;
    const engine::Ref<Audio> given(r.audio);
    // A reference to nothing and one to a destroyed object both give null later. The two flags
    // tell them apart: a given source that vanished during the load fails the handle instead of
    // falling back to a pooled source.
    const bool hasGiven = r.audio != nullptr;
    const engine::Ref<engine::Transform> parent(r.parent);
    const bool hasParent = r.hasParent && r.parent != nullptr;
    // The weak pointer lets a handle that was stopped and released during the load disappear; the
    // callback then does nothing.
    s.LoadClip(info, [weak = std::weak_ptr<AudioPlay>(play), given, hasGiven, parent, hasParent](
                         std::shared_ptr<engine::AudioClip> clip) {
        auto play = weak.lock();
        if (!play || play->m_stopped || play->m_failed) return;
        if (!clip) {
            play->Fail();
            return;
        }
        if (hasGiven) {
            if (Audio* audio = given.Get()) {
                play->Attach(audio);
            } else {
                play->Fail();
            }
            return;
        }
        engine::Transform* under = parent.Get();
        // The wanted parent was destroyed during the load, so the sound is given up rather than
        // played without a parent.
        if (hasParent && !under) {
            play->Fail();
            return;
        }
        AssetLoad::LoadGameObject<Audio>(AudioPlay::_audioPrefabPath, under, std::function<void(Audio*)>([weak](Audio* audio) {
                                             auto play = weak.lock();
                                             if (!play || play->m_stopped || play->m_failed) {
                                                 // The handle ended while its source was loading. No
                                                 // Stop will come to return this instance, so it goes
                                                 // back to the pool here.
                                                 if (audio) ObjectPool::ReturnToPool(audio->gameObject());
                                                 return;
                                             }
                                             if (!audio) {
                                                 play->Fail();
                                                 return;
                                             }
                                             play->Attach(audio);
                                         }));
    });
    return play;
}

AudioPlay::AudioPlay(AudioPlayType type, bool oneShot) : m_isOneShot(oneShot), m_playType(type) {}

// Ends a handle that could not start. Unlike Stop it leaves m_stopped unset and does not invoke
// onStop. Unregistering may drop the list's reference, so callers hold their own pointer across
// the call.
void AudioPlay::Fail() {
    m_failed = true;
    S().Unregister(this);
}

void AudioPlay::Attach(Audio* audio) {
    engine::AudioSource* source = audio->source();
    if (!source || !m_info || !m_info->clip) {
        Fail();
        return;
    }
    // Remembered so that Stop can give the source back as it was found.
    oldLoop = source->loop;
    old3dBlend = source->spatialBlend;
    old3dRange = source->maxDistance;
    oldspeed = source->pitch;
    // CanSet accepts values while no source is attached, so a handle waiting for a shared source
    // may carry some. They are replaced here: Set3D(1) made before attaching to the shared source
    // ends as that source's own blend. Loop is the exception and is kept.
    const bool settable = audio != globleAudioSource() && audio != bgm();
    if (!_isLoop.isChanged) _isLoop = AudioArg<bool>(source->loop);
    if (!(_3dBlend.isChanged && settable)) _3dBlend = AudioArg<float>(source->spatialBlend);
    if (!(_3dRange.isChanged && settable)) _3dRange = AudioArg<float>(source->maxDistance);
    if (!(_speed.isChanged && settable)) _speed = AudioArg<float>(source->pitch);
    audioSource = engine::Ref<Audio>(audio);
    m_attachedOnce = true;
    const auto self = shared_from_this();
    // The play type is set before Play because Play picks the effects or music volume by it.
    // OneShot leaves the type alone.
    switch (m_start) {
        case Start::Effect:
        case Start::Music:
            audio->playType(m_playType);
            audio->Play(m_info->clip, self, false, m_flag);
            break;
        case Start::OneShotAudio:
            audio->playType(AudioPlayType::Audio);
            audio->Play(m_info->clip, self, true, m_flag);
            break;
        case Start::OneShot:
            audio->Play(m_info->clip, self, true, m_flag);
            break;
    }
    // Stop has by then restored the source and may have pooled it, so moving it or pushing
    // arguments would touch a source this handle has given up.
    if (m_stopped) return;  // completed at once
    if (m_hasPosition) {
        audio->transform()->SetPosition(m_position);
    } else if (m_positionOf.Id() != 0) {
        if (engine::Transform* at = m_positionOf.Get()) audio->transform()->SetPosition(at->position());
    }
    // Applies what was set during the load. A Pause() made then takes effect here, right after the
    // source was started.
    Flush();
}

// ---- play requests ----

AudioPlayPtr AudioPlay::Play(std::string_view name, Audio* audio, AudioFlag flag) {
    return Request({.name = name, .audio = audio, .flag = flag});
}
AudioPlayPtr AudioPlay::Play(std::string_view name, engine::Transform* parent, engine::Vector3 pos, AudioFlag flag) {
    return Request({.name = name, .parent = parent, .hasParent = true, .hasPosition = true, .position = pos, .flag = flag});
}
AudioPlayPtr AudioPlay::Play(std::string_view name, engine::Vector3 pos, AudioFlag flag) {
    return Request({.name = name, .hasPosition = true, .position = pos, .flag = flag});
}
AudioPlayPtr AudioPlay::Play(std::string_view name, engine::Transform* parent, AudioFlag flag) {
    return Request({.name = name, .parent = parent, .hasParent = true, .flag = flag});
}
// If there is no shared source, the null pointer makes Run load a pooled one instead.
AudioPlayPtr AudioPlay::Play(std::string_view name, AudioFlag flag) { return Play(name, globleAudioSource(), flag); }

AudioPlayPtr AudioPlay::PlayOneShot(std::string_view name, Audio* audio, AudioFlag flag) {
    return Request({.name = name, .audio = audio, .oneShot = true, .setAudioType = true, .flag = flag});
}
AudioPlayPtr AudioPlay::PlayOneShot(std::string_view name, engine::Transform* parent, engine::Vector3 pos, AudioFlag flag) {
    return Request({.name = name, .parent = parent, .hasParent = true, .oneShot = true, .hasPosition = true, .position = pos, .flag = flag});
}
AudioPlayPtr AudioPlay::PlayOneShot(std::string_view name, engine::Vector3 pos, AudioFlag flag) {
    return Request({.name = name, .oneShot = true, .hasPosition = true, .position = pos, .flag = flag});
}
AudioPlayPtr AudioPlay::PlayOneShot(std::string_view name, engine::Transform* parent, AudioFlag flag) {
    // Passes no position of its own; positionOfParent has the place read from the parent at the
    // start.
    return Request({.name = name, .parent = parent, .hasParent = true, .oneShot = true, .positionOfParent = true, .flag = flag});
}
AudioPlayPtr AudioPlay::PlayOneShot(std::string_view name, AudioFlag flag) { return PlayOneShot(name, globleAudioSource(), flag); }

// Music: the previous music handle stops (it never completes by itself), the name goes into the
// history: appended unless clearStack is set and the name is already there, in which case the
// history is cut back to its last occurrence of the name.
AudioPlayPtr AudioPlay::PlayBackGroundMusic(std::string_view name, AudioFlag flag, bool clearStack) {
    AudioPlayService& s = S();
    if (s.currentMusic && !s.currentMusic->m_stopped) {
        // Copied because Stop runs onStop subscribers, which may start other music and so replace
        // currentMusic.
        const AudioPlayPtr previous = s.currentMusic;
        previous->Stop(false);
    }
    AudioPlayPtr play = Request({.name = name, .audio = bgm(), .type = AudioPlayType::Music, .flag = flag});
    // Works whether or not the clip has arrived: the values are pushed now or wait for Attach.
    // Ignoring the pause keeps the time hooks away from the music.
    play->SetLoop(true).SetIgnorePause(true);
    s.currentMusic = play;
    auto& queue = s.musicQueue;
    // With the history A, B, C a request for B gives A, B, C, B, but with clearStack it gives A,
    // B. Beyond the limit the oldest name is dropped.
    if (!clearStack || std::find(queue.begin(), queue.end(), name) == queue.end()) {
        queue.emplace_back(name);
        if (queue.size() > kMusicHistoryLimit) queue.erase(queue.begin());
    } else {
        while (!queue.empty() && queue.back() != name) queue.pop_back();
    }
    return play;
}

AudioPlayPtr AudioPlay::PlayBackMusic() {
    const auto& queue = S().musicQueue;
    // The last entry is the current track, so going back needs one before it. From A, B this plays
    // A and cuts the history to A.
    if (queue.size() < 2) return nullptr;
    // Copied out because PlayBackGroundMusic takes a view and changes the very queue the name came
    // from.
    const std::string previous = queue[queue.size() - 2];
    return PlayBackGroundMusic(previous, AudioFlag::None, true);
}

void AudioPlay::ClearMusicStack() { S().musicQueue.clear(); }
const std::vector<std::string>& AudioPlay::musicQueue() { return S().musicQueue; }
const AudioPlayPtr& AudioPlay::currentMusic() { return S().currentMusic; }

// Plays the clip already on the source, so there is nothing to look up or load and the handle is
// attached before this returns. With audio switched on, a null, inactive or sourceless component
// gives a handle that is listed but failed.
AudioPlayPtr AudioPlay::PlayDefault(Audio* audio, AudioFlag flag) {
    AudioPlayService& s = S();
    auto play = std::make_shared<AudioPlay>(AudioPlayType::Audio, false);
    if (!s.playAudio) {
        play->m_failed = true;
        return play;
    }
    s.allPlay.push_back(play);
    engine::AudioSource* source = audio ? audio->source() : nullptr;
    if (!audio || !audio->gameObject()->activeInHierarchy() || !source) {
        play->m_failed = true;
        return play;
    }
    play->oldLoop = source->loop;
    play->old3dBlend = source->spatialBlend;
    play->old3dRange = source->maxDistance;
    play->oldspeed = source->pitch;
    play->_isLoop = AudioArg<bool>(source->loop);
    play->_3dBlend = AudioArg<float>(source->spatialBlend);
    play->_3dRange = AudioArg<float>(source->maxDistance);
    play->_speed = AudioArg<float>(source->pitch);
    play->m_info = std::make_shared<AudioInfo>(source->clip);
    // CompleteNotNull keeps the clip on the source at completion. Otherwise the next OnEnable with
    // playOnAwake would find no clip to play.
    play->m_flag = flag | AudioFlag::CompleteNotNull;
    play->audioSource = engine::Ref<Audio>(audio);
    play->m_attachedOnce = true;
    // Set before Play so that the clip starts at the effects volume.
    audio->playType(AudioPlayType::Audio);
    audio->Play(source->clip, play, false, play->m_flag);
    if (!play->m_stopped) play->Flush();
    return play;
}

// ---- bulk operations ----

void AudioPlay::StopPlayBGM() {
    Audio* music = bgm();
    // Without this return a missing music source would compare equal to the null source of handles
    // still loading, and those would be stopped.
    if (!music) return;
    for (const auto& play : Snapshot()) {
        if (play->source() == music) play->Stop(false);
    }
}

void AudioPlay::StopAudio() {
    Audio* music = bgm();
    for (const auto& play : Snapshot()) {
        // The null test takes in handles still loading, even when there is no music source either.
        // Music that is still waiting for its clip is therefore stopped as well.
        if (play->source() == nullptr || play->source() != music) play->Stop(false);
    }
}

void AudioPlay::StopAudio(const Predicate& predicate) {
    for (const auto& play : Snapshot()) {
        // An empty predicate selects every handle here, as it does for pausing, continuing and
        // muting.
        if (!predicate || predicate(*play)) play->Stop(false);
    }
}

void AudioPlay::PauseAudio(const Predicate& predicate) {
    for (const auto& play : Snapshot()) {
        if (!predicate || predicate(*play)) play->Pause();
    }
}

void AudioPlay::ContinueAudio(const Predicate& predicate) {
    for (const auto& play : Snapshot()) {
        if (!predicate || predicate(*play)) play->Continue();
    }
}

void AudioPlay::MuteAudio(const Predicate& predicate, bool mute) {
    for (const auto& play : Snapshot()) {
        // Mute is written straight to the source and not stored in the handle, so one without a
        // source is passed over and does not take it on later.
        if (play->source() && (!predicate || predicate(*play))) play->MuteAudioPlay(mute);
    }
}

void AudioPlay::SetAudioSpeed(const Predicate& predicate, float value) {
    // Unlike the other bulk calls, an empty predicate changes nothing here.
    if (!predicate) return;
    for (const auto& play : Snapshot()) {
        if (predicate(*play)) play->SetSpeed(value);
    }
}

// SetSpeed multiplies by the time scale for handles that obey the pause, so passing 1 at a time
// scale of 0.5 sets a pitch of 0.5. A speed chosen earlier is replaced, not scaled.
void AudioPlay::RefreshTimeScaleSpeed(const Predicate& predicate) { SetAudioSpeed(predicate, 1.0f); }

const std::vector<AudioPlayPtr>& AudioPlay::allPlay() { return S().allPlay; }

// ---- volumes, switches ----

float AudioPlay::MusicVolume() { return S().musicVolume; }
float AudioPlay::AudioVolume() { return S().audioVolume; }
bool AudioPlay::Mute() { return S().mute; }
// These plain setters only store the value: a source takes it up when it is next enabled or
// played. The Set... forms below also tell the subscribed sources.
void AudioPlay::MusicVolume(float v) { S().musicVolume = v; }
void AudioPlay::AudioVolume(float v) { S().audioVolume = v; }
void AudioPlay::Mute(bool b) { S().mute = b; }

void AudioPlay::SetMusicVolume(float v) {
    // Stored before the hooks run, so a subscriber that reads MusicVolume() gets the new value.
    S().musicVolume = v;
    S().onMusicVolumeChanged.Invoke(v);
}
void AudioPlay::SetAudioVolume(float v) {
    S().audioVolume = v;
    S().onAudioVolumeChanged.Invoke(v);
}
void AudioPlay::SetMute(bool b) {
    S().mute = b;
    S().onMuteChanged.Invoke(b);
}

Delegate<float>& AudioPlay::onMusicVolumeChanged() { return S().onMusicVolumeChanged; }
Delegate<float>& AudioPlay::onAudioVolumeChanged() { return S().onAudioVolumeChanged; }
Delegate<bool>& AudioPlay::onMuteChanged() { return S().onMuteChanged; }

bool AudioPlay::playAudio() { return S().playAudio; }
// Read when a handle is created; switching it off does not stop sounds already playing.
void AudioPlay::SetPlayAudio(bool on) { S().playAudio = on; }
bool AudioPlay::isLog() { return S().isLog; }
void AudioPlay::SetIsLog(bool on) { S().isLog = on; }

void AudioPlay::GetAudioClip(std::string_view name, std::function<void(std::shared_ptr<engine::AudioClip>)> callback) {
    auto info = S().Lookup(name);
    // An unknown name returns without calling back, and so does a clip that fails to load. Callers
    // must not wait for an answer.
    if (!info) return;
    S().LoadClip(info, [callback = std::move(callback)](std::shared_ptr<engine::AudioClip> clip) {
        if (clip && callback) callback(std::move(clip));
    });
}

namespace {

engine::SceneObject* ListenerObject() {
    engine::World* world = engine::World::Current();
    return world ? world->Find(AudioPlay::kListenerPath) : nullptr;
}

}  // namespace

engine::AudioListener* AudioPlay::defaultListener() {
    AudioPlayService& s = S();
    // Only a successful lookup is kept: while the reference is empty, each call searches again, so
    // the object may appear later.
    if (!s.listener) {
        engine::SceneObject* o = ListenerObject();
        s.listener = engine::Ref<engine::AudioListener>(o ? o->GetComponent<engine::AudioListener>() : nullptr);
    }
    return s.listener.Get();
}

Audio* AudioPlay::globleAudioSource() {
    AudioPlayService& s = S();
    if (!s.globle) {
        engine::SceneObject* o = ListenerObject();
        Audio* audio = o ? o->GetComponent<Audio>() : nullptr;
        // Stop pools any source that has autoCollection on, which would pull this shared one out
        // of its place.
        if (audio) audio->autoCollection = false;
        s.globle = engine::Ref<Audio>(audio);
    }
    return s.globle.Get();
}

Audio* AudioPlay::bgm() {
    AudioPlayService& s = S();
    if (!s.music) {
        engine::SceneObject* o = ListenerObject();
        Audio* audio = nullptr;
        // The music source sits on the first child of the listener object; without a child there
        // is none.
        if (o && o->transform()->childCount() > 0) audio = o->transform()->GetChild(0)->GetComponent<Audio>();
        if (audio) audio->autoCollection = false;
        s.music = engine::Ref<Audio>(audio);
    }
    return s.music.Get();
}

void AudioPlay::InstallTimeHooks() {
    // All three hooks filter by ObeysPause, so background music keeps playing through a pause and
    // a change of time scale.
    TimeHelper::SetAudioHooks({
        [] { PauseAudio(&ObeysPause); },
        [] { ContinueAudio(&ObeysPause); },
        [] { RefreshTimeScaleSpeed(&ObeysPause); },
    });
}

void AudioPlay::ResetAll() {
    S() = AudioPlayService{};
    InstallTimeHooks();
}

// ---- the handle ----

AudioPlay& AudioPlay::SetLoop(bool loop) {
    // One-shots cannot loop; the call is ignored but still returns the handle for chaining.
    if (m_isOneShot) return *this;
    _isLoop.ChangeValue(loop);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::Set3D(float value) {
    if (!CanSet()) return *this;
    // Music stays 2D whatever value is passed.
    _3dBlend.ChangeValue(m_playType == AudioPlayType::Music ? 0.0f : value);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::Set3DRange(float range) {
    if (!CanSet()) return *this;
    _3dRange.ChangeValue(range);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::SetSpeed(float speed) {
    if (!CanSet()) return *this;
    // The scale is applied once, with the ignore-pause setting of this moment: 1.5 at a time scale
    // of 0.5 is stored as 0.75. For an unscaled speed, call SetIgnorePause(true) first.
    if (!_ignorePause.value) speed *= TimeHelper::timeScale();
    _speed.ChangeValue(speed);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::SetIgnorePause(bool ignorePause) {
    _ignorePause.ChangeValue(ignorePause);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::Pause() {
    // The value outlasts the flush: isComplete reads it to tell a paused source from one that has
    // finished.
    _isPause.ChangeValue(true);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::Continue() {
    _isPause.ChangeValue(false);
    Flush();
    return *this;
}

AudioPlay& AudioPlay::SetID(ObjectKey id, std::string_view tag) {
    // A null id also discards the tag, while an empty tag with a valid id keeps the earlier one.
    if (id) {
        m_id = id;
        if (!tag.empty()) m_tag = std::string(tag);
    }
    return *this;
}

AudioPlay& AudioPlay::SetTag(std::string_view tag) {
    if (!tag.empty()) m_tag = std::string(tag);
    return *this;
}

AudioPlay& AudioPlay::MuteAudioPlay(bool mute) {
    Audio* audio = audioSource.Get();
    // The global mute wins: passing false while Mute() is on leaves the source muted.
    if (engine::AudioSource* source = audio ? audio->source() : nullptr) source->mute = mute || Mute();
    return *this;
}

bool AudioPlay::CanSet() const {
    Audio* audio = audioSource.Get();
    // Accepted for now, since the source is not known yet; Attach discards the value if it turns
    // out to be a shared one.
    if (!audio) return true;
    return audio != globleAudioSource() && audio != bgm();
}

// Pushes the changed arguments to the source, in this order: loop, 3D blend, ignore-pause (back
// to obeying the pause takes the game's pause state), pause, speed, range.
void AudioPlay::Flush() {
    Audio* audio = audioSource.Get();
    engine::AudioSource* source = audio ? audio->source() : nullptr;
    // The changed flags stay set without a source, so the Flush in Attach can still deliver them.
    if (!source) return;
    if (_isLoop.isChanged) {
        source->loop = _isLoop.value;
        _isLoop.isChanged = false;
    }
    if (_3dBlend.isChanged) {
        source->spatialBlend = _3dBlend.value;
        _3dBlend.isChanged = false;
    }
    if (_ignorePause.isChanged) {
        // Cleared before Pause() or Continue() below, because both call Flush again and would
        // otherwise recurse without end.
        _ignorePause.isChanged = false;
        // Only the return to obeying acts on the source. Turning ignore-pause on does not resume
        // one that is already paused.
        if (!_ignorePause.value) {
            if (TimeHelper::isPause()) {
                Pause();
            } else {
                Continue();
            }
        }
    }
    if (_isPause.isChanged) {
        _isPause.isChanged = false;
        if (_isPause.value) {
            source->Pause();
        } else {
            source->UnPause();
        }
    }
    if (_speed.isChanged) {
        source->pitch = _speed.value;
        _speed.isChanged = false;
    }
    if (_3dRange.isChanged) {
        source->maxDistance = _3dRange.value;
        _3dRange.isChanged = false;
    }
}

void AudioPlay::Stop(bool isComplete) {
    if (m_stopped) return;
    // Unregistering may release the last other reference, and the members are still needed below.
    const auto keep = shared_from_this();
    // Set before anything else runs, so a subscriber or routine that calls Stop again returns at
    // once.
    m_stopped = true;
    S().Unregister(this);
    Audio* audio = audioSource.Get();
    // A handle stopped before it got a source ends here, without invoking onStop.
    if (!audio) return;
    audio->Stop();
    // Runs after the source is halted but before it is restored and pooled, so subscribers still
    // see this handle's source.
    engine::Guarded("AudioPlay.onStop", [&] { onStop.Invoke(isComplete); });
    audio = audioSource.Get();  // a subscriber may have destroyed it
    if (!audio) return;
    if (engine::AudioSource* source = audio->source()) {
        // Restored before pooling, because ReturnToPool resets loop and blend but neither range
        // nor pitch.
        source->loop = oldLoop;
        source->spatialBlend = old3dBlend;
        source->maxDistance = old3dRange;
        source->pitch = oldspeed;
    }
    if (audio->autoCollection) {
        audio->ReturnToPool();
        // The pooled source may serve another sound next, so the handle lets go of it and later
        // setters cannot reach it.
        audioSource.Reset();
        m_info.reset();
    }
}

bool AudioPlay::isComplete() const {
    if (m_stopped || m_failed) return true;
    // Having no source yet means still loading, not finished. Once attached, a missing source
    // means it was destroyed or released, and counts as complete below.
    if (!m_attachedOnce) return ListenerSaysComplete();
    Audio* audio = audioSource.Get();
    engine::AudioSource* source = audio ? audio->source() : nullptr;
    if (!source) return true;
    // A paused source is not playing either, so silence alone proves nothing: the handle must be
    // neither paused nor looping.
    if (!source->isPlaying() && !_isPause.value && !_isLoop.value) return true;
    return ListenerSaysComplete();
}

bool AudioPlay::MoveNext() {
    if (m_stopped || m_failed) return false;
    // Music goes on until it is stopped or fails, so the completion routine does not end it when
    // the clip falls silent.
    if (m_playType == AudioPlayType::Music) return true;
    return !isComplete();
}

// Lets go of the source without stopping it. A handle that had been attached then reads complete.
void AudioPlay::Reset() {
    audioSource.Reset();
    m_info.reset();
}

// Joins object and clip name, as in "Door_creak"; the clip part stays empty without a clip, and a
// handle without a source gives "_".
std::string AudioPlay::ToString() const {
    Audio* audio = audioSource.Get();
    if (!audio) return "_";
    engine::AudioSource* source = audio->source();
    return audio->gameObject()->name() + "_" + (source && source->clip ? source->clip->name : std::string());
}

}  // namespace Module
