#pragma once
// An owner for the movement controllers: a TestAgent with a body on a scene object, movement
// values set by the test and a station-change event.
#include "TestAgent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/actor/IMoveObject.h"
#include "framework/actor/ISwitchEventObject.h"
#include "framework/actor/ITarget.h"

namespace Module::Testing {

class MoveTestOwner : public TestAgent, public virtual IMoveObject, public virtual ITarget, public virtual ISwitchEventObject {
public:
    MoveTestOwner(engine::World& world, engine::Vector3 at) {
        body = world.CreateObject("Mover");
        body->transform()->SetPosition(at);
    }

    float rotateToMove() const override { return turnLimit; }
    float stopMoveDistance() const override { return stopDistance; }
    float rotateSpeed() const override { return turnRate; }
    float moveSpeed() const override { return speed; }
    engine::Ref<engine::Transform> transform() const override { return body->transform(); }
    Delegate<>& onSwitchStation() override { return switched; }

    engine::SceneObject* body;
    float turnLimit = 30;
    float stopDistance = 0.5f;
    float turnRate = 0;
    float speed = 2;
    Delegate<> switched;
};

}  // namespace Module::Testing
