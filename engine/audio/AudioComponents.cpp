/*
 * Makes the audio components available to object trees by name. Plain fields bind directly to
 * members, while "clip" goes through a setter that loads the asset.
 */
#include "engine/audio/AudioComponents.h"

#include <string>

#include "engine/assets/AssetField.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

// The result tells whether the value is of the right kind, not whether a clip was found. Null
// clears the clip.
bool ReadClip(AudioSource& source, const Json& value, const FieldContext& context) {
    if (value.is_null()) {
        source.clip.reset();
        return true;
    }
    if (!value.is_string()) return false;
    const std::string address = AssetAddress(value.get<std::string>());
    auto asset = Assets::Load<AudioClipAsset>(address);
    if (!asset) {
        // The failed load is reported here, and true is returned so that ApplyFields does not add
        // a "wrong kind" error for a well-formed address.
        context.Error("no audio clip at '" + address + "'");
        source.clip.reset();
        return true;
    }
    source.clip = asset->clip();
    return true;
}

}  // namespace

// Has to run before a tree with these types is built, or Node finds no type and skips the
// component.
void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Setter("clip", &ReadClip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
