#pragma once
// Sensor targets for the sight and hearing tests: a scene object with a small sphere collider
// on the "Player" layer, registered with the eyes while enabled.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "framework/actor/AgentSee.h"
#include "framework/actor/ISensorTarget.h"

namespace Module::Testing {

inline constexpr int32_t kPlayerLayer = 8;
inline constexpr int32_t kWallLayer = 9;
inline constexpr int32_t kMonsterLayer = 11;
// What blocks sight in these tests: walls and the monsters' own hit boxes.
inline constexpr uint32_t kBlockMask = (1u << kWallLayer) | (1u << kMonsterLayer);

class TestSensorTarget : public ISensorTarget {
public:
    TestSensorTarget(engine::World& world, std::string name, engine::Vector3 at) : name(std::move(name)) {
        engine::SceneObject* o = world.CreateObject(this->name);
        o->transform()->SetPosition(at);
        o->SetLayer(kPlayerLayer);
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        body = o->transform();
        AgentSee::AddSensorTarget(this);
    }
    ~TestSensorTarget() override { Disable(); }
    // Leaves the eyes as a disabled sensor point does.
    void Disable() { AgentSee::RemoveSensorTarget(this); }
    void MoveTo(engine::Vector3 at) { body->SetPosition(at); }

    engine::Ref<engine::Transform> transform() const override { return body; }
    bool isSenserable() const override { return senserable; }
    Delegate<ISensorTarget*>& onDisable() override { return disabled; }

    std::string name;
    bool senserable = true;
    engine::Ref<engine::Transform> body;
    Delegate<ISensorTarget*> disabled;
};

}  // namespace Module::Testing
