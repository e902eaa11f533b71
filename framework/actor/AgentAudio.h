#pragma once
// AgentAudio: a sound source on an agent's body, found by its key. A kind of Audio whose owner
// decides: a clip arriving while the owner says the source is inaudible does not sound, and the
// volume of each kind (effects, music) is the owner's factor times the player's setting.
// Without an owner (before its AudioCtrl is built, after it went away) it acts as a plain Audio.
#include <string>

#include "framework/actor/IAgentAudioObject.h"
#include "framework/audio/Audio.h"

namespace Module {

class AgentAudio : public Audio {
public:
    // The name the owner finds it by.
    std::string key;
    // Set by the owner's AudioCtrl; cleared when that controller goes away.
    IAgentAudioObject* owner = nullptr;

    // The service's current volumes again, through the owner's factor (each on its own kind).
    void Refresh();

    // Effect-type source: the owner's factor times `volume`.
    void OnAudioVolumeChanged(float volume) override;
    // Music-type source: the owner's factor times `volume`.
    void OnMusicVolumeChanged(float volume) override;
    // Plays only while the owner lets this source sound.
    void Play(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<AudioPlay> play, bool oneShot, AudioFlag flag) override;

    // Registers "AgentAudio" (Audio's fields and key) and the "AnimationAudio" state behaviour.
    static void RegisterComponents();
};

}  // namespace Module
