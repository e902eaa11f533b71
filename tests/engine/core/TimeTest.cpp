/*
 * Drives World::Step with chosen frame lengths and checks the clocks and the number of fixed
 * updates that result. Time is static, so a test reads it directly after stepping, while
 * FixedCounter records what a component sees from inside a fixed step. Settings must follow the
 * creation of the World, because a new World resets them.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class FixedCounter : public Behaviour {
public:
    int fixed = 0;
    // Negative until the first fixed step has run, a value no real delta has.
    float seenDelta = -1;

protected:
    void FixedUpdate() override {
        ++fixed;
        seenDelta = Time::deltaTime();
    }
};

struct FixedCase {
    const char* name;
    float scale;
    float fixedStep;
    float frame;
    int frames;
    // Total over all frames. At half speed, 10 frames of 0.02 give 0.1 of scaled time, hence 5
    // steps of 0.02. The capped row stops at 8 steps per frame, where 1.0 / 0.001 would ask for
    // 1000.
    int expectedSteps;
};

TEST(Time, FixedStepsTable) {
    const FixedCase cases[] = {
        {"one per frame", 1.0f, 0.02f, 0.02f, 10, 10},
        {"two per frame", 1.0f, 0.01f, 0.02f, 5, 10},
        {"accumulates", 1.0f, 0.02f, 0.01f, 10, 5},
        {"half speed", 0.5f, 0.02f, 0.02f, 10, 5},
        {"scale zero", 0.0f, 0.02f, 0.02f, 10, 0},
        {"step zero", 1.0f, 0.0f, 0.02f, 10, 0},
        {"capped", 1.0f, 0.001f, 1.0f, 2, 16},
    };
    for (const FixedCase& c : cases) {
        World world;
        Time::SetTimeScale(c.scale);
        Time::SetFixedDeltaTime(c.fixedStep);
        auto* counter = world.CreateObject("C")->AddComponent<FixedCounter>();
        world.Step(0.0f);  // start the component
        for (int i = 0; i < c.frames; ++i) world.Step(c.frame);
        EXPECT_EQ(counter->fixed, c.expectedSteps) << c.name;
    }
}

TEST(Time, DeltasAndClocks) {
    World world;
    auto* counter = world.CreateObject("C")->AddComponent<FixedCounter>();
    (void)counter;
    Time::SetTimeScale(2.0f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 1);
    world.Step(0.1f);
    // Two frames of 0.1 at scale 2 add up to 0.4, while the unscaled clocks advance by 0.2.
    EXPECT_NEAR(Time::time(), 0.4f, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.01f);
    // Negative settings are clamped to zero.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetFixedDeltaTime(-1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0f);
}

TEST(Time, DeltaInsideFixedStepIsTheStepLength) {
    World world;
    Time::SetFixedDeltaTime(0.05f);
    auto* counter = world.CreateObject("C")->AddComponent<FixedCounter>();
    // An empty frame starts the component without running up fixed time, so the next frame yields
    // exactly one step.
    world.Step(0.0f);
    world.Step(0.05f);
    EXPECT_EQ(counter->fixed, 1);
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.05f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST(Time, WorldStartResetsTime) {
    {
        // The inner scope ends this World before the next one is built, so the changed scale and
        // clocks could survive only in the static state.
        World world;
        Time::SetTimeScale(3.0f);
        world.Step(1.0f);
    }
    World world;
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
}

}  // namespace
}  // namespace engine
