/*
 * Puts an owner between the audio service and one source: the owner can refuse a clip and its
 * factor scales the volume, while a source without an owner falls through to Audio.
 */
#include "framework/actor/AgentAudio.h"

#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "framework/actor/AnimationAudio.h"
#include "framework/audio/AudioPlay.h"

namespace Module {

void AgentAudio::RegisterComponents() {
    Audio::RegisterAs<AgentAudio>("AgentAudio").Field("key", &AgentAudio::key);
    engine::StateMachineBehaviourRegistry::Register<AnimationAudio>("AnimationAudio")
        .Field("audioPart", &AnimationAudio::audioPart)
        .Field("audioKey", &AnimationAudio::audioKey)
        .Field("isOneShot", &AnimationAudio::isOneShot)
        .Field("isLoop", &AnimationAudio::isLoop)
        .Field("is3D", &AnimationAudio::is3D);
}

void AgentAudio::Refresh() {
    // Both handlers run, but the play type lets at most one write. With a factor of 0.5 and a
    // music volume of 0.8, a Music source ends at 0.4.
    OnAudioVolumeChanged(AudioPlay::AudioVolume());
    OnMusicVolumeChanged(AudioPlay::MusicVolume());
}

void AgentAudio::OnAudioVolumeChanged(float volume) {
    if (!owner) return Audio::OnAudioVolumeChanged(volume);
    engine::AudioSource* s = source();
    // Assigned from the factor, not multiplied into the old volume, so repeated refreshes do not
    // compound.
    if (s && playType() == AudioPlayType::Audio) s->volume = owner->GetAudioVolume(*this) * volume;
}

void AgentAudio::OnMusicVolumeChanged(float volume) {
    if (!owner) return Audio::OnMusicVolumeChanged(volume);
    engine::AudioSource* s = source();
    if (s && playType() == AudioPlayType::Music) s->volume = owner->GetAudioVolume(*this) * volume;
}

void AgentAudio::Play(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<AudioPlay> play, bool oneShot, AudioFlag flag) {
    // A refused clip is dropped here, not kept for later.
    if (owner && !owner->GetAudioActive(this)) return;
    Audio::Play(std::move(clip), std::move(play), oneShot, flag);
}

}  // namespace Module
