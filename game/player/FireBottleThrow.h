#pragma once
// A pooled thrown fire bottle: a scripted flight per physics step (straight, then falling), a
// burst where it hits that settles on the ground, then a fire of damageRange that burns every
// monster, the player and the merchant inside it each frame for damageTime seconds.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "framework/actor/Damage.h"
#include "game/player/PooledBehaviour.h"
#include "framework/core/Delegate.h"

namespace Game {

class WeaponFireBottle;

class FireBottleThrow : public PooledBehaviour {
public:
    static constexpr const char* FireTag = "FireBottleFire";

    engine::Ref<engine::SceneObject> model;   // the bottle, hidden at the burst
    engine::Ref<engine::SceneObject> effect;  // the fire, shown at the burst
    float Power = 10;                // flight speed
    float Gravity = -10;             // fall acceleration
    float ddd = 10;                  // straight stretch before the fall
    engine::Vector3 MoveSpeed;       // straight velocity
    engine::Vector3 GritySpeed;      // falling velocity (y only)
    float dTime = 0;                 // seconds falling
    bool isThrow = false;            // flying
    engine::Vector3 firePos;         // where the throw started
    bool useGravity = false;         // falling
    float _time = 0;                 // seconds of flight
    engine::Vector3 lastPos;         // position at the previous step
    bool isFire = false;             // burning
    float damageRange = 1;           // fire radius
    float damageTime = 5;            // burn time
    float damageCD = 0.5f;           // tick interval handed to burning monsters
    float fireTime = 0;              // seconds burnt
    int32_t damageCount = 0;         // reset with the bottle
    Module::Damage damage;           // handed to everything in the fire
    engine::Ref<WeaponFireBottle> _weapon;  // the thrower
    float maxLifeTime = 20;          // longest life
    float liftTime = 0;              // seconds alive

    // The throw's set-up without the flight: owner, burn time, tick, radius, damage.
    void Prepare(engine::Transform* start, WeaponFireBottle* weapon);
    // Set-up and flight from start towards target.
    void Throw(engine::Transform* start, engine::Vector3 target, WeaponFireBottle* weapon);
    // The burst at hit with that radius.
    void Bomb(const engine::RaycastHit& hit, float range);
    // Burns what is inside the fire.
    void FireDamageChech();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // Clears the flight and fire, back to the pool, then stops this bottle's fire sound.
    void ReturnToPool() override;

private:
    Module::Subscription deathListener;
};

}  // namespace Game
