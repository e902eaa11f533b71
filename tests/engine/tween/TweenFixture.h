#pragma once
// A world without fixed steps that steps frames of a quarter second (exact in binary), and a
// float the tweens animate.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    TweenWorld() { Time::SetFixedDeltaTime(0.0f); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // A tween of `value` to end.
    Tween ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    World world;
    float value = 0;
};

}  // namespace engine::testing
