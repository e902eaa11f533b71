#pragma once
// A mesh renderer as far as headless code needs one: its materials and bounds (Renderer) and the
// point where light probes are sampled for it (its own position when no anchor is set). Nothing
// is drawn.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    Ref<Transform> probeAnchor;
};

}  // namespace engine
