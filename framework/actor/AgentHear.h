#pragma once
// AgentHear: an agent's ear, a scene component listed in the shared hearer list while enabled.
// A noise maker asks TrySensor for the hearers within earshot of a point (distance at most
// hearRange + the noise's radius, and a clear ray from the noise to the hearer on the blocking
// mask) and hands each its event through Sensor.
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/actor/AgentSensor.h"
#include "framework/core/Delegate.h"

namespace Module {

class AgentHear : public AgentSensor {
public:
    // What a noise carries to its hearers.
    using Args = std::vector<std::any>;
    // A filter of hearers (none: every one).
    using Predicate = std::function<bool(AgentHear*)>;

    // The enabled hearers, in the order they were enabled.
    static std::vector<AgentHear*>& agentHears();
    // The hearers of a noise of `radius` at `fromPoint`, each one's own layerMask blocking, in
    // list order; none (not an empty list) when nobody hears.
    static std::optional<std::vector<AgentHear*>> TrySensor(engine::Vector3 fromPoint, float radius, const Predicate& predicate);
    // The same with one blocking mask for all.
    static std::optional<std::vector<AgentHear*>> TrySensor(engine::Vector3 fromPoint, float radius, uint32_t obstaleMask,
                                                            const Predicate& predicate);
    // Empties the shared list (tests, scene reloads).
    static void Reset();

    // How far beyond a noise's radius this ear reaches.
    float hearRange = 0;
    // Raised with the noise's point and arguments.
    Delegate<engine::Vector3, Args> onHearTarget;

    // Hands the noise to this ear.
    void Sensor(engine::Vector3 fromPoint, const Args& args);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::optional<std::vector<AgentHear*>> Collect(engine::Vector3 fromPoint, float radius, const uint32_t* mask,
                                                          const Predicate& predicate);
    bool Hears(engine::Vector3 fromPoint, float radius, uint32_t mask) const;
};

}  // namespace Module
