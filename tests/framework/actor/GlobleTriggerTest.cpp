// One-shot payloads by key and the global button-click hook.
#include "framework/actor/GlobleTrigger.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/actor/GlobleAction.h"

namespace Module {
namespace {

// The triggers live in static state that outlasts a test, so the teardown resets it. Otherwise a
// payload left under "MissionComplete" would be the first one there for the next test and win over
// its own.
class GlobleTriggerTest : public ::testing::Test {
protected:
    void TearDown() override { GlobleTrigger::Reset(); }

    // Collects `key`; the payload's first value as an int, or -1 when nothing was collected.
    static int Collect(const GlobleTrigger::Key& key) {
        // The callback writes through a reference to this local, so the result relies on Trigger
        // calling back before it returns. The cast needs a payload that holds exactly an int;
        // another type would throw.
        int got = -1;
        GlobleTrigger::Trigger(key, [&](const GlobleTrigger::Payload& payload) { got = std::any_cast<int>(payload.at(0)); });
        return got;
    }
};

TEST_F(GlobleTriggerTest, TheFirstPayloadStaysAndIsCollectedOnce) {
    GlobleTrigger::AddTrigger("MissionComplete", {std::any(1)});
    GlobleTrigger::AddTrigger("MissionComplete", {std::any(2)});
    EXPECT_EQ(Collect("MissionComplete"), 1);
    EXPECT_EQ(Collect("MissionComplete"), -1);
}

TEST_F(GlobleTriggerTest, ANullCallbackStillConsumesThePayload) {
    GlobleTrigger::AddTrigger("MissionComplete", {std::any(1)});
    GlobleTrigger::Trigger("MissionComplete", nullptr);
    EXPECT_EQ(Collect("MissionComplete"), -1);
}

TEST_F(GlobleTriggerTest, KeysCompareByValueAndTextsNeverMatchNumbers) {
    // The key is stored as a 64-bit number and collected with a plain int 7, so the width of the
    // integer doesn't matter, while the text "7" keeps its own payload, 700.
    GlobleTrigger::AddTrigger(int64_t{7}, {std::any(70)});
    GlobleTrigger::AddTrigger(std::string("7"), {std::any(700)});
    EXPECT_EQ(Collect(7), 70);
    EXPECT_EQ(Collect(std::string("7")), 700);
}

TEST_F(GlobleTriggerTest, APayloadHoldsAListOfValues) {
    // The text is wrapped as a std::string because a bare literal would be held as a const char
    // pointer, and the cast to std::string below would throw.
    GlobleTrigger::AddTrigger("level", {std::any(std::string("tomb")), std::any(3)});
    std::vector<std::string> seen;
    GlobleTrigger::Trigger("level", [&](const GlobleTrigger::Payload& payload) {
        ASSERT_EQ(payload.size(), 2u);
        seen.push_back(std::any_cast<std::string>(payload[0]));
        seen.push_back(std::to_string(std::any_cast<int>(payload[1])));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"tomb", "3"}));
}

TEST_F(GlobleTriggerTest, TheKeyIsFreeWhileItsCallbackRuns) {
    GlobleTrigger::AddTrigger("again", {std::any(1)});
    // The first payload must leave the table before the callback runs. If it were still there, the
    // first-one-stays rule would drop the 2, and a removal afterwards would leave nothing to
    // collect.
    GlobleTrigger::Trigger("again", [](const GlobleTrigger::Payload&) { GlobleTrigger::AddTrigger("again", {std::any(2)}); });
    EXPECT_EQ(Collect("again"), 2);
}

TEST(GlobleActionTest, TheButtonClickHookIsAPlainDelegate) {
    int clicks = 0;
    Subscription sub = GlobleAction::onButtonClick().Subscribe([&](IButtonConfig* config) {
        EXPECT_EQ(config, nullptr);
        ++clicks;
    });
    GlobleAction::onButtonClick().Invoke(nullptr);
    // Resetting the subscription detaches the handler, so the second Invoke leaves the count at 1.
    sub.Reset();
    GlobleAction::onButtonClick().Invoke(nullptr);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Module
