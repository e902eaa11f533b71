/*
 * Carries a shot along a straight line and finds its target by ray one physics step before the hit
 * is settled. Fire stores the flight; FixedUpdate then either settles the target left in
 * hurtObject by the previous step, or casts a ray and moves. CorpseArrow adds its trail reset and
 * hit sound through the two hooks.
 */
#include "game/monsters/projectiles/LineShot.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioPlay.h"
#include "framework/time/TimeHelper.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/KindEvents.h"
#include "game/player/Player.h"

namespace Game {

void LineShot::Fire(float arrowSpeed, float time, Module::Damage dmg, Monster* shooter, engine::Vector3 point, int32_t type) {
    Begin(shooter, dmg, type);
    speed = arrowSpeed;
    playerPoint = point;
    hideArrow = time;
    // Not normalised: its length is the distance to the aim point, so the movement step has to
    // call normalized() before applying speed.
    dir = point - transform()->position();
    // Without this a reused instance could strike its previous target on the first step.
    hurtObject = {};
    OnFire();
}

IHurtObject* LineShot::hurt() const { return hurtObject ? hurtObject->GetComponent<IHurtObject>() : nullptr; }

void LineShot::FixedUpdate() {
    if (!isFly) return;
    engine::Transform* t = transform();
    if (dir.sqrMagnitude() > 0) t->SetRotation(engine::Quaternion::LookRotation(dir));
    const float step = Module::TimeHelper::fixedDeltaTime();
    flyTime += step;
    // Expiry is tested before the hit, so a target found just before the time runs out is left
    // unhurt.
    if (flyTime >= hideArrow) {
        ReturnToPool();
        return;
    }
    if (hurtObject) {
        if (IHurtObject* found = hurt(); found && found == static_cast<IHurtObject*>(Player::player())) {
            HurtPlayer(1);
            OnHitPlayer();
        } else {
            KindEvents::onProjectileHit().Invoke(*this, hurtObject->name());
        }
        isFly = false;
        flyTime = 0;
        ReturnToPool();
        return;
    }
    engine::RaycastHit hit;
    // With a step of 0.02 s, speed 30 and length 0.5, the ray reaches 0.02 * 30 + 0.5 = 1.1 ahead
    // while the shot moves 0.6.
    if (engine::Physics::Raycast(t->position(), dir, hit, step * speed + length, static_cast<uint32_t>(MaskLayer::MonsteShot())) &&
        hit.collider && hit.collider->gameObject()->GetComponent<IHurtObject>())
        hurtObject = engine::Ref<engine::SceneObject>(hit.collider->gameObject());
    t->SetPosition(t->position() + dir.normalized() * speed * step);
}

void CorpseArrow::OnFire() {
    if (trail) trail->Clear();
}

void CorpseArrow::OnHitPlayer() { Module::AudioPlay::PlayOneShot("hurt_gong"); }

}  // namespace Game
