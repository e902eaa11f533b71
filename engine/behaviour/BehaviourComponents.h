#pragma once
// The stored-tree bindings of the behaviour-tree runtime, registered explicitly at start-up.
//
//   "BehaviorTree" (component): externalBehavior (the bundle path of a tree,
//                  "AI/Chase.tree", or a full "Assets/Bundles/..." address; loaded at once;
//                  null for none), startWhenEnabled, pauseWhenDisabled, restartWhenComplete,
//                  resetValuesOnRestart.
//   Tasks: "Sequence", "Selector", "Parallel"; "Repeater" (count, repeatForever, endOnFailure),
//          "Inverter", "ReturnSuccess", "ReturnFailure"; "Wait" (waitTime).
namespace engine {

void RegisterBehaviourComponents();

}  // namespace engine
