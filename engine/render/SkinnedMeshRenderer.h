#pragma once
// A skinned mesh renderer: headless, the materials and bounds of Renderer; its local bounds are
// the box the animated mesh stays inside.
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {};

}  // namespace engine
