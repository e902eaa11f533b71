#pragma once
// AudioEngine: the process-wide side of the audio engine: the playing sources, the frame advance
// (run by AudioListener), a record of what started.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

// One voice that started.
struct AudioStart {
    int32_t frame = 0;
    std::string source;   // the source's object name
    std::string clip;
    bool oneShot = false;
};

class AudioEngine {
public:
    // Advances every playing source by the frame's unscaled delta; once per frame (the first
    // call of a frame counts). Run by the listeners.
    static void Update();
    // Advances by an explicit delta (tests and tools; ignores the once-per-frame rule).
    static void Advance(float unscaledDelta);
    // Sources with a voice playing.
    static int32_t playingSourceCount();
    // Starts since the last Reset (at most the latest 4096).
    static const std::vector<AudioStart>& starts();
    // Listener pause off, volume 1, no record; sources keep playing.
    static void Reset();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Record(const AudioSource& source, const AudioClip& clip, bool oneShot);
};

}  // namespace engine
