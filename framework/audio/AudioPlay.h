#pragma once
// AudioPlay: the audio service (static side) and the handle of one playback.
//
// Every sound plays by clip name: the name is looked up in the AudioData table (cached per name),
// the clip asset loads (once per name: a loaded clip is reused), a source is chosen (a given one,
// the shared 2D source or the music source of "GamePlay/Audio", or a pooled instance of
// "AudioCompont/AudioPrefab.prefab") and the clip starts. Each request returns its handle at
// once; the fluent setters may run before the clip has arrived: their values stay pending and
// apply when the source attaches. A handle's source is a weak reference: a destroyed source
// leaves a handle without a source, never a dangling one.
//
// A handle whose name is unknown, whose clip does not load or whose pooled source cannot be made
// completes at once and is not left registered. Music plays on the music source, loops, ignores
// the game pause and never completes; a new music request stops the previous music handle.
//
//   auto shot = AudioPlay::Play("pistol_fire", muzzle->position());
//   shot->SetLoop(false).Set3D(1).Set3DRange(30);
//   co_await Async::WaitProcess(shot);
//
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTypes.h"
#include "framework/core/Delegate.h"
#include "framework/core/IDMark.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/IProcess.h"

namespace Module {

class AudioPlay;
using AudioPlayPtr = std::shared_ptr<AudioPlay>;

class AudioPlay final : public IProcess, public IDMark<ObjectKey, AudioPlay>, public std::enable_shared_from_this<AudioPlay> {
public:
    using AudioFlag = Module::AudioFlag;
    using Predicate = std::function<bool(const AudioPlay&)>;

    static constexpr std::string_view _audioPrefabPath = "AudioCompont/AudioPrefab.prefab";
    static constexpr std::string_view kListenerPath = "GamePlay/Audio";
    // The music history keeps at most this many names (the oldest go first).
    static constexpr size_t kMusicHistoryLimit = 32;

    AudioPlay(AudioPlayType type, bool oneShot);
    AudioPlay(const AudioPlay&) = delete;
    AudioPlay& operator=(const AudioPlay&) = delete;

    // ---- play requests (each returns its handle at once) ----
    // On `audio` (a pooled source when null), at the source's own place.
    static AudioPlayPtr Play(std::string_view name, Audio* audio, AudioFlag flag = AudioFlag::None);
    // A pooled source under `parent`, moved to world position `pos` once it starts.
    static AudioPlayPtr Play(std::string_view name, engine::Transform* parent, engine::Vector3 pos, AudioFlag flag = AudioFlag::None);
    // A pooled source without parent at world position `pos`.
    static AudioPlayPtr Play(std::string_view name, engine::Vector3 pos, AudioFlag flag = AudioFlag::None);
    // A pooled source under `parent`, where the pool places it.
    static AudioPlayPtr Play(std::string_view name, engine::Transform* parent, AudioFlag flag = AudioFlag::None);
    // The shared 2D source.
    static AudioPlayPtr Play(std::string_view name, AudioFlag flag = AudioFlag::None);
    // The same as overlapping one-shots (loop requests are ignored).
    static AudioPlayPtr PlayOneShot(std::string_view name, Audio* audio, AudioFlag flag = AudioFlag::None);
    static AudioPlayPtr PlayOneShot(std::string_view name, engine::Transform* parent, engine::Vector3 pos, AudioFlag flag = AudioFlag::None);
    static AudioPlayPtr PlayOneShot(std::string_view name, engine::Vector3 pos, AudioFlag flag = AudioFlag::None);
    // Moved to the parent's world position when the clip starts.
    static AudioPlayPtr PlayOneShot(std::string_view name, engine::Transform* parent, AudioFlag flag = AudioFlag::None);
    static AudioPlayPtr PlayOneShot(std::string_view name, AudioFlag flag = AudioFlag::None);
    // Music on the music source (looping, ignoring pause); stops the previous music handle and
    // records the name in the history (see the .cpp for the clearStack rule).
    static AudioPlayPtr PlayBackGroundMusic(std::string_view name, AudioFlag flag = AudioFlag::None, bool clearStack = false);
    // Plays the source's own clip at once (no lookup, no load).
    static AudioPlayPtr PlayDefault(Audio* audio, AudioFlag flag = AudioFlag::None);
    // The previous entry of the music history, or null when there is none.
    static AudioPlayPtr PlayBackMusic();
    static void ClearMusicStack();
    static const std::vector<std::string>& musicQueue();
    static const AudioPlayPtr& currentMusic();

    // ---- bulk operations over the live handles (an empty predicate accepts all) ----
    static void StopPlayBGM();
    static void StopAudio();
    static void StopAudio(const Predicate& predicate);
    static void PauseAudio(const Predicate& predicate);
    static void ContinueAudio(const Predicate& predicate);
    // Only handles with a source.
    static void MuteAudio(const Predicate& predicate, bool mute);
    static void SetAudioSpeed(const Predicate& predicate, float value);
    static void RefreshTimeScaleSpeed(const Predicate& predicate);
    // The live handles in request order.
    static const std::vector<AudioPlayPtr>& allPlay();

