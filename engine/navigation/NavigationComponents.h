#pragma once
// The stored-tree bindings of the navigation components, registered explicitly at start-up.
//
//   "NavMeshAgent": speed, acceleration, stoppingDistance, autoBraking, updateRotation,
//                   isStopped, radius, avoidancePriority, obstacleAvoidanceType (a number, 0 none).
//   "NavMeshObstacle": center, size (the box, in the object's space).
//   "NavMeshSurface": navMeshData (a bundle path; empty: "Navigation/<scene>.navmesh").
namespace engine {

void RegisterNavigationComponents();

}  // namespace engine
