#pragma once
// The player as the source of interactions: the camera through which world points are projected
// to the UI (evCamera) and the eye transform (eyePoint). The player sets it when it is created and
// clears it when it goes; interaction points and their prompts read it.
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Module {

struct InteractionSource {
    engine::Ref<engine::Camera> evCamera;
    engine::Ref<engine::Transform> eyePoint;

    // The current source (both references empty when no player exists).
    static InteractionSource& Current();
    static void Set(InteractionSource source) { Current() = source; }
    static void Reset() { Current() = {}; }
};

}  // namespace Module
