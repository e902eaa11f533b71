/*
 * Gathers world-space geometry by filtering the world's colliders on enabled state, trigger flag
 * and layer.
 */
#include "engine/physics/Colliders.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace engine {

std::vector<ColliderGeometry> Colliders::Collect(const World& world, uint32_t layerMask, bool includeTriggers) {
    std::vector<ColliderGeometry> out;
    for (const Collider* c : world.FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || (c->isTrigger() && !includeTriggers)) continue;
        // The shift binds before the &: mask 5 keeps layers 0 and 2 and skips 1.
        if ((layerMask >> c->gameObject()->layer() & 1u) == 0) continue;
        out.push_back(c->geometry());
    }
    return out;
}

}  // namespace engine
