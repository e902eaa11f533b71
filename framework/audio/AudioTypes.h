#pragma once
// The small value types of the audio service: the playback kind, the play flags, one pending
// argument of a handle, and the cached record of one clip name.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace Module {

// Which volume applies to a source.
enum class AudioPlayType : int32_t { Audio = 0, Music = 1 };

// Flags of a play request (AudioPlay::AudioFlag).
enum class AudioFlag : int32_t {
    None = 0,
    RestartOnSame = 1,    // assign the clip again even when the source holds it (restarts it)
    CompleteNotNull = 2,  // leave the clip on the source when the playback completes
};
constexpr AudioFlag operator|(AudioFlag a, AudioFlag b) { return static_cast<AudioFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr bool HasFlag(AudioFlag set, AudioFlag bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }

// One argument of a handle with its change mark: a change to the same value keeps the mark as
// it was.
template <class T>
struct AudioArg {
    T value{};
    bool isChanged = false;

    AudioArg() = default;
    explicit AudioArg(T v) : value(v) {}
    void ChangeValue(T v) {
        if (v == value) return;
        value = v;
        isChanged = true;
    }
};

// What the service knows of one clip name: its asset path and, once loaded, the clip.
struct AudioInfo {
    std::string name;
    std::string path;
    std::shared_ptr<engine::AudioClip> clip;

    AudioInfo(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}
    // A source's own clip (no table row, nothing to load).
    explicit AudioInfo(std::shared_ptr<engine::AudioClip> clip)
        : name(clip ? clip->name : std::string()), clip(std::move(clip)) {}
};

}  // namespace Module
