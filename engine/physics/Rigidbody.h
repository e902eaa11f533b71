#pragma once
// Rigidbody: makes its object's collider a body that Bullet moves: gravity, contacts, forces.
// The body's shape is the first enabled solid collider on the same object (none: it moves but
// meets nothing). Each physics step writes its pose back to the transform; a pose set on the
// transform between steps moves the body there (velocities kept). A kinematic body follows its
// transform and pushes others. Added at run time the body starts where the object is; removed
// (destroyed, or the object deactivated) it leaves the object where it was.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct BodyProxy;
}

// How AddForce and AddTorque apply: Force (continuous, over the next step, by mass),
// Acceleration (continuous, regardless of mass), Impulse (at once, by mass), VelocityChange
// (at once, regardless of mass).
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Positive; other values are logged and ignored.
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Linear damping per second (0: none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // No rotation from contacts or torques.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // World space, metres (radians) per second.
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A torque given in the object's own frame.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `center`, `force` at the centre falling linearly to 0 at `radius` (a
    // radius of 0 pushes at full force at any distance); `upwardsModifier` lifts the point the
    // push comes from by that much.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Whether Bullet holds the body now (its object active and the component alive).
    bool inScene() const { return proxy_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    void Apply();  // settings into the live body

    detail::BodyProxy* proxy_ = nullptr;
    Vector3 velocity_, angularVelocity_;  // held while out of the scene
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
};

}  // namespace engine
