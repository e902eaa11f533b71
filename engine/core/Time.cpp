/*
 * Keeps a scaled, an unscaled and a fixed clock in one shared state. BeginFrame moves the first
 * two; BeginFixedStep moves the third and sets the flag that makes deltaTime, unscaledDeltaTime,
 * time and timeAsDouble answer with fixed-step values until EndFixedStep. The clocks add up in
 * double and are narrowed to float when read.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    int32_t maxFixedSteps = 8;
    int32_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    bool inFixed = false;
};
TimeState& S() {
    static TimeState state;
    return state;
}
}  // namespace

float Time::deltaTime() { return S().inFixed ? S().fixedDelta : S().delta; }
float Time::unscaledDeltaTime() { return S().inFixed ? fixedUnscaledDeltaTime() : S().unscaledDelta; }
float Time::timeScale() { return S().scale; }
// The comparison is false for NaN too, which therefore becomes 0 as negative values do.
void Time::SetTimeScale(float scale) { S().scale = scale > 0 ? scale : 0.0f; }
float Time::fixedDeltaTime() { return S().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) { S().fixedDelta = seconds > 0 ? seconds : 0.0f; }
// At scale 0.5 a step of 0.02 s spans 0.02 / 0.5 = 0.04 unscaled seconds.
float Time::fixedUnscaledDeltaTime() { return S().scale > 0 ? S().fixedDelta / S().scale : 0.0f; }
int32_t Time::maximumFixedSteps() { return S().maxFixedSteps; }
void Time::SetMaximumFixedSteps(int32_t steps) { S().maxFixedSteps = std::max<int32_t>(steps, 0); }
int32_t Time::frameCount() { return S().frame; }
float Time::time() { return S().inFixed ? static_cast<float>(S().fixedTime) : static_cast<float>(S().time); }
double Time::timeAsDouble() { return S().inFixed ? S().fixedTime : S().time; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(S().unscaledTime); }
double Time::realtimeSinceStartupAsDouble() { return S().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
bool Time::inFixedTimeStep() { return S().inFixed; }

void Time::Reset() { S() = TimeState{}; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = S();
    s.unscaledDelta = unscaledDelta > 0 ? unscaledDelta : 0.0f;
    // The scale is applied here once, so a later SetTimeScale leaves this frame's delta alone and
    // counts from the next BeginFrame.
    s.delta = s.unscaledDelta * s.scale;
    s.frame += 1;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
}

void Time::BeginFixedStep() {
    S().inFixed = true;
    // Moves at the start of the step: with the default length, the first step after Reset reads
    // 0.02, not 0.
    S().fixedTime += S().fixedDelta;
}

void Time::EndFixedStep() { S().inFixed = false; }

}  // namespace engine
