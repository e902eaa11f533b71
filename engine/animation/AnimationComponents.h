#pragma once
// The stored-tree binding of the animator, registered explicitly at start-up.
//
//   "Animator": controller (the bundle path of a controller, "Monsters/Zombie.controller", or a
//               full "Assets/Bundles/..." address; loaded at once; null for none; an address
//               without a controller is reported and leaves none), updateMode (AnimatorUpdateMode
//               by number: 0 Normal, 1 UnscaledTime; any other number is refused),
//               applyRootMotion, logWarnings.
// The state behaviour types are registered by their owners (StateMachineBehaviourRegistry.h).
namespace engine {

void RegisterAnimationComponents();

}  // namespace engine
