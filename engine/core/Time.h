#pragma once
// Frame time. Only World::Step advances it (one frame per call); nothing reads a real clock.
// "Real" time is the sum of unscaled frame deltas, so every run is deterministic.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of the current frame, scaled; inside a fixed step, the fixed step length.
    static float deltaTime();
    // Seconds of the current frame, unscaled.
    static float unscaledDeltaTime();
    // The global time scale (0 freezes scaled time and fixed steps). Negative values read as 0.
    static float timeScale();
    static void SetTimeScale(float scale);
    // The fixed step length in scaled seconds (0: no fixed steps). Negative values read as 0.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // The unscaled length of one fixed step (fixed step length / scale; 0 while the scale is 0).
    static float fixedUnscaledDeltaTime();
    // The most fixed steps one frame runs; the time beyond them is dropped.
    static int32_t maximumFixedSteps();
    static void SetMaximumFixedSteps(int32_t steps);
    // Frames begun since the world started (1 during the first frame).
    static int32_t frameCount();
    // Scaled seconds since the start, at the beginning of this frame.
    static float time();
    static double timeAsDouble();
    // Unscaled seconds since the start.
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Real seconds since the start (the unscaled time; the headless engine has no other clock).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Scaled time of the current fixed step.
    static float fixedTime();
    static bool inFixedTimeStep();

    // Back to the start values: scale 1, fixed step 0.02 s, at most 8 fixed steps, frame 0.
    static void Reset();

    // Run by World::Step only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
