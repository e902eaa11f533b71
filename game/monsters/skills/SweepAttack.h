#pragma once
// SweepAttack: a trigger volume that hurts the player: every entry of a collider on the player
// layer calls Player::OnHurt(monster, damage, hurtType, 0, 0). Its three fields are set on the
// object that carries it. Without a monster it hurts nobody (Player::OnHurt would get no
// source) and logs once.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "framework/actor/Damage.h"

namespace Game {

class Monster;

class SweepAttack : public engine::Behaviour, public engine::ITriggerHandler {
public:
    Module::Damage damage;
    engine::Ref<Monster> monster;
    int32_t hurtType = 0;

    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool _noMonsterLogged = false;
};

}  // namespace Game
