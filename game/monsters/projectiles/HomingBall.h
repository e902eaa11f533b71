#pragma once
// The homing balls: the Anubis's following ball and the gnolls' spell ball. Each frame while it
// flies and a player exists a ball moves towards the player's position plus its offset. Both are
// hurtable: the player's hit bursts a gnoll ball and leaves the Anubis's ball alone. Returning to
// the pool is a burst: "fireEgg-Boom" and the kind's effect at the ball.
#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/TrailRenderer.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/projectiles/MonsterProjectile.h"

namespace Game {

class HomingBall : public MonsterProjectile, public IHurtObject {
public:
    float speed = 30;
    engine::Vector3 offset;
    engine::Ref<Module::Audio> audio;
    Hurtmaterial _hurtMaterial = Hurtmaterial::Stone;

    // Homes on the player's position plus (target − the player's position now).
    void Fire(Monster* shooter, float ballSpeed, engine::Vector3 target, Module::Damage dmg, int32_t type);

    // Shown at every hand-out.
    void OnGetObjectFromPool() override;
    // The burst, then back to the pool.
    void ReturnToPool() override;

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    Hurtmaterial hurtMaterial() const override { return _hurtMaterial; }

    void Update() override;

protected:
    // The flight ends this frame.
    virtual bool FlightOver() const = 0;
    virtual std::string_view burstEffect() const = 0;
    virtual void OnFire() {}
    virtual void OnBurst() {}
};

class AnubisFollowBall : public HomingBall {
public:
    static constexpr float MaxFlyTime = 10;

    // Ignores the hit; hands the damage back.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage dmg) override;
    // The player's layer only: hurts (canExc 1) and bursts.
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    bool FlightOver() const override;
    std::string_view burstEffect() const override { return "Faqiu_huangExp"; }
};

class GnollBall : public HomingBall {
public:
    engine::Ref<engine::TrailRenderer> lineRender;

    // Bursts without hurting anyone; hands the damage back.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage dmg) override;
    // Doors, ground, walls, the player and the default layer burst it; the player is hurt first.
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    bool FlightOver() const override;
    std::string_view burstEffect() const override { return "Faqiu_huangExp01"; }
    void OnFire() override;
    void OnBurst() override;
};

}  // namespace Game
