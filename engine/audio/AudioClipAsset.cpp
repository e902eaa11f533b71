/*
 * Builds a sound asset from a small JSON file, checking the numbers before the one clip is created
 * in the constructor.
 */
#include "engine/audio/AudioClipAsset.h"

#include <cmath>

namespace engine {

// The base is initialised before `clip_`, so name() is ready here, while `address` has already
// been moved from.
AudioClipAsset::AudioClipAsset(std::string address, float length, int32_t frequency, int32_t channels)
    : Asset(std::move(address)), clip_(std::make_shared<AudioClip>(name(), length, frequency, channels)) {}

std::shared_ptr<AudioClipAsset> AudioClipAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json json;
    if (!ParseJsonText(bytes, json, error)) return nullptr;
    if (!json.is_object() || !json.contains("length") || !json["length"].is_number()) {
        error = "an audio clip is a JSON object with a number \"length\"";
        return nullptr;
    }
    const float length = json["length"].get<float>();
    // 1e300 is a valid JSON number but becomes infinite as a float, so it is refused here. A
    // length of 0 passes.
    if (!std::isfinite(length) || length < 0) {
        error = "an audio clip's \"length\" is a non-negative number of seconds";
        return nullptr;
    }
    const Json frequency = json.value("frequency", Json(44100));
    const Json channels = json.value("channels", Json(2));
    // Ranges are compared as 64-bit before the narrowing below; otherwise 4294967297 channels
    // would wrap to 1.
    if (!frequency.is_number_integer() || !channels.is_number_integer() || frequency.get<int64_t>() <= 0 ||
        frequency.get<int64_t>() > 1'000'000 || channels.get<int64_t>() <= 0 || channels.get<int64_t>() > 64) {
        error = "an audio clip's \"frequency\" and \"channels\" are positive whole numbers";
        return nullptr;
    }
    return std::make_shared<AudioClipAsset>(std::move(address), length, frequency.get<int32_t>(), channels.get<int32_t>());
}

}  // namespace engine
