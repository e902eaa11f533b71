/*
 * Works out which enabled ears a noise reaches. Both TrySensor overloads go through Collect, where
 * a null mask stands for each hearer's own layerMask; Hears then decides on distance and a clear
 * ray. Finding hearers delivers nothing: the caller raises the event on each through Sensor.
 */
#include "framework/actor/AgentHear.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Module {

using engine::Vector3;

std::vector<AgentHear*>& AgentHear::agentHears() {
    static std::vector<AgentHear*> hears;
    return hears;
}

void AgentHear::Reset() { agentHears().clear(); }

std::optional<std::vector<AgentHear*>> AgentHear::TrySensor(Vector3 fromPoint, float radius, const Predicate& predicate) {
    return Collect(fromPoint, radius, nullptr, predicate);
}

std::optional<std::vector<AgentHear*>> AgentHear::TrySensor(Vector3 fromPoint, float radius, uint32_t obstaleMask,
                                                            const Predicate& predicate) {
    return Collect(fromPoint, radius, &obstaleMask, predicate);
}

std::optional<std::vector<AgentHear*>> AgentHear::Collect(Vector3 fromPoint, float radius, const uint32_t* mask,
                                                          const Predicate& predicate) {
    std::optional<std::vector<AgentHear*>> heard;
    // Over a copy: a predicate may enable or disable hearers.
    const std::vector<AgentHear*> hears = agentHears();
    for (AgentHear* hear : hears) {
        // The filter runs before the distance and ray tests, so it also sees hearers that are out
        // of earshot, and a refusal saves the raycast.
        if (predicate && !predicate(hear)) continue;
        if (!hear->Hears(fromPoint, radius, mask ? *mask : hear->layerMask)) continue;
        // Created with the first hearer, which keeps the result empty when nobody hears.
        if (!heard) heard.emplace();
        heard->push_back(hear);
    }
    return heard;
}

bool AgentHear::Hears(Vector3 fromPoint, float radius, uint32_t mask) const {
    const Vector3 toHear = transform()->position() - fromPoint;
    const float d = toHear.magnitude();
    // With hearRange 5 and radius 3, a hearer at 8 passes and one at 8.1 is out, without a ray
    // being cast.
    if (d > hearRange + radius) return false;
    return !engine::Physics::Raycast(fromPoint, toHear, d, mask);
}

void AgentHear::Sensor(Vector3 fromPoint, const Args& args) { onHearTarget.Invoke(fromPoint, args); }

void AgentHear::OnEnable() { agentHears().push_back(this); }

void AgentHear::OnDisable() {
    std::vector<AgentHear*>& hears = agentHears();
    auto it = std::find(hears.begin(), hears.end(), this);
    // The ear may already be unlisted, as after Reset.
    if (it != hears.end()) hears.erase(it);
}

}  // namespace Module
