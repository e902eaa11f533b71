#pragma once
// The stored-tree bindings of the audio components, registered explicitly at start-up.
//
//   "AudioSource": clip (the bundle path of an audio clip asset, "Audio/click.clip", or a full
//                  "Assets/Bundles/..." address; loaded at once; null for none), volume, pitch,
//                  mute, loop, playOnAwake, spatialBlend, minDistance, maxDistance.
//   "AudioListener": no fields.
namespace engine {

void RegisterAudioComponents();

}  // namespace engine
