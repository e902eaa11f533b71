/*
 * Describes both sensor types to the component registry, tying each stored type and field name to
 * its class and member, so a renamed C++ member still finds its stored data only while the string
 * here stays unchanged.
 */
#include "framework/actor/AgentSensor.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/actor/AgentHear.h"
#include "framework/actor/AgentSee.h"

namespace Module {

void AgentSensor::RegisterComponents() {
    engine::ComponentRegistry::Register<AgentSee>("AgentSee")
        .Field("layerMask", &AgentSee::layerMask)
        .Field("seeType", &AgentSee::seeType)
        .Field("viewAngle", &AgentSee::viewAngle)
        .Field("viewDistance", &AgentSee::viewDistance)
        .Field("aspect", &AgentSee::aspect)
        .Field("debug", &AgentSee::debug);
    engine::ComponentRegistry::Register<AgentHear>("AgentHear")
        .Field("layerMask", &AgentHear::layerMask)
        .Field("hearRange", &AgentHear::hearRange);
}

}  // namespace Module
