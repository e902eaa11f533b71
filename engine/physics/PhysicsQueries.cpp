// Ray and capsule queries of the physics scene. Rays take their candidates from the query trees
// of the layers in their mask and test each shape exactly in its own frame: a box, sphere or
// capsule that contains the ray's origin (surface included) is not reported, and meshes are hit
// only on their front faces. Each shape is tested along the whole ray, so what a ray reports does
// not depend on the order the trees hand out their candidates.
#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsSceneState.h"

namespace engine {

using detail::ColliderProxy;
using detail::FromBt;
using detail::ToBt;

namespace {

// Rays longer than this are cut to it (the trees' walk needs an end point).
constexpr float kFarthest = 1e5f;

// Anything other than 0 or 1 reads z, so callers keep the axis within 0 to 2.
float Axis(Vector3 v, int32_t a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }

// The ray in a shape's frame: a hit at distance t along the unit direction.
struct LocalRay {
    // The direction must have unit length. Turning a ray into a shape's frame keeps lengths, so a
    // t found here is also the distance in the world.
    Vector3 origin, direction;
};

// Slab test: the ray is inside the box where its intervals on all three axes overlap. With half
// (1, 1, 1), origin (-3, 0, 0) and direction (1, 0, 0), x gives the interval 2 to 4, y and z do
// not limit it, and the hit is t = 2 with normal (-1, 0, 0).
bool RayBox(const LocalRay& r, Vector3 half, float maxT, float& t, Vector3& normal) {
    const Vector3 o = r.origin;
    if (std::fabs(o.x) <= half.x && std::fabs(o.y) <= half.y && std::fabs(o.z) <= half.z) return false;  // inside
    float enter = -std::numeric_limits<float>::infinity(), leave = maxT;
    int32_t axis = -1;
    float sign = 0;
    for (int32_t a = 0; a < 3; ++a) {
        const float oa = Axis(o, a), da = Axis(r.direction, a), h = Axis(half, a);
        // A ray parallel to this slab would divide by almost zero. It misses if it runs outside
        // the slab; otherwise this axis sets no limit.
        if (std::fabs(da) < 1e-12f) {
            if (oa < -h || oa > h) return false;
            continue;
        }
        float t0 = (-h - oa) / da, t1 = (h - oa) / da;
        float s = -1;
        // Swapped ends mean the ray runs towards the negative side and enters through the positive
        // face, so the normal's sign turns to +1.
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        // The last slab to be entered gives the hit face. Strictly greater, so a ray into an edge
        // or corner keeps the lowest axis.
        if (t0 > enter) {
            enter = t0;
            axis = a;
            sign = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A negative entry means the box lies behind the origin.
    if (axis < 0 || enter < 0 || enter > maxT) return false;
    t = enter;
    normal = Vector3::zero();
    (axis == 0 ? normal.x : (axis == 1 ? normal.y : normal.z)) = sign;
    return true;
}

// The nearest t >= 0 at which the ray meets a sphere it starts outside of.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t) {
    // With a unit direction the hit solves t * t + 2 * b * t + c = 0, and the smaller root is the
    // near side. For m = (0, 0, -5), direction (0, 0, 1) and radius 1: b = -5, c = 24, disc = 1,
    // so t = 4.
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    // The origin is outside and the ray heads away from the centre, so both roots would be
    // negative.
    if (c > 0 && b > 0) return false;
    const float disc = b * b - c;
    if (disc < 0) return false;
    // Rounding can put the root just below zero when the origin is almost on the surface.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RayCapsule(const LocalRay& r, float radius, float height, int32_t axis, float maxT, float& t, Vector3& normal) {
    // h is half the length of the inner segment: radius 0.5 and height 2 give 0.5. A height below
    // two radii gives 0, and the capsule becomes a sphere.
    const float h = std::max(0.0f, height * 0.5f - radius);
    Vector3 a;
    (axis == 0 ? a.x : (axis == 1 ? a.y : a.z)) = 1;
    const Vector3 o = r.origin, d = r.direction;
    const float oa = Vector3::Dot(o, a);
    const Vector3 closest = a * std::clamp(oa, -h, h);
    if ((o - closest).sqrMagnitude() <= radius * radius) return false;  // inside
    float best = std::numeric_limits<float>::infinity();
    // The side: the infinite cylinder, where the hit lies between the caps.
    const Vector3 op = o - a * oa, dp = d - a * Vector3::Dot(d, a);
    // The quadratic of the sphere again, with the parts along the axis removed. Since dp is not of
    // unit length, qa stays in the formula; it is near zero for a ray along the axis, which can
    // only enter through a cap.
    const float qa = Vector3::Dot(dp, dp), qb = Vector3::Dot(op, dp), qc = Vector3::Dot(op, op) - radius * radius;
    if (qa > 1e-12f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            const float tc = (-qb - std::sqrt(disc)) / qa;
            // A root beyond the segment's ends lies on the endless cylinder but not on the
            // capsule; the cap spheres below decide there.
            if (tc >= 0 && std::fabs(oa + tc * Vector3::Dot(d, a)) <= h) best = tc;
        }
    }
    // Whole spheres are tested, not half ones. The half inside the capsule does no harm: a ray
    // from outside crosses the capsule's surface before it gets there, and the smallest t wins.
    for (float end : {-h, h}) {
        float ts = 0;
        if (RaySphere(o, d, a * end, radius, ts) && ts < best) best = ts;
    }
    // This also catches a complete miss, where best is still infinite and maxT is finite.
    if (best > maxT) return false;
    t = best;
    const Vector3 p = o + d * t;
    // The normal points from the nearest point of the inner segment to the hit, which serves the
    // side and the caps alike.
    normal = (p - a * std::clamp(Vector3::Dot(p, a), -h, h)).normalized();
    return true;
}

// Bullet's triangle ray test, front faces only, keeping the nearest.
struct FrontFaceRay final : btTriangleRaycastCallback {
    FrontFaceRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    // Bullet takes the returned value as its new limit, so later triangles must be nearer to be
    // reported. Of triangles at equal fractions the first one met stays.
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        if (fraction < m_hitFraction) {
            m_hitFraction = fraction;
            hitNormal = normal;
            hit = true;
        }
        return m_hitFraction;
    }
    btVector3 hitNormal;
    bool hit = false;
};

// The triangles of a convex or concave mesh: the ray in the mesh's unscaled frame, so the
// fractions along it hold in the world too.
bool RayMesh(const ColliderProxy& p, const LocalRay& r, float maxT, float& t, Vector3& normal) {
    if (!p.mesh || !p.mesh->bvh) return false;
    const Vector3 s = p.meshScale;
    // A mesh flattened to zero on an axis has no inverse scale, so rays do not hit it.
    if (s.x == 0 || s.y == 0 || s.z == 0) return false;
    const Vector3 inv(1 / s.x, 1 / s.y, 1 / s.z);
    const Vector3 from = Vector3::Scale(r.origin, inv);
    // Both ends are divided by the scale, and no unit direction is rebuilt from them. A fraction
    // between them therefore means the same in either frame: a hit at 0.5 with maxT = 10 is t = 5.
    const Vector3 to = Vector3::Scale(r.origin + r.direction * maxT, inv);
    FrontFaceRay ray(ToBt(from), ToBt(to));
    p.mesh->bvh->performRaycast(&ray, ToBt(from), ToBt(to));
    if (!ray.hit) return false;
    t = ray.m_hitFraction * maxT;
    // Normals take the inverse scale, not the scale itself, to stay perpendicular to a surface
    // stretched unevenly.
    normal = Vector3::Scale(FromBt(ray.hitNormal), inv).normalized();
    if (s.x * s.y * s.z < 0) normal = normal * -1.0f;
    return true;
}

// The exact test of one collider; false when the ray misses it or starts inside it.
bool RayProxy(const ColliderProxy& p, Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) {
    const ColliderGeometry& g = p.frame;
    // Box, sphere and capsule tests all assume a shape centred at the origin and lined up with the
    // axes, so the ray is moved there and not the shape.
    const LocalRay r{p.inverseRotation * (origin - g.position), p.inverseRotation * direction};
    Vector3 n;
    bool hit = false;
    switch (g.shape) {
        case ColliderShape::Box:
            hit = RayBox(r, g.halfExtents, maxT, t, n);
            break;
        case ColliderShape::Sphere: {
            if (r.origin.sqrMagnitude() <= g.radius * g.radius) return false;  // inside
            hit = RaySphere(r.origin, r.direction, Vector3::zero(), g.radius, t) && t <= maxT;
            if (hit) n = (r.origin + r.direction * t).normalized();
            break;
        }
        case ColliderShape::Capsule:
            hit = RayCapsule(r, g.radius, g.height, g.axis, maxT, t, n);
            break;
        case ColliderShape::Mesh:
            hit = RayMesh(p, r, maxT, t, n);
            break;
    }
    // On a miss t may already have been written, as for a sphere beyond maxT, so callers read the
    // results only after true.
    if (hit) normal = g.rotation * n;
    return hit;
}

// The walk over the query trees: every candidate's exact test, keeping all hits or the nearest
// (ties go to the lower collider id).
struct RayWalk final : btDbvt::ICollide {
    RayWalk(Vector3 o, Vector3 d, float maxT, bool triggers, bool all)
        : origin(o), direction(d), length(maxT), hitTriggers(triggers), keepAll(all), best(maxT) {
        const btVector3 dir = ToBt(d);
        for (int32_t a = 0; a < 3; ++a) {
            // The tree's box test multiplies by the inverse direction; a huge number replaces the
            // division by zero on an axis the ray does not move along.
            inverse[a] = dir[a] == 0 ? BT_LARGE_FLOAT : 1 / dir[a];
            signs[a] = inverse[a] < 0;
        }
    }

