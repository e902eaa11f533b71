#pragma once
// Registers the physics component types for stored trees: "BoxCollider" (center, size),
// "SphereCollider" (center, radius), "CapsuleCollider" (center, radius, height, direction),
// "MeshCollider" (sharedMesh: a mesh asset path, convex), each with isTrigger and enabled.
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
