// The start-up leaves nothing unwired: every step is a real one and every per-frame slot is filled.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/BootWorld.h"
#include "game/level/SystemUpdate.h"

namespace Game::Testing {
namespace {

// Adds nothing to the boot fixture; the separate type gives these tests their own suite name.
class StartUpWiringTest : public BootWorld {};

TEST_F(StartUpWiringTest, EveryStartStepIsBuiltAndEnds) {
    Boot();
    // The last step ends only with the first window, so the records are complete only after this
    // wait.
    ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); })) << "OpenAppUI never opened";
    ASSERT_FALSE(steps.empty());
    for (const StepRecord& step : steps) {
        EXPECT_EQ(step.name.find("NotBuilt"), std::string::npos) << step.name;
        EXPECT_GE(step.ended, step.began) << step.name << " never ended";
    }
}

TEST_F(StartUpWiringTest, EverySystemSlotIsFilledAfterTheStartUp) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); })) << "OpenAppUI never opened";
    // Slots are numbered from 0 up to SlotCount, so a slot added before SlotCount is checked
    // without touching this test.
    for (size_t i = 0; i < SystemUpdate::SlotCount; ++i) {
        const auto slot = static_cast<SystemUpdate::Slot>(i);
        EXPECT_TRUE(SystemUpdate::HasSlot(slot)) << SystemUpdate::SlotName(slot) << " is empty";
    }
}

}  // namespace
}  // namespace Game::Testing
