/*
 * Flies balls that keep aiming at the moving player. Fire fixes an offset once, and Update adds it
 * to the player's position in each frame and asks the kind's FlightOver whether to stop. Timeouts,
 * contacts and hits that end a flight all go through ReturnToPool, which plays the burst and then
 * calls OnBurst.
 */
#include "game/monsters/projectiles/HomingBall.h"

#include <array>

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "framework/actor/EffectPlay.h"
#include "framework/audio/AudioPlay.h"
#include "framework/time/TimeHelper.h"
#include "game/monsters/KindEvents.h"
#include "game/player/Player.h"

namespace Game {

void HomingBall::Fire(Monster* shooter, float ballSpeed, engine::Vector3 target, Module::Damage dmg, int32_t type) {
    Begin(shooter, dmg, type);
    speed = ballSpeed;
    const Player* player = Player::player();
    // With the target at x 5 and the player at x 3 the offset is 2; when the player reaches x 10
    // the ball aims at x 12.
    offset = player ? target - player->transform()->position() : engine::Vector3::zero();
    OnFire();
    PlayFlightAudio(audio.Get());
}

void HomingBall::OnGetObjectFromPool() { gameObject()->SetActive(true); }

void HomingBall::ReturnToPool() {
    engine::Transform* t = transform();
    Module::AudioPlay::PlayOneShot("fireEgg-Boom", t->position());
    // Cleared before the effect and the base call, so a further contact or hit cannot burst the
    // ball again.
    isFly = false;
    Module::EffectPlay::Play(burstEffect(), t->position(), t->eulerAngles());
    MonsterProjectile::ReturnToPool();
    flyTime = 0;
    OnBurst();
}

void HomingBall::Update() {
    if (!isFly) return;
    const Player* player = Player::player();
    // Without a player the ball neither moves nor ages.
    if (!player) return;
    if (FlightOver()) {
        ReturnToPool();
        return;
    }
    const float dt = Module::TimeHelper::deltaTime();
    flyTime += dt;
    engine::Transform* t = transform();
    const engine::Vector3 aim = player->transform()->position() + offset;
    // The step depends on speed and time alone: speed 30 over 0.02 seconds moves 0.6 units.
    t->SetPosition(t->position() + (aim - t->position()).normalized() * speed * dt);
}

bool AnubisFollowBall::FlightOver() const {
    const Player* player = Player::player();
    return flyTime >= MaxFlyTime || !ShooterAlive() || !player || !player->IsAlive();
}

Module::Damage AnubisFollowBall::OnHurt(Module::ITarget*, Module::Damage dmg) { return dmg; }

void AnubisFollowBall::OnTriggerEnter(engine::Collider* other) {
    if (!isFly || !OnPlayerLayer(other)) return;
    HurtPlayer(1);
    ReturnToPool();
}

bool GnollBall::FlightOver() const {
    const Player* player = Player::player();
    // Has no time limit, and a paralysed shooter ends the flight too.
    return !ShooterActive() || !player || !player->IsAlive();
}

void GnollBall::OnFire() {
    if (lineRender) lineRender->Clear();
}

void GnollBall::OnBurst() {
    if (lineRender) lineRender->Clear();
}

Module::Damage GnollBall::OnHurt(Module::ITarget*, Module::Damage dmg) {
    // A ball that is not flying must not burst.
    if (isFly) ReturnToPool();
    return dmg;
}

void GnollBall::OnTriggerEnter(engine::Collider* other) {
    if (!isFly || !other) return;
    // The layer numbers are looked up once, at the first contact. A negative number is skipped
    // below, so it can match no object.
    static const std::array<int32_t, 5> layers = {
        engine::LayerMask::NameToLayer("Door"), engine::LayerMask::NameToLayer("Ground"), engine::LayerMask::NameToLayer("Wall"),
        engine::LayerMask::NameToLayer("Player"), engine::LayerMask::NameToLayer("Default")};
    const int32_t layer = other->gameObject()->layer();
    const bool player = OnPlayerLayer(other);
    bool bursts = player;
    for (int32_t l : layers) bursts = bursts || (l >= 0 && l == layer);
    if (!bursts) return;
    if (player) {
        HurtPlayer(1);
    } else {
        // Raised before the return, so listeners get the ball where it struck.
        KindEvents::onProjectileHit().Invoke(*this, other->gameObject()->name());
    }
    ReturnToPool();
}

}  // namespace Game
