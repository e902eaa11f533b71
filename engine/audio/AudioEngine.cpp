/*
 * Keeps the process-wide list of sources with voices and moves their play heads once per frame. A
 * source registers itself when a voice starts and is dropped when its own Advance reports nothing
 * left, or when it stops. The listener's static calls read and write the same state, so one pause
 * and one volume serve every listener.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t kKeptStarts = 4096;

struct AudioState {
    std::vector<AudioSource*> playing;
    std::vector<AudioStart> starts;
    int32_t lastFrame = -1;
    bool paused = false;
    float volume = 1.0f;
};

AudioState& S() {
    static AudioState state;
    return state;
}

}  // namespace

bool AudioListener::pause() { return S().paused; }
void AudioListener::SetPause(bool paused) { S().paused = paused; }
float AudioListener::volume() { return S().volume; }
void AudioListener::SetVolume(float volume) { S().volume = volume; }
void AudioListener::LateUpdate() { AudioEngine::Update(); }

void AudioEngine::Update() {
    AudioState& s = S();
    // With several listeners enabled, only the first LateUpdate of a frame gets past this test, so
    // time isn't counted twice.
    if (s.lastFrame == Time::frameCount()) return;
    s.lastFrame = Time::frameCount();
    Advance(Time::unscaledDeltaTime());
}

void AudioEngine::Advance(float unscaledDelta) {
    AudioState& s = S();
    if (s.paused) return;
    // Sources may stop others from nowhere here, but a copy keeps the walk safe anyway.
    const std::vector<AudioSource*> playing = s.playing;
    for (AudioSource* source : playing) {
        // A source unregistered since the copy was made is skipped rather than advanced.
        if (std::find(s.playing.begin(), s.playing.end(), source) == s.playing.end()) continue;
        if (!source->Advance(unscaledDelta * source->pitch)) Unregister(source);
    }
}

int32_t AudioEngine::playingSourceCount() { return static_cast<int32_t>(S().playing.size()); }
const std::vector<AudioStart>& AudioEngine::starts() { return S().starts; }

void AudioEngine::Reset() {
    AudioState& s = S();
    s.starts.clear();
    s.paused = false;
    s.volume = 1.0f;
    s.lastFrame = -1;
}

void AudioEngine::Register(AudioSource* source) {
    auto& p = S().playing;
    if (std::find(p.begin(), p.end(), source) == p.end()) p.push_back(source);
}

void AudioEngine::Unregister(AudioSource* source) {
    auto& p = S().playing;
    p.erase(std::remove(p.begin(), p.end(), source), p.end());
}

void AudioEngine::Record(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    auto& starts = S().starts;
    // Dropping half at once keeps the costly front erase rare: at 4096 entries the oldest 2048 go,
    // and the new one makes 2049.
    if (starts.size() >= kKeptStarts) starts.erase(starts.begin(), starts.begin() + kKeptStarts / 2);
    starts.push_back({Time::frameCount(), source.name(), clip.name, oneShot});
}

}  // namespace engine
