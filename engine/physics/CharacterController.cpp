#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

constexpr int kSlides = 4;
constexpr float kTiny = 1e-6f;

Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

ColliderGeometry CharacterController::geometry() const {
    ColliderGeometry g;
    g.collider = this;
    g.shape = ColliderShape::Capsule;
    g.position = transform()->position() + center_;
    CapsuleCollider::Fill(g, radius_, height_, 1, Vector3::one());
    return g;
}

bool CharacterController::Cast(Vector3& position, Vector3 motion, Vector3& normal, Vector3* point) const {
    const float length = motion.magnitude();
    if (length < kTiny) return false;
    const Vector3 direction = motion * (1 / length);
    const float reach = length + skinWidth;
    SweepHit hit;
    const float r = std::fabs(radius_), h = std::max(std::fabs(height_), 2 * r);
    if (!world().physics().SweepCapsule(r, h, position, position + direction * reach, gameObject()->layer(), this, hit)) {
        position += motion;
        return false;
    }
    // Keep skinWidth from the surface across its normal, not along the motion.
    const float facing = std::max(0.05f, -Vector3::Dot(direction, hit.normal));
    const float travel = std::clamp(hit.fraction * reach - skinWidth / facing, 0.0f, length);
    position += direction * travel;
    normal = hit.normal;
    if (point) *point = hit.point;
    return true;
}

Vector3 CharacterController::SurfaceNormal(const Pass& pass) const {
    // The rounded bottom meets an edge with a slanted normal: the surface's own normal is what a
    // short ray just beside the contact finds (the flatter of the two sides).
    if (Vector3::Angle(pass.groundNormal, Vector3::up()) <= slopeLimit) return pass.groundNormal;
    const Vector3 across = Horizontal(pass.position - pass.groundPoint).normalized();
    const uint32_t mask = CollisionMatrix::MaskOf(gameObject()->layer());
    Vector3 best = pass.groundNormal;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 origin = pass.groundPoint + across * (0.02f * side) + Vector3(0, 0.05f, 0);
        RaycastHit hit;
        if (world().physics().Raycast(origin, Vector3::down(), 0.1f, mask, QueryTriggerInteraction::Ignore, hit) && hit.normal.y > best.y)
            best = hit.normal;
    }
    return best;
}

CharacterController::Pass CharacterController::Attempt(Vector3 start, Vector3 motion, float step) const {
    Pass pass;
    Vector3 at = start;
    Vector3 normal;
    // Up: the rising part of the motion and the step.
    const float rising = std::max(0.0f, motion.y);
    if (rising + step > 0) {
        const float before = at.y;
        if (Cast(at, Vector3(0, rising + step, 0), normal) && at.y - before < rising) pass.flags = pass.flags | CollisionFlags::Above;
    }
    const float risen = at.y - start.y;
    // Sideways: slide along what is met, as along walls.
    const Vector3 wanted = Horizontal(motion);
    Vector3 left = wanted;
    for (int i = 0; i < kSlides && left.sqrMagnitude() > kTiny * kTiny; ++i) {
        const Vector3 before = at;
        if (!Cast(at, left, normal)) break;
        pass.flags = pass.flags | CollisionFlags::Sides;
        const Vector3 done = at - before;
        const float length = left.magnitude();
        left = left * std::max(0.0f, 1 - done.magnitude() / length);
        const Vector3 wall = Horizontal(normal).normalized();
        if (wall == Vector3::zero()) break;
        left = left - wall * Vector3::Dot(left, wall);
        if (Vector3::Dot(left, wanted) <= 0) break;
    }
    // Down: back by the step, and the falling part of the motion.
    const float sinking = std::max(0.0f, risen - motion.y);
    Vector3 point;
    if (sinking > 0 && Cast(at, Vector3(0, -sinking, 0), normal, &point)) {
        pass.flags = pass.flags | CollisionFlags::Below;
        pass.grounded = true;
        pass.groundNormal = normal;
        pass.groundPoint = point;
    }
    pass.position = at;
    return pass;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform* t = transform();
    const Vector3 start = t->position() + center_;
    const bool sideways = Horizontal(motion).sqrMagnitude() > kTiny * kTiny;
    const float step = sideways ? std::max(0.0f, stepOffset) : 0.0f;
    Pass pass = Attempt(start, motion, step);
    if (step > 0 && pass.grounded) {
        // Stepped onto ground too steep to stand on, or onto a ledge higher than the step
        // (the rounded bottom can perch on its edge): move again without the step, meeting it
        // as a wall.
        const float floor = start.y - std::max(std::fabs(height_), 2 * std::fabs(radius_)) * 0.5f - skinWidth;
        const bool steep = Vector3::Angle(SurfaceNormal(pass), Vector3::up()) > slopeLimit + 0.01f;
        const bool tooHigh = pass.groundPoint.y - floor > step + 1e-3f;
        if (steep || tooHigh) {
            pass = Attempt(start, motion, 0);
        } else if (Has(pass.flags, CollisionFlags::Sides)) {
            // Raised by the step it met something (a beam): the plain move may get farther.
            const Pass plain = Attempt(start, motion, 0);
            const Vector3 wanted = Horizontal(motion);
            if (Vector3::Dot(plain.position - start, wanted) > Vector3::Dot(pass.position - start, wanted) + 1e-5f) pass = plain;
        }
    }
    t->SetPosition(pass.position - center_);
    flags_ = pass.flags;
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (pass.position - start) * (1 / dt) : Vector3::zero();
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float dt = Time::deltaTime();
    if (isGrounded()) fallSpeed_ = 0;
    fallSpeed_ += Physics::gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded()) fallSpeed_ = 0;
    return isGrounded();
}

}  // namespace engine
