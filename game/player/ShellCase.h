#pragma once
// A pooled pistol shell case: one push when thrown, then a driven spin each physics step until
// its first contact; it returns to its pool after returnTime seconds of game time.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PooledBehaviour.h"

namespace Game {

class ShellCase : public PooledBehaviour, public engine::ICollisionHandler {
public:
    engine::Ref<engine::Rigidbody> rb;  // its body
    float returnTime = 4;               // life, game seconds
    float _time = 0;                    // seconds since thrown
    bool isThrow = false;               // the spin is driven
    engine::Vector3 pos;                // where the last throw started
    engine::Vector3 force;              // the last throw's push
    float rotateForce = 10;             // spin torque, drawn anew per throw

    // Pushes the case once and starts its spin.
    void ThrowShellCase(engine::Vector3 throwForce, engine::Vector3 position);

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Stops, clears the clock and the velocity, back to its pool.
    void ReturnToPool() override;
};

}  // namespace Game
