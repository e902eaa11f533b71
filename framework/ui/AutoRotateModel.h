#pragma once
// Turns the display models below it: each frame every child active in the hierarchy turns about
// the world up axis by -(speed x unscaled frame time) degrees.
#include "engine/core/Behaviour.h"

namespace Module {

class AutoRotateModel : public engine::Behaviour {
public:
    float speed = 20.0f;  // degrees per second

protected:
    void Update() override;
};

}  // namespace Module
