#pragma once
// The bow corpse's arrow and the pharaoh's blade wave: straight flights on the physics step.
// Each step the shot faces its direction and counts its lifetime; a hurtable object found ahead
// by the previous step's look-ahead ray ends the flight (only the player is hurt, with canExc);
// otherwise a ray of one step's travel plus `length` on the monster-shot layers looks for the next
// one, and the shot moves on.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/TrailRenderer.h"
#include "game/monsters/projectiles/MonsterProjectile.h"

namespace Game {

class IHurtObject;

class LineShot : public MonsterProjectile {
public:
    float speed = 30;
    engine::Vector3 playerPoint;
    engine::Vector3 dir;
    // Lifetime in seconds.
    float hideArrow = 5;
    // Look-ahead beyond one step's travel.
    float length = 0.5f;

    // Aims from here at `point` and flies `time` seconds at `arrowSpeed`.
    void Fire(float arrowSpeed, float time, Module::Damage dmg, Monster* shooter, engine::Vector3 point, int32_t type);
    // The hurtable object the look-ahead found, while it exists.
    IHurtObject* hurt() const;

    void FixedUpdate() override;

protected:
    // The shot reached a hurtable object that is the player (after the hurt).
    virtual void OnHitPlayer() {}
    // Extra clearing at Fire.
    virtual void OnFire() {}

private:
    engine::Ref<engine::SceneObject> hurtObject;
};

class CorpseArrow : public LineShot {
public:
    engine::Ref<engine::TrailRenderer> trail;

protected:
    void OnHitPlayer() override;
    void OnFire() override;
};

class Wave : public LineShot {};

}  // namespace Game
