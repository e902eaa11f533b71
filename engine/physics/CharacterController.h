#pragma once
// CharacterController: an upright capsule that moves only when told, by collide-and-slide on
// capsule casts against the solid colliders whose layers meet its object's. The capsule is a
// collider of its own (rays hit it, triggers see it, bodies bounce off it) on its object's
// layer. Every move starts from the transform, so a pose set directly is a teleport.
//
// Move(motion), at once: up by the step offset (when moving sideways) and the upward part,
// then sideways, sliding along what it meets, then down by the step offset and the downward
// part. Ground reached by stepping that is steeper than the slope limit, or higher than the
// step offset above the ground the move began on, is undone and met as a wall: stairs up to
// the step offset are climbed, higher ledges block. isGrounded and collisionFlags hold the result at
// once.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// What a move touched: its sides, something above, something below (bit flags).
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool Has(CollisionFlags flags, CollisionFlags bit) { return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(bit)) != 0; }

class CharacterController final : public Collider {
public:
    // End to end, caps included (at least 2 * radius).
    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // The capsule's centre from the object's position (the object's rotation and scale are not
    // used: the capsule stays upright).
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    // The tallest ledge climbed without jumping.
    float stepOffset = 0.3f;
    // The steepest ground walked on, degrees.
    float slopeLimit = 45;
    // The gap kept between the capsule and what it meets.
    float skinWidth = 0.08f;

    // Moves by `motion` at once and tells what the move touched.
    CollisionFlags Move(Vector3 motion);
    // Moves horizontally at `speed` (its y ignored) for Time::deltaTime, falling under gravity
    // while in the air; true when grounded after the move.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return Has(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last move's displacement over the time it took (zero when the time was 0).
    Vector3 velocity() const { return velocity_; }

    ColliderGeometry geometry() const override;

private:
    struct Pass {
        Vector3 position;
        CollisionFlags flags = CollisionFlags::None;
        bool grounded = false;
        Vector3 groundNormal, groundPoint;
    };
    // Moves the capsule centre by `motion` up to what it meets (keeping skinWidth from it).
    bool Cast(Vector3& position, Vector3 motion, Vector3& normal, Vector3* point = nullptr) const;
    Pass Attempt(Vector3 start, Vector3 motion, float step) const;
    Vector3 SurfaceNormal(const Pass& pass) const;

    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    Vector3 center_;
    float height_ = 2;
    float radius_ = 0.5f;
    float fallSpeed_ = 0;
};

}  // namespace engine
