#pragma once
// The stored-tree bindings of the timeline components, registered explicitly at start-up.
//
//   "PlayableDirector": playableAsset (the bundle path of a timeline, "Timeline/OpenApp.playable",
//                       or a full "Assets/Bundles/..." address; loaded at once; null for none; an
//                       address without a timeline is reported and leaves none), playOnAwake,
//                       extrapolationMode (DirectorWrapMode by number: 0 Hold, 1 Loop, 2 None;
//                       any other number is refused), timeUpdateMode (DirectorUpdateMode by
//                       number: 0 game time, 1 unscaled game time, 2 manual; likewise).
namespace engine {

void RegisterTimelineComponents();

}  // namespace engine
