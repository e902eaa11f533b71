/*
 * Drives one engine audio source for the playback handles. While enabled it follows the service's
 * volume and mute through subscriptions. Playing a clip also starts a routine that waits on the
 * handle and then stops it, and that stop calls back into this component to halt the source. A
 * pooled component is then reset and handed back for the next sound.
 */
#include "framework/audio/Audio.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/AudioPlay.h"
#include "framework/audio/AudioPlayService.h"

namespace Module {

void Audio::RegisterComponents() {
    engine::RegisterAudioComponents();
    RegisterAs<Audio>("Audio");
}

bool Audio::ReadPlayType(Audio& audio, const engine::Json& value, const engine::FieldContext&) {
    // Anything but the integers 0 and 1 is refused before the cast, so a stored 2 leaves the play
    // type as it was.
    if (!value.is_number_integer() || (value.get<int64_t>() != 0 && value.get<int64_t>() != 1)) return false;
    audio.playType(static_cast<AudioPlayType>(value.get<int32_t>()));
    return true;
}

void Audio::Awake() {
    if (!audioSource) audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void Audio::OnEnable() {
    if (engine::AudioSource* s = source()) {
        s->volume = _playType == AudioPlayType::Audio ? AudioPlay::AudioVolume() : AudioPlay::MusicVolume();
        s->mute = AudioPlay::Mute();
    }
    muteHook_ = AudioPlay::onMuteChanged().Subscribe(Bind(this, &Audio::OnMuteChanged));
    audioVolumeHook_ = AudioPlay::onAudioVolumeChanged().Subscribe(Bind(this, &Audio::OnAudioVolumeChanged));
    musicVolumeHook_ = AudioPlay::onMusicVolumeChanged().Subscribe(Bind(this, &Audio::OnMusicVolumeChanged));
    if (playOnAwake) {
        if (engine::AudioSource* s = source(); s && s->clip) AudioPlay::PlayDefault(this, AudioFlag::None);
    }
}

void Audio::OnDisable() {
    muteHook_.Reset();
    audioVolumeHook_.Reset();
    musicVolumeHook_.Reset();
}

void Audio::OnDestroy() { AudioPlayService::Get().Forget(this); }

void Audio::OnMuteChanged(bool mute) {
    if (engine::AudioSource* s = source()) s->mute = mute;
}

void Audio::OnAudioVolumeChanged(float volume) {
    engine::AudioSource* s = source();
    // Both volume hooks are subscribed whatever the type, so each handler filters: a music source
    // ignores a change of the effects volume.
    if (s && _playType == AudioPlayType::Audio) s->volume = volume;
}

void Audio::OnMusicVolumeChanged(float volume) {
    engine::AudioSource* s = source();
    if (s && _playType == AudioPlayType::Music) s->volume = volume;
}

void Audio::Play(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<AudioPlay> play, bool oneShot, AudioFlag flag) {
    if (!gameObject()->activeInHierarchy()) return;
    if (_playType == AudioPlayType::Audio) {
        OnAudioVolumeChanged(AudioPlay::AudioVolume());
    } else {
        OnMusicVolumeChanged(AudioPlay::MusicVolume());
        // Music drops the earlier track's completion routine here. Effects leave theirs running,
        // so overlapping one-shots each wait for their own handle.
        StopCompletion();
    }
    OnMuteChanged(AudioPlay::Mute());
    engine::AudioSource* s = source();
    if (!s) return;
    if (oneShot) {
        s->PlayOneShot(std::move(clip));
    } else {
        // The flag only decides whether an equal clip is assigned again; Play() is called on the
        // source either way.
        if (HasFlag(flag, AudioFlag::RestartOnSame) || s->clip != clip) s->clip = std::move(clip);
        s->Play();
    }
    engine::Routine routine = Completion(engine::Ref<Audio>(this), std::move(play), flag);
    // The routine may have run to its end already, and stopping the handle may have deactivated
    // this object. Only a routine still waiting on an active object is started and remembered.
    if (!routine.Done() && gameObject()->activeInHierarchy()) {
        routine_ = StartRoutine(std::move(routine));
    } else {
        routine.Stop();
    }
}

// Waits while the handle goes on (checked once per frame), then stops it as completed and,
// unless CompleteNotNull, takes the clip off the source. The stored routine is forgotten first,
// whichever handle's it is: the stop below must not end a newer sound's routine on the same
// source (two one-shots on the shared source), which then completes by itself once the source
// has stopped.
engine::Routine Audio::Completion(engine::Ref<Audio> self, std::shared_ptr<AudioPlay> play, AudioFlag flag) {
    co_await engine::WaitEnumerator(std::static_pointer_cast<engine::IEnumerator>(play));
    if (Audio* audio = self.Get()) audio->routine_ = {};
    play->Stop(true);
    if (!HasFlag(flag, AudioFlag::CompleteNotNull)) {
        // Looked up again because Stop runs the onStop subscribers, which may have destroyed the
        // component.
        Audio* audio = self.Get();
        if (engine::AudioSource* s = audio ? audio->source() : nullptr) s->clip.reset();
    }
}

void Audio::Stop() {
    if (engine::AudioSource* s = source()) s->Stop();
    StopCompletion();
}

void Audio::StopCompletion() {
    // The member is emptied before the routine is stopped, so hasCompletion() already reads false
    // during the stop.
    const engine::RoutineHandle running = routine_;
    routine_ = {};
    if (running) StopRoutine(running);
}

void Audio::ReturnToPool() {
    if (!pool_) return;
    pool_->ReturnObject(static_cast<IPoolObject*>(this), true);
    // Attach takes the source's current loop and blend as the next handle's defaults, so values
    // left here would carry over into an unrelated sound.
    if (engine::AudioSource* s = source()) {
        s->Stop();
        s->clip.reset();
        s->loop = false;
        s->spatialBlend = 0.0f;
    }
    if (engine::Transform* root = ObjectPool::poolRoot()) transform()->SetParent(root);
}

void Audio::TestPlay() {
    // The check keeps repeated calls from adding a second listener.
    if (!gameObject()->GetComponent<engine::AudioListener>()) gameObject()->AddComponent<engine::AudioListener>();
}

}  // namespace Module
