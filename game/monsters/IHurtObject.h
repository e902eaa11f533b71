#pragma once
// The contract of everything a hit can hurt (monster parts, the player, hurtable props): its
// transform, what it is made of, and the hurt itself, which returns the damage it took.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/actor/Damage.h"
#include "framework/actor/ITarget.h"
#include "game/monsters/Hurtmaterial.h"

namespace Game {

class IHurtObject {
public:
    virtual ~IHurtObject() = default;
    // The hurt object's transform; none once destroyed.
    virtual engine::Ref<engine::Transform> hurtTransform() const = 0;
    // What the object is made of.
    virtual Hurtmaterial hurtMaterial() const = 0;
    // The hit of `attacker` (may be null) lands; returns the damage taken.
    virtual Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) = 0;
};

}  // namespace Game
