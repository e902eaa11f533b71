#pragma once
// The unaimed balls: the Anubis's volley ball flies straight along its forward; the boss gnoll's
// spiral ball circles its origin while moving away from it. Both fly each frame for their exit
// time while the shooter lives (the spiral ball also while it is not paralysed) and go back to
// the pool quietly at the end; touching the player hurts it and ends the flight.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/TrailRenderer.h"
#include "game/monsters/projectiles/MonsterProjectile.h"

namespace Game {

class AnubisiAttackBall : public MonsterProjectile {
public:
    float kuozhangSpeed = 30;
    engine::Vector3 orign;
    float exitTime = 10;
    engine::Ref<Module::Audio> audio;

    void Fire(Monster* shooter, float kuozhanSpeed, engine::Vector3 origin, engine::Quaternion rotation, Module::Damage dmg,
              int32_t type, float exit);
    void ReturnToPool() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

class GnollsRotateBall : public MonsterProjectile {
public:
    // Within this of the origin a ball keeps its rotation (no direction to look along).
    static constexpr float OriginTolerance = 1e-5f;

    float rotateSpeed = 0;
    float kuozhangSpeed = 0;
    engine::Vector3 orign;
    float exitTime = 6;
    engine::Ref<engine::TrailRenderer> lineRender;
    engine::Ref<Module::Audio> audio;

    void Fire(Monster* shooter, float rotate, float kuozhanSpeed, engine::Vector3 origin, engine::Quaternion rotation,
              Module::Damage dmg, float exit, int32_t type);
    void ReturnToPool() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Game
