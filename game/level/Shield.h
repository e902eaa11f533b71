#pragma once
// A monster's shield: a hurtable piece that takes hits for its monster. The breakables build
// its own rules on this; a weapon only needs to tell it apart (no bolt sticks in a shield).
#include "engine/core/Behaviour.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class Shield : public engine::Behaviour, public IHurtObject {
public:
    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(engine::Component::transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Mental; }
    // Returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override {
        (void)attacker;
        return damage;
    }
};

}  // namespace Game
