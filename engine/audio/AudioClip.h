#pragma once
// AudioClip: a sound asset as an identity object: a name and a length. Nothing is decoded or heard.
// Held by std::shared_ptr; compared by address.
#include <cstdint>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, int32_t frequency = 44100, int32_t channels = 2)
        : name(std::move(name)), length(length), frequency(frequency), channels(channels) {}

    std::string name;
    float length;        // seconds
    int32_t frequency;   // samples per second
    int32_t channels;
    int32_t samples() const { return static_cast<int32_t>(length * static_cast<float>(frequency)); }
};

}  // namespace engine
