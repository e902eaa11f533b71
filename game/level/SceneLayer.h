#pragma once
// SceneLayer: marks level geometry as something a shot can hit and tells what it is made of. Its
// hurt does nothing and returns the damage unchanged; the weapon that hit reads the material to
// choose the impact.
#include "engine/core/Behaviour.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class SceneLayer final : public engine::Behaviour, public IHurtObject {
public:
    // Registers the stored-tree type "SceneLayer" (field "_hurtMaterial", the material's number).
    static void Register();

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(transform()); }
    Hurtmaterial hurtMaterial() const override { return _hurtMaterial; }
    // The damage, unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;

    Hurtmaterial _hurtMaterial = Hurtmaterial::None;
};

}  // namespace Game
