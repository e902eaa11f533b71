/*
 * Keeps the state that monster projectiles share and hands their damage to the player. Begin loads
 * the shooter, damage and hurt type and opens the flight, HurtPlayer later reads them, and
 * ReturnToPool closes the flight. The shooter may be gone before the shot lands, so the shooter
 * checks and the flight sound test the reference first.
 */
#include "game/monsters/projectiles/MonsterProjectile.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ObjectKey.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/KindEvents.h"
#include "game/player/Player.h"

namespace Game {

void MonsterProjectile::ReturnToPool() {
    isFly = false;
    Module::PoolObject<engine::Behaviour>::ReturnToPool();
    // Without a pool (an authored instance) the object is hidden all the same.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

bool MonsterProjectile::ShooterAlive() const { return monster && monster->isAlive(); }

bool MonsterProjectile::ShooterActive() const { return ShooterAlive() && !monster->isParalysis(); }

// The hit event follows the hurt, and neither happens without a player.
void MonsterProjectile::HurtPlayer(int32_t canExc) const {
    Player* player = Player::player();
    if (!player) return;
    player->OnHurt(monster.Get(), damage, hurtType, 0, canExc != 0);
    KindEvents::onProjectileHit().Invoke(*this, "Player");
}

bool MonsterProjectile::OnPlayerLayer(const engine::Collider* other) {
    return other && other->gameObject()->layer() == MaskLayer::Playerlayer();
}

void MonsterProjectile::PlayFlightAudio(Module::Audio* audio) const {
    if (!audio) return;
    // PlayDefault may give no handle; a started sound is keyed to a null object when the shooter
    // is gone.
    if (Module::AudioPlayPtr play = Module::AudioPlay::PlayDefault(audio))
        play->SetID(Module::ObjectKey(monster ? monster->gameObject() : nullptr));
}

void MonsterProjectile::Begin(Monster* shooter, Module::Damage dmg, int32_t type) {
    monster = engine::Ref<Monster>(shooter);
    damage = dmg;
    hurtType = type;
    // ReturnToPool leaves the old count in place, so a reused instance must restart it here.
    flyTime = 0;
    isFly = true;
}

}  // namespace Game
