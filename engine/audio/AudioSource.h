#pragma once
// AudioSource: plays clips headless. A source has one main voice (its clip: Play, Pause, UnPause,
// Stop, loop) and any number of overlapping one-shot voices (PlayOneShot). Play heads advance
// once per frame by the unscaled frame delta times the pitch, while neither the source nor the
// audio listener is paused (see AudioListener.h for where in the frame); a voice that is not
// looping ends at its clip's length. isPlaying while the main voice or any one-shot voice plays
// and the source is not paused. Disabling the source (or deactivating its object) stops it;
// enabling it plays its clip when playOnAwake is set.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;   // 0: 2D, 1: 3D
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts the clip from the beginning (nothing without a clip or on an inactive source).
    void Play();
    // Plays clip once more on top of whatever plays; the main clip is untouched.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Holds every voice of the source where it is; UnPause resumes them.
    void Pause();
    void UnPause();
    // Ends every voice; the play head goes back to 0.
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The main voice's play head, seconds.
    float time() const { return head_; }
    void SetTime(float seconds) { head_ = seconds < 0 ? 0 : seconds; }
    // One-shot voices still playing.
    int32_t oneShotVoices() const { return static_cast<int32_t>(oneShots_.size()); }
    // Play and PlayOneShot calls that started a voice.
    int32_t startCount() const { return startCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioEngine;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float head;
        float volumeScale;
    };
    // Moves the play heads by seconds (already times the pitch); false when nothing plays any more.
    bool Advance(float seconds);
    bool playing_ = false;
    bool paused_ = false;
    float head_ = 0.0f;
    std::vector<Voice> oneShots_;
    int32_t startCount_ = 0;
};

}  // namespace engine
