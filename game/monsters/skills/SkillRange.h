#pragma once
// SkillRange: a box set on a transform of the level (centre and size in the transform's frame);
// the Anubis's sweeps take their hit box from the one on their sweep transform.
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

namespace Game {

class SkillRange : public engine::Behaviour {
public:
    engine::Bounds bounds;
};

}  // namespace Game
