#pragma once
// The base of an agent's sensors (AgentSee, AgentHear): a scene component with the layers that
// block its sight or hearing.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Module {

class AgentSensor : public engine::Behaviour {
public:
    // The layers whose colliders block a ray of this sensor (set by the designer; it must leave
    // out the targets' own layers).
    uint32_t layerMask = 0;

    // Registers the sensors' stored-tree names: AgentSee, AgentHear.
    static void RegisterComponents();

protected:
    AgentSensor() = default;
};

}  // namespace Module
