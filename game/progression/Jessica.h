#pragma once
// Jessica: the in-level merchant, as far as the cut-scenes and the weapons use her: every
// merchant present in the level (joined when she wakes, left when she goes), the gun she carries,
// her animator, and a hurt that makes her leave. Her trade, watch and poses build on this.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class Jessica : public engine::Behaviour, public IHurtObject {
public:
    // The gun object she carries.
    engine::Ref<engine::SceneObject> gun;
    // Her animator.
    engine::Ref<engine::Animator> animator;

    // The merchants present in the level, in the order they came (none once destroyed).
    static std::vector<engine::Ref<Jessica>>& allJessica();
    // Registers the stored-tree type "Jessica" (fields "gun", "animator").
    static void Register();

    // Hurt once: she leaves.
    bool left = false;

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(engine::Component::transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    // Makes the merchant leave; returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override {
        (void)attacker;
        left = true;
        return damage;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
