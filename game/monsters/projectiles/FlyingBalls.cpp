/*
 * Steps two kinds of ball through a timed flight. Fire stores the flight's numbers and rotation,
 * Update adds the frame's time and moves the ball, and a timeout, a lost shooter or a touch of the
 * player leads to ReturnToPool. Update and OnTriggerEnter do nothing unless isFly is set.
 */
#include "game/monsters/projectiles/FlyingBalls.h"

#include "framework/actor/EffectPlay.h"
#include "framework/time/TimeHelper.h"
#include "game/player/Player.h"

namespace Game {

void AnubisiAttackBall::Fire(Monster* shooter, float kuozhanSpeed, engine::Vector3 origin, engine::Quaternion rotation,
                             Module::Damage dmg, int32_t type, float exit) {
    Begin(shooter, dmg, type);
    kuozhangSpeed = kuozhanSpeed;
    orign = origin;
    exitTime = exit;
    transform()->SetRotation(rotation);
    PlayFlightAudio(audio.Get());
}

void AnubisiAttackBall::ReturnToPool() {
    MonsterProjectile::ReturnToPool();
    // The object is reused, so time left over here would shorten its next flight.
    flyTime = 0;
}

void AnubisiAttackBall::Update() {
    if (!isFly) return;
    const float dt = Module::TimeHelper::deltaTime();
    flyTime += dt;
    const Player* player = Player::player();
    // The frame's time is already added, so the frame that reaches exitTime ends the flight
    // without a move.
    if (flyTime < exitTime && ShooterAlive() && player && player->IsAlive()) {
        engine::Transform* t = transform();
        t->SetPosition(t->position() + t->forward() * kuozhangSpeed * dt);
    } else {
        ReturnToPool();
    }
}

void AnubisiAttackBall::OnTriggerEnter(engine::Collider* other) {
    if (!isFly || !OnPlayerLayer(other)) return;
    HurtPlayer(1);
    ReturnToPool();
}

void GnollsRotateBall::Fire(Monster* shooter, float rotate, float kuozhanSpeed, engine::Vector3 origin, engine::Quaternion rotation,
                            Module::Damage dmg, float exit, int32_t type) {
    // Drops the trail of the previous flight before the new one begins.
    if (lineRender) lineRender->Clear();
    Begin(shooter, dmg, type);
    rotateSpeed = rotate;
    kuozhangSpeed = kuozhanSpeed;
    orign = origin;
    exitTime = exit;
    transform()->SetRotation(rotation);
    PlayFlightAudio(audio.Get());
}

void GnollsRotateBall::ReturnToPool() {
    MonsterProjectile::ReturnToPool();
    flyTime = 0;
}

void GnollsRotateBall::Update() {
    if (!isFly) return;
    const float dt = Module::TimeHelper::deltaTime();
    flyTime += dt;
    if (flyTime < exitTime && ShooterActive()) {
        engine::Transform* t = transform();
        const float d = engine::Vector3::Distance(orign, t->position());
        // Forward points at the origin, so minus forward leads outward. The sideways speed grows
        // with the distance, which keeps the turning rate steady: with rotateSpeed 1.5 it is 3
        // units a second at distance 2 and 6 at distance 4.
        t->SetPosition(t->position() + (t->right() * rotateSpeed * d - t->forward() * kuozhangSpeed) * dt);
        // Turning after the move gives the next frame its directions from the new position.
        if ((orign - t->position()).magnitude() > OriginTolerance) t->LookAt(orign);
    } else {
        ReturnToPool();
    }
}

void GnollsRotateBall::OnTriggerEnter(engine::Collider* other) {
    if (!isFly || !OnPlayerLayer(other)) return;
    HurtPlayer(0);
    engine::Transform* t = transform();
    // Played only on contact and before the return, while the ball is still at the point of
    // impact.
    Module::EffectPlay::Play("Faqiu_ziExp", t->position(), t->eulerAngles());
    ReturnToPool();
}

}  // namespace Game
