#pragma once
// MeshCollider: the triangles of a Mesh in the object's frame (scale included). Rays hit only
// front faces: those whose normal Cross(b - a, c - a) faces the ray (clockwise seen from the
// front, in this left-handed frame). `convex` makes the hull of the vertices the shape that
// bodies and the character mover meet.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Mesh.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    ColliderGeometry geometry() const override;
    ColliderGeometry ShapeFrame() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