    void Walk(detail::SceneState& s, uint32_t layerMask) {
        // Must come before the trees are read: colliders that moved, came or went only mark them
        // stale.
        s.RefreshQueryTrees();
        const btVector3 from = ToBt(origin), to = ToBt(origin + direction * length), none(0, 0, 0);
        for (int32_t layer = 0; layer < LayerMask::kLayers; ++layer) {
            const btDbvt& tree = s.queryTrees[layer];
            // Shift binds tighter than &, so this tests bit `layer` of the mask. A layer without
            // colliders may have no root.
            if ((layerMask >> layer & 1u) == 0 || !tree.m_root) continue;
            // The full length is passed on, not the best hit so far, so each leaf whose box the
            // ray crosses reaches Process.
            tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, none, none, s.rayStack, *this);
        }
    }

    void Process(const btDbvtNode* leaf) override {
        const auto* p = static_cast<const ColliderProxy*>(leaf->data);
        if (p->trigger && !hitTriggers) return;
        float t = 0;
        Vector3 normal;
        if (!RayProxy(*p, origin, direction, length, t, normal)) return;
        // At equal distance the lower id wins in either order of arrival: with ids 4 and 9 both at
        // 2.5, 9 is replaced by 4, and 4 is not replaced by 9. The check for nearest lets a first
        // hit at exactly the full length through.
        if (!keepAll && (t > best || (t == best && nearest && nearest->id < p->id))) return;
        RaycastHit hit;
        hit.point = origin + direction * t;
        hit.normal = normal;
        hit.distance = t;
        hit.collider = p->collider;
        hit.transform = p->collider->transform();
        hit.rigidbody = p->collider->attachedRigidbody();
        if (keepAll) {
            hits.push_back({hit, p->id});
        } else {
            best = t;
            nearest = p;
            closest = hit;
        }
    }

