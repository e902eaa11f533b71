/*
 * Starts, holds and ends the voices of one source. Play and PlayOneShot register it with the
 * engine, which then calls Advance until that returns false. The pause flag covers the main voice
 * and the one-shots alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"

namespace engine {

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    head_ = 0;
    ++startCount_;
    AudioEngine::Register(this);
    AudioEngine::Record(*this, *clip, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // The reference outlives the move below because the stored voice now owns the clip.
    const AudioClip& c = *oneShot;
    oneShots_.push_back({std::move(oneShot), 0.0f, volumeScale});
    ++startCount_;
    AudioEngine::Register(this);
    AudioEngine::Record(*this, c, true);
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    head_ = 0;
    oneShots_.clear();
    AudioEngine::Unregister(this);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

bool AudioSource::Advance(float seconds) {
    // Returning true keeps a held source registered, so UnPause needs no new registration.
    if (paused_) return true;
    if (playing_) {
        const float length = clip ? clip->length : 0.0f;
        head_ += seconds;
        if (head_ >= length || head_ < 0) {
            if (loop && length > 0) {
                // Carries the overshoot into the next round: with length 2, head 2.2 becomes 0.2.
                // A negative pitch wraps the other way, -0.2 becoming 1.8.
                head_ = std::fmod(head_, length);
                if (head_ < 0) head_ += length;
            } else if (!loop) {
                playing_ = false;
                head_ = 0;
            } else {
                head_ = 0;
            }
        }
    }
    for (Voice& v : oneShots_) v.head += seconds;
    std::erase_if(oneShots_, [](const Voice& v) { return v.head >= v.clip->length || v.head < 0; });
    return playing_ || !oneShots_.empty();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
