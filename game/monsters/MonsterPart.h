#pragma once
// A hurtable body part of a monster (a collider's object on the monster's model), and the head,
// whose firearm hits take the head multiplier. The parts' own damage rules build on this.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/Monster.h"

namespace Game {

class MonsterPart : public engine::Behaviour, public IHurtObject {
public:
    // The monster the part belongs to.
    engine::Ref<Monster> monster;

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    // Returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override {
        (void)attacker;
        return damage;
    }
};

// The head part.
class HeadPart : public MonsterPart {};

}  // namespace Game
