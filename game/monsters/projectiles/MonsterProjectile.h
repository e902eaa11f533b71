#pragma once
// The base of the monsters' pooled projectiles: the shooter, the damage and hurt type it hands
// the player, and its flight state. Flight times count game time. Returning to the pool clears
// the flight and hides the object; a reused instance keeps nothing but what Fire overwrites.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "framework/actor/Damage.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/Audio.h"
#include "game/monsters/Monster.h"

namespace engine {
class Collider;
}

namespace Game {

class MonsterProjectile : public Module::PoolObject<engine::Behaviour>, public engine::ITriggerHandler {
public:
    engine::Ref<Monster> monster;
    Module::Damage damage;
    int32_t hurtType = 0;
    bool isFly = false;
    float flyTime = 0;

    // Clears the flight and goes back to the pool (hidden).
    void ReturnToPool() override;

protected:
    // The shooter exists and lives.
    bool ShooterAlive() const;
    // The shooter exists, lives and is not paralysed.
    bool ShooterActive() const;
    // Hurts the living player with this flight's damage.
    void HurtPlayer(int32_t canExc) const;
    // `other` sits on the player's layer.
    static bool OnPlayerLayer(const engine::Collider* other);
    // Starts the flight sound of `audio`, tagged with the shooter's object.
    void PlayFlightAudio(Module::Audio* audio) const;
    // Stores the shared flight fields.
    void Begin(Monster* shooter, Module::Damage dmg, int32_t type);
};

}  // namespace Game
