#pragma once
// RenderSettings: the scene-wide render state a level changes at run time, kept as plain state
// (nothing draws headless): the fog. Linear fog uses the start and end distances, the
// exponential modes the density. Reset brings the defaults back (a new process, tests).
#include "engine/math/Color.h"

namespace engine {

// How fog thickens with distance; the numbers are those stored by the content.
enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    // The fog state; the defaults are those of a new scene.
    struct Fog {
        bool enabled = false;
        Color color{0.5f, 0.5f, 0.5f, 1.0f};
        FogMode mode = FogMode::ExponentialSquared;
        float startDistance = 0.0f;
        float endDistance = 300.0f;
        float density = 0.01f;
    };

    // The current fog; writable.
    static Fog& fog() {
        static Fog state;
        return state;
    }
    // Back to the defaults.
    static void Reset() { fog() = Fog{}; }
};

}  // namespace engine
