#pragma once
// Sets the match mode of the canvas scaler beside it, at its start: screens wider than 16:9
// match the reference height (1), others the reference width (0).
#include "engine/core/Behaviour.h"

namespace Module {

class CanvasFiter : public engine::Behaviour {
public:
    // The factor for a screen of width x height pixels.
    static float MatchFactor(int32_t width, int32_t height);

protected:
    void Start() override;
};

}  // namespace Module