    Vector3 origin, direction;
    float length;
    bool hitTriggers, keepAll;
    btVector3 inverse;
    unsigned int signs[3] = {0, 0, 0};
    float best;
    // Null until something is hit, which is how Raycast tells a hit from a miss.
    const ColliderProxy* nearest = nullptr;
    RaycastHit closest;
    std::vector<std::pair<RaycastHit, ObjectId>> hits;
};

bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
}

}  // namespace

bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) {
    ++queryCount_;
    const Vector3 d = direction.normalized();
    // Written as a negation so that a NaN distance is refused as well. The query has been counted
    // by then.
    if (d == Vector3::zero() || !(maxDistance >= 0)) return false;
    // Poses are brought up to date before the walk, which reads the frames stored in the proxies.
    SyncTransforms();
    const float length = std::min(maxDistance, kFarthest);
    RayWalk walk(origin, d, length, HitsTriggers(triggers), false);
    walk.Walk(*state_, layerMask);
    if (!walk.nearest) return false;
    hit = walk.closest;
    return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    ++queryCount_;
    const Vector3 d = direction.normalized();
    if (d == Vector3::zero() || !(maxDistance >= 0)) return {};
    SyncTransforms();
    const float length = std::min(maxDistance, kFarthest);
    RayWalk walk(origin, d, length, HitsTriggers(triggers), true);
    walk.Walk(*state_, layerMask);
    // The trees hand out leaves in no useful order; the id as second key makes the result
    // repeatable.
    std::sort(walk.hits.begin(), walk.hits.end(), [](const auto& a, const auto& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance : a.second < b.second;
    });
    std::vector<RaycastHit> out;
    out.reserve(walk.hits.size());
    for (const auto& h : walk.hits) out.push_back(h.first);
    return out;
}

namespace {

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, int32_t layer, const Collider* self, btVector3 motion)
        : ClosestConvexResultCallback(from, to), layer_(layer), self_(self), motion_(motion) {}

    // Replaces Bullet's group and mask test with the matrix as it stands now. Objects without a
    // collider, the mover itself and triggers are passed over.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
        return p && p->collider != self_ && !p->trigger && CollisionMatrix::Meets(layer_, p->layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A normal that does not oppose the motion belongs to a surface being left or slid along.
        // Returning the current fraction leaves the search as it was, so a capsule that already
        // touches a wall can move off it.
        if (n.dot(motion_) >= 0) return m_closestHitFraction;  // moving away from it
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int32_t layer_;
    const Collider* self_;
    btVector3 motion_;
};

}  // namespace

bool PhysicsScene::SweepCapsule(float radius, float height, Vector3 from, Vector3 to, int32_t layer, const Collider* self, SweepHit& hit) {
    SyncTransforms();
    const Vector3 motion = to - from;
    // A motion shorter than about 1e-7 has no usable direction and counts as free.
    if (motion.sqrMagnitude() < 1e-14f) return false;
    // Bullet wants the cylinder's length without the caps: height 2 and radius 0.5 give 1. The
    // capsule stands along y, as both transforms use the identity rotation.
    btCapsuleShape capsule(radius, std::max(0.0f, height - 2 * radius));
    const btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
    SweepCallback callback(a.getOrigin(), b.getOrigin(), layer, self, ToBt(motion));
    state_->world.convexSweepTest(&capsule, a, b, callback, 0);
    if (!callback.hasHit()) return false;
    hit.fraction = callback.m_closestHitFraction;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
    const auto* p = static_cast<const ColliderProxy*>(callback.m_hitCollisionObject->getUserPointer());
    hit.collider = p ? p->collider : nullptr;
    return true;
}

}  // namespace engine
