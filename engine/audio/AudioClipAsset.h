#pragma once
// The asset kind of a sound: a small JSON file that gives the clip its length.
// File form: {"length": 1.5} with optional "frequency" (44100) and "channels" (2). The clip is
// named after the file (its name without folder and suffix).
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipAsset final : public Asset {
public:
    AudioClipAsset(std::string address, float length, int32_t frequency, int32_t channels);

    // The clip; one object for the life of the asset.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    // Null with `error` set when the bytes are not a clip file (no non-negative "length").
    static std::shared_ptr<AudioClipAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    std::shared_ptr<AudioClip> clip_;
};

}  // namespace engine
