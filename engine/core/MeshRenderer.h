#pragma once
// A mesh renderer as far as headless code needs one: its material and the point where light
// probes are sampled for it (its own position when no anchor is set). Nothing is drawn.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class MeshRenderer final : public Behaviour {
public:
    std::shared_ptr<Material> material;
    Ref<Transform> probeAnchor;
};

}  // namespace engine
