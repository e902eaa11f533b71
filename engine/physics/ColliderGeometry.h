#pragma once
// A collider's shape in world space, as the physics scene and the navmesh bake read it.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

enum class ColliderShape : uint8_t { Box, Sphere, Capsule, Mesh };

struct ColliderGeometry {
    const Collider* collider = nullptr;
    ColliderShape shape = ColliderShape::Box;
    // The shape's own frame in the world: its centre and the object's rotation, no scale (the
    // object's lossy scale is already in the sizes below).
    Vector3 position;
    Quaternion rotation;
    // Box: half its size along the frame's axes.
    Vector3 halfExtents;
    // Sphere and capsule.
    float radius = 0;
    // Capsule: end to end, caps included (at least 2 * radius), along `axis` (0 X, 1 Y, 2 Z).
    float height = 0;
    int32_t axis = 1;
    // Mesh: world-space corners, three per triangle (object scale applied).
    std::vector<Vector3> triangles;
    // Mesh: the convex hull of the vertices stands for the mesh in contacts.
    bool convex = false;
    // The world-space box around the shape.
    Bounds bounds;

    // The frame as a matrix (rotation and translation only).
    Matrix4x4 pose() const { return Matrix4x4::TRS(position, rotation, Vector3::one()); }
};

}  // namespace engine
