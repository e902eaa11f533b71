#pragma once
// Audio: the source component the playback handles play on: a scene object with one engine
// audio source. Pooled instances ("AudioCompont/AudioPrefab.prefab") go back to their pool when
// their handle stops (autoCollection); the shared 2D source and the music source of
// "GamePlay/Audio" and sources placed on agents stay where they are.
//
// Enabled: volume (effects or music by playType) and mute from the service, the three change
// hooks subscribed, and with playOnAwake and a clip on the engine source, AudioPlay::PlayDefault.
// Disabled: the hooks are dropped. Destroyed: the service forgets every handle on this source,
// without stopping them and without onStop; such handles then act as handles without a source.
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/assets/IPoolObject.h"
#include "framework/audio/AudioTypes.h"
#include "framework/core/Delegate.h"

namespace Module {

class AudioPlay;

class Audio : public engine::Behaviour, public IPoolObject {
public:
    // The engine source it drives (taken from its own object at Awake when not assigned).
    engine::Ref<engine::AudioSource> audioSource;
    // Return to the pool when the handle stops (pooled sources have it on).
    bool autoCollection = false;
    // Play the engine source's own clip when enabled.
    bool playOnAwake = false;

    AudioPlayType playType() const { return _playType; }
    void playType(AudioPlayType type) { _playType = type; }

    // IPoolObject.
    engine::SceneObject* gameObject() const override { return engine::Behaviour::gameObject(); }
    std::shared_ptr<ObjectPool> pool() const override { return pool_; }
    void SetPool(std::shared_ptr<ObjectPool> pool) override { pool_ = std::move(pool); }
    // Only for a pooled source: back to the pool (deactivated), the engine source stopped, its
    // clip cleared, loop off, 2D, and under the global pool root.
    void ReturnToPool() override;
    void OnGetObjectFromPool() override {}

    // The change hooks (no effect without an engine source).
    virtual void OnMuteChanged(bool mute);
    virtual void OnAudioVolumeChanged(float volume);
    virtual void OnMusicVolumeChanged(float volume);
    // Starts `clip` for `play` (nothing on an inactive object): volume and mute from the service,
    // the clip played (one-shot: overlapping, the assigned clip untouched), then a new completion
    // routine that stops the handle when it has finished.
    virtual void Play(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<AudioPlay> play, bool oneShot, AudioFlag flag);
    // Halts the engine source and the completion routine.
    void Stop();
    // Stops only the completion routine.
    void StopCompletion();
    bool hasCompletion() const { return static_cast<bool>(routine_); }
    // Developer aid: adds a listener to this object.
    void TestPlay();

    // Registers "Audio" (fields audioSource, playType, autoCollection, playOnAwake) and the
    // engine's audio components with the stored-tree registry.
    static void RegisterComponents();
    // Registers T (Audio or a kind of it) under `typeName` with Audio's stored fields; the
    // caller may add T's own.
    template <class T>
    static engine::ComponentType<T> RegisterAs(std::string typeName) {
        auto type = engine::ComponentRegistry::Register<T>(std::move(typeName));
        type.Field("audioSource", &Audio::audioSource)
            .Setter("playType", &Audio::ReadPlayType)
            .Field("autoCollection", &Audio::autoCollection)
            .Field("playOnAwake", &Audio::playOnAwake);
        return type;
    }

    // The engine source, or null.
    engine::AudioSource* source() const { return audioSource.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioPlayType _playType = AudioPlayType::Audio;
    std::shared_ptr<ObjectPool> pool_;
    engine::RoutineHandle routine_;
    Subscription muteHook_;
    Subscription audioVolumeHook_;
    Subscription musicVolumeHook_;

    // The stored playType: 0 (effects) or 1 (music).
    static bool ReadPlayType(Audio& audio, const engine::Json& value, const engine::FieldContext& context);
    static engine::Routine Completion(engine::Ref<Audio> self, std::shared_ptr<AudioPlay> play, AudioFlag flag);
};

}  // namespace Module
