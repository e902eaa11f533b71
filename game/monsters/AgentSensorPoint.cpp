/*
 * Keeps AgentSee's shared target list in step with the component's enabled state.
 */
#include "game/monsters/AgentSensorPoint.h"

#include "framework/actor/AgentSee.h"

namespace Game {

void AgentSensorPoint::OnEnable() { Module::AgentSee::AddSensorTarget(this); }

void AgentSensorPoint::OnDisable() { Module::AgentSee::RemoveSensorTarget(this); }

}  // namespace Game
