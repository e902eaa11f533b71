#pragma once
// The in-level merchant, as far as the weapons use her: the merchants present in the level, and
// a hurt that makes her leave. The store's rules build on this.
#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class Jessica : public engine::Behaviour, public IHurtObject {
public:
    // The merchants present in the level, in arrival order.
    static std::vector<Jessica*>& allJessica() {
        static std::vector<Jessica*> all;
        return all;
    }

    // Hurt once: she leaves (the object hides).
    bool left = false;

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(engine::Component::transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    // Makes the merchant leave; returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override {
        (void)attacker;
        left = true;
        return damage;
    }

    void Awake() override { allJessica().push_back(this); }
    void OnDestroy() override {
        auto& all = allJessica();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
};

}  // namespace Game
