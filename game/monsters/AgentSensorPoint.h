#pragma once
// A sight point: a scene component that the monsters' eyes test. Enabled, it joins the shared
// target list of every AgentSee; disabled, it first raises onDisable (every eye that sees it
// loses it) and then leaves the list. The kinds decide when it can be seen.
#include "engine/core/Behaviour.h"
#include "framework/actor/ISensorTarget.h"
#include "framework/core/Delegate.h"

namespace Game {

class AgentSensorPoint : public engine::Behaviour, public Module::ISensorTarget {
public:
    engine::Ref<engine::Transform> transform() const override { return engine::Component::transform(); }
    Module::Delegate<Module::ISensorTarget*>& onDisable() override { return m_onDisable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Module::Delegate<Module::ISensorTarget*> m_onDisable;
};

}  // namespace Game
