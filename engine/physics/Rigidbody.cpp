/*
 * Connects a body component to the physics scene of its world. Enabling adds it there and
 * disabling removes it, and a non-null proxy_ means a live Bullet body exists. Settings are kept
 * in fields and pushed to that body through Apply, while velocities, forces and torques act on it
 * directly. Without a live body, velocities are read from and written to the fields instead.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsSceneState.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { world().physics().Add(this); }

void Rigidbody::OnDisable() { world().physics().Remove(this); }

// Does nothing while the body is out of the scene; the setters have then changed only their field.
void Rigidbody::Apply() {
    if (proxy_) world().physics().Refresh(this);
}

void Rigidbody::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN is refused too. AddForce divides by mass_, so it must
    // never become 0.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error("A body's mass is a positive number: " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    Apply();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Apply();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    Apply();
}

void Rigidbody::SetDrag(float drag) {
    // Negative drag becomes 0, and so does NaN, because std::max keeps its first argument when the
    // comparison is false.
    drag_ = std::max(0.0f, drag);
    Apply();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    Apply();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    Apply();
}

// The live body is asked because simulation steps change its velocity without this class writing
// velocity_.
Vector3 Rigidbody::velocity() const { return proxy_ ? FromBt(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    if (proxy_) {
        proxy_->body->setLinearVelocity(ToBt(v));
        // Bullet doesn't move a sleeping body, so it has to be woken for the new velocity to show.
        proxy_->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const { return proxy_ ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (proxy_) {
        proxy_->body->setAngularVelocity(ToBt(w));
        proxy_->body->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    if (!proxy_) {
        // Out of the scene only the instant modes leave a trace: the velocity it will start with.
        if (mode == ForceMode::Impulse) velocity_ += force * (1 / mass_);
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    btRigidBody& body = *proxy_->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on
            // mass 2 is a force of 6, and 6 / 2 is 3 again.
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + f);
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    // Unlike AddForce, this keeps nothing for a body out of the scene, whatever the mode.
    if (isKinematic_ || freezeRotation_ || !proxy_) return;
    btRigidBody& body = *proxy_->body;
    const btVector3 t = ToBt(torque);
    const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The rotational form of the same cancellation: the torque is multiplied by the
            // inertia, which Bullet's inverse inertia then undoes. A zero determinant has no
            // inverse, so such a body gets no torque in this mode.
            if (inverseInertia.determinant() != 0) body.applyTorque(inverseInertia.inverse() * t);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t);
            break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(transform()->rotation() * torque, mode); }

// Strength is measured from center, direction from a point upwardsModifier below it. With force
// 100, radius 10, center at the origin and the body at (4, 0, 0), the falloff is 0.6. A modifier
// of 3 makes the direction (0.8, 0.6, 0), so the push is (48, 36, 0).
void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 at = proxy_ ? FromBt(proxy_->body->getCenterOfMassPosition()) : transform()->position();
    const Vector3 from = center - Vector3(0, upwardsModifier, 0);
    const Vector3 away = at - from;
    const float distance = away.magnitude();
    if (radius > 0 && Vector3::Distance(at, center) > radius) return;
    const float falloff = radius > 0 ? std::max(0.0f, 1 - Vector3::Distance(at, center) / radius) : 1.0f;
    // A body at the very point the push comes from has no direction away from it, so it goes
    // straight up rather than dividing by almost zero.
    const Vector3 direction = distance > 1e-6f ? away * (1 / distance) : Vector3::up();
    AddForce(direction * (force * falloff), mode);
}

}  // namespace engine