    // ---- volumes and mute ----
    static float MusicVolume();
    static float AudioVolume();
    static bool Mute();
    // Store without raising the events.
    static void MusicVolume(float v);
    static void AudioVolume(float v);
    static void Mute(bool b);
    // Store, then raise the matching event.
    static void SetMusicVolume(float v);
    static void SetAudioVolume(float v);
    static void SetMute(bool b);
    static Delegate<float>& onMusicVolumeChanged();
    static Delegate<float>& onAudioVolumeChanged();
    static Delegate<bool>& onMuteChanged();

    // ---- switches, clips, sources ----
    // Master switch: while off, requests return handles that never play (complete, unregistered).
    static bool playAudio();
    static void SetPlayAudio(bool on);
    // The service's error log switch (off by default).
    static bool isLog();
    static void SetIsLog(bool on);
    // Loads the clip of `name` (preloading); `callback(clip)` when it arrives. An unknown name is
    // reported as for play requests and the callback is not called.
    static void GetAudioClip(std::string_view name, std::function<void(std::shared_ptr<engine::AudioClip>)> callback);
    // The listener, shared 2D source and music source of "GamePlay/Audio" (its first child for the
    // music), found on first use and again when the cached one died. Null without.
    static engine::AudioListener* defaultListener();
    static Audio* globleAudioSource();
    static Audio* bgm();
    // Fills the game clock's audio seam (pause, continue, speed refresh of the handles that obey
    // the pause).
    static void InstallTimeHooks();
    // Forgets every handle, the caches, the history, volumes, events and switches, and fills the
    // game clock's seam again (tests).
    static void ResetAll();

    // ---- the handle ----
    AudioPlay& SetLoop(bool loop);
    AudioPlay& Set3D(float value = 1.0f);
    AudioPlay& Set3DRange(float range);
    // Times the game time scale unless the handle ignores the pause.
    AudioPlay& SetSpeed(float speed);
    AudioPlay& SetIgnorePause(bool ignorePause);
    AudioPlay& Pause();
    AudioPlay& Continue();
    AudioPlay& SetTag(std::string_view tag);
    AudioPlay& MuteAudioPlay(bool mute);
    // Out of the live list; with a source: the engine source and the completion stop, onStop,
    // the source's old values back, and a pooled source returns to its pool.
    void Stop(bool isComplete = false);
    // True when the source is neither the shared 2D source nor the music source.
    bool CanSet() const;
    bool IsCommonAudio() const { return CanSet(); }

    // IDMark.
    const ObjectKey& ID() const override { return m_id; }
    void ID(ObjectKey id) override { m_id = id; }
    // Sets the ID when it is not empty, and the tag when that is not empty.
    AudioPlay& SetID(ObjectKey id, std::string_view tag = {}) override;
    const std::string& tag() const { return m_tag; }

    // IProcess (SetListener keeps the interface's form: it returns nothing).
    // Source gone or destroyed: complete; else complete when the engine source is not playing, not
    // paused and not looping, or when the listener answers true. Without a source: complete once
    // stopped or failed (unknown name, no clip, no source), else only by the listener.
    bool isComplete() const override;
    // The enumerator step: music always goes on; an effect goes on while not complete.
    bool MoveNext() override;
    // The attached source.
    Audio* Current() const { return audioSource.Get(); }
    // Detaches the source and the clip record without stopping anything.
    void Reset() override;

    bool isOneShot() const { return m_isOneShot; }
    bool ignorePause() const { return _ignorePause.value; }
    bool isPause() const { return _isPause.value; }
    bool isLoop() const { return _isLoop.value; }
    float speed() const { return _speed.value; }
    float blend3d() const { return _3dBlend.value; }
    float range3d() const { return _3dRange.value; }
    AudioPlayType playType() const { return m_playType; }
    const std::shared_ptr<AudioInfo>& info() const { return m_info; }
    Audio* source() const { return audioSource.Get(); }
    // True once the handle ended without ever playing (unknown name, no clip, no source, switch off).
    bool failed() const { return m_failed; }
    bool stopped() const { return m_stopped; }
    // The source object's name, "_", the source's current clip.
    std::string ToString() const;

    // Raised at stop with whether it was a completion.
    Delegate<bool> onStop;

    // The source's values before this handle, restored at stop.
    bool oldLoop = false;
    float old3dBlend = 0.0f;
    float old3dRange = 0.0f;
    float oldspeed = 1.0f;

private:
    friend class Audio;
    friend struct AudioPlayService;
    friend struct AudioRequest;
    enum class Start : uint8_t { Effect, OneShot, OneShotAudio, Music };

    void Flush();
    void Attach(Audio* source);
    void Fail();
    void SetPushIgnorePause();

    bool m_isOneShot;
    AudioArg<bool> _isPause{false};
    AudioArg<float> _3dBlend{0.0f};
    AudioArg<float> _3dRange{15.0f};
    AudioArg<bool> _isLoop{false};
    AudioArg<float> _speed{1.0f};
    AudioArg<bool> _ignorePause{false};
    ObjectKey m_id;
    std::string m_tag;
    engine::Ref<Audio> audioSource;
    std::shared_ptr<AudioInfo> m_info;
    AudioPlayType m_playType;

    // The request: how the clip starts once the source is there.
    Start m_start = Start::Effect;
    AudioFlag m_flag = AudioFlag::None;
    bool m_hasPosition = false;
    engine::Vector3 m_position;
    engine::Ref<engine::Transform> m_positionOf;  // PlayOneShot(name, parent): the parent's place
    bool m_attachedOnce = false;
    bool m_stopped = false;
    bool m_failed = false;
};

}  // namespace Module
