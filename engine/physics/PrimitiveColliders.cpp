// The shapes of BoxCollider, SphereCollider, CapsuleCollider and MeshCollider in world space.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Any axis other than 0 or 1 reads z.
float AxisOf(Vector3 v, int32_t axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The world box of a box with these half extents in the rotated frame.
Bounds RotatedBox(Vector3 center, Quaternion rotation, Vector3 half) {
    // Each half edge is turned into the world frame, and the sum of their absolute parts is the
    // furthest reach on each world axis. Half extents (2, 1, 1) turned 90 degrees about Z give (0,
    // 2, 0), (1, 0, 0) and (0, 0, 1), so extents of (1, 2, 1).
    const Vector3 ax = Abs(rotation * Vector3(half.x, 0, 0));
    const Vector3 ay = Abs(rotation * Vector3(0, half.y, 0));
    const Vector3 az = Abs(rotation * Vector3(0, 0, half.z));
    Bounds b;
    b.center = center;
    b.extents = ax + ay + az;
    return b;
}

}  // namespace

// The field is stored before ShapeChanged in all these setters, so a geometry() call made from
// there on sees the new value.
void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g = Frame(ColliderShape::Box, center_);
    // Abs keeps the extents positive under a mirroring scale: size (2, 1, 1) with scale (-3, 1, 1)
    // gives (3, 0.5, 0.5).
    g.halfExtents = Abs(Vector3::Scale(size_, transform()->lossyScale())) * 0.5f;
    g.bounds = RotatedBox(g.position, g.rotation, g.halfExtents);
    return g;
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g = Frame(ColliderShape::Sphere, center_);
    const Vector3 s = Abs(transform()->lossyScale());
    // Uneven scale still gives a sphere: radius 0.5 under scale (1, 4, 2) becomes 2.
    g.radius = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    g.bounds.center = g.position;
    g.bounds.extents = Vector3(g.radius, g.radius, g.radius);
    return g;
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int32_t axis) {
    // A refused axis leaves the old direction in place and doesn't signal a shape change.
    if (axis < 0 || axis > 2) {
        Log::Error("A capsule's direction is 0 (X), 1 (Y) or 2 (Z): " + std::to_string(axis));
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

// Needs g.position and g.rotation filled in beforehand, as geometry() does through Frame; it adds
// the axis, radius, height and bounds.
void CapsuleCollider::Fill(ColliderGeometry& g, float radius, float height, int32_t axis, Vector3 scale) {
    const Vector3 s = Abs(scale);
    // The radius follows the larger of the two scales across the axis, so the cross section stays
    // round.
    const float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    g.axis = axis;
    g.radius = std::fabs(radius) * across;
    // The height counts both round ends, so it can't be less than two radii. Radius 0.5 and height
    // 2 along Y under scale (3, 1, 1) give radius 1.5 and height 3, which is a plain sphere.
    g.height = std::max(std::fabs(height) * AxisOf(s, axis), 2.0f * g.radius);
    // The centre of one end sphere, in the capsule's own frame: height 4 and radius 1 put it 1
    // along the axis. The other end mirrors it, so Abs of the rotated point plus the radius bounds
    // both.
    Vector3 local;
    (axis == 0 ? local.x : (axis == 1 ? local.y : local.z)) = g.height * 0.5f - g.radius;
    const Vector3 half = Abs(g.rotation * local);
    g.bounds.center = g.position;
    g.bounds.extents = half + Vector3(g.radius, g.radius, g.radius);
}

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g = Frame(ColliderShape::Capsule, center_);
    Fill(g, radius_, height_, direction_, transform()->lossyScale());
    return g;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

// Bounds without the triangle list: eight corners of the mesh's own box are transformed instead of
// every vertex. On a rotated mesh the result can be looser than the bounds geometry() computes.
ColliderGeometry MeshCollider::ShapeFrame() const {
    ColliderGeometry g = Frame(ColliderShape::Mesh, Vector3::zero());
    g.convex = convex_;
    g.bounds.center = g.position;
    if (!mesh_ || mesh_->vertices().empty()) return g;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Vector3 lo = mesh_->bounds().min(), hi = mesh_->bounds().max();
    // Seeded with a real corner, because growing a default box could pull in a point that isn't
    // part of the mesh.
    g.bounds = Bounds(toWorld.MultiplyPoint3x4(lo), Vector3::zero());
    // The bits of the number pick low or high for x, y and z: corner 5 is (hi.x, lo.y, hi.z).
    // Corner 0 is the seed above.
    for (int corner = 1; corner < 8; ++corner)
        g.bounds.Encapsulate(toWorld.MultiplyPoint3x4({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return g;
}

ColliderGeometry MeshCollider::geometry() const {
    ColliderGeometry g = Frame(ColliderShape::Mesh, Vector3::zero());
    g.convex = convex_;
    g.bounds.center = g.position;
    if (!mesh_) return g;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const std::vector<Vector3>& v = mesh_->vertices();
    const std::vector<int32_t>& t = mesh_->triangles();
    g.triangles.reserve(t.size());
    // Stores one world point per index, so a vertex used by several triangles is repeated. Every
    // index must be a valid position in the vertices.
    for (int32_t i : t) g.triangles.push_back(toWorld.MultiplyPoint3x4(v[static_cast<size_t>(i)]));
    if (!g.triangles.empty()) {
        g.bounds = Bounds(g.triangles.front(), Vector3::zero());
        for (const Vector3& p : g.triangles) g.bounds.Encapsulate(p);
    } else if (!v.empty()) {
        // Vertices without triangles still give bounds, though the triangle list stays empty.
        g.bounds = Bounds(toWorld.MultiplyPoint3x4(v.front()), Vector3::zero());
        for (const Vector3& p : v) g.bounds.Encapsulate(toWorld.MultiplyPoint3x4(p));
    }
    return g;
}

}  // namespace engine
