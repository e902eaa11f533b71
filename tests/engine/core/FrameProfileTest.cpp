// The frame profile: off by default and then empty; on, each frame phase is counted once a frame.
#include "engine/core/FrameProfile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace engine {
namespace {

// Matches the exact name and returns null when no such phase was recorded, which the test rules
// out before reading the part.
const FrameProfile::Part* Find(const std::string& name) {
    for (const FrameProfile::Part& part : FrameProfile::Parts())
        if (part.name == name) return &part;
    return nullptr;
}

TEST(FrameProfile, IsOffByDefaultAndTimesEachPhaseOnceAFrameWhenOn) {
    World world;
    EXPECT_FALSE(FrameProfile::enabled());
    world.Step(1.0f / 30.0f);
    EXPECT_TRUE(FrameProfile::Parts().empty());
    FrameProfile::SetEnabled(true);
    world.Step(1.0f / 30.0f);
    world.Step(1.0f / 30.0f);
    // Only two of the four steps run while the profile is on, so a count of 2 shows that neither
    // outer step was recorded. Switching off keeps the parts; Clear() empties them.
    FrameProfile::SetEnabled(false);
    world.Step(1.0f / 30.0f);
    for (const char* phase : {"frame: input", "frame: updates", "frame: tweens", "frame: destruction"}) {
        const FrameProfile::Part* part = Find(phase);
        ASSERT_NE(part, nullptr) << phase;
        EXPECT_EQ(part->count, 2) << phase;
        EXPECT_GE(part->nanoseconds, 0) << phase;
    }
    FrameProfile::Clear();
    EXPECT_TRUE(FrameProfile::Parts().empty());
}

}  // namespace
}  // namespace engine
