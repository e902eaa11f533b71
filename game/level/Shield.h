#pragma once
// A monster's shield: a hurtable piece that takes hits for its monster. A hit of the player's
// pistol, shotgun, rifle, melee weapon or crossbow shatters it: the fragments fly off on an
// explosion and drop out of sight 2 seconds later, and the bearer starts chasing. Other hits (the
// fire bottle, a monster) leave it whole.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class Shield : public engine::Behaviour, public IHurtObject {
public:
    static constexpr const char* BreakSound = "Break_wooden_box";
    static constexpr float FragmentSeconds = 2;

    std::vector<engine::Ref<engine::MeshCollider>> suipian;  // the fragments

    bool isBroken() const { return m_broken; }

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(engine::Component::transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Mental; }
    // Returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;

private:
    bool m_broken = false;
};

}  // namespace Game
