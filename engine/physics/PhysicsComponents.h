#pragma once
// Registers the physics component types for stored trees: "BoxCollider" (center, size),
// "SphereCollider" (center, radius), "CapsuleCollider" (center, radius, height, direction),
// "MeshCollider" (sharedMesh: a mesh asset path, convex), "CharacterController" (height, radius,
// center, stepOffset, slopeLimit, skinWidth), each with isTrigger and enabled; "Rigidbody"
// (mass, useGravity, isKinematic, drag, angularDrag, freezeRotation).
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
