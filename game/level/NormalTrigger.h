#pragma once
// The trigger volumes: NormalTrigger (the model trigger spawners load) counts as one interaction
// on the player's first contact, then retires; PlayerDeadTrigger kills the player on contact.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "game/level/PropsBase.h"

namespace Game {

class NormalTrigger : public PropsBase, public engine::ITriggerHandler {
public:
    static constexpr const char* LayerName = "Ignore Raycast";
    engine::Ref<engine::BoxCollider> collider;

    std::string tips() const override { return {}; }
    std::string interactiveTips() const override { return {}; }
    int32_t ActiveLayer() const override;
    void OnTriggerEnter(engine::Collider* other) override;
};

class PlayerDeadTrigger : public engine::Behaviour, public engine::ITriggerHandler {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Game
