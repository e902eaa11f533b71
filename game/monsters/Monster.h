#pragma once
// The monster agent, as far as the player's code reads it: whether it is still alive. The full
// agent (stations, controllers, perception, fight states) builds on this.
#include "engine/core/Behaviour.h"
#include "framework/actor/ITarget.h"

namespace Game {

class Monster : public engine::Behaviour, public Module::ITarget {
public:
    // The monster still takes part in the fight (its object exists and it has not died).
    virtual bool isAlive() const { return alive; }
    // Marks the monster dead or alive again.
    void SetAlive(bool value) { alive = value; }

    // Health left (weapons read it to tell a killing shot before the damage lands).
    float hp = 0;

    engine::Ref<engine::Transform> transform() const override { return engine::Component::transform(); }

private:
    bool alive = true;
};

}  // namespace Game
