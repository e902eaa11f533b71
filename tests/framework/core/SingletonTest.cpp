/*
 * Checks a lazily created singleton through its life: absent until the first Instance call, one
 * kept object after it, and fresh state after Dispose.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

namespace Module {
namespace {

class Counter : public Singleton<Counter> {
public:
    int value = 0;
};

TEST(Singleton, InstanceIsCreatedOnFirstUseAndKept) {
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance().value = 4;
    EXPECT_TRUE(Counter::HasInstance());
    EXPECT_EQ(Counter::Instance().value, 4);
    // The instance outlives the test body, so each test disposes its own; a leftover would break
    // the opening HasInstance check when tests are repeated.
    Counter::Instance().Dispose();
}

TEST(Singleton, InstanceAfterDisposeIsANewObject) {
    Counter& before = Counter::Instance();
    before.value = 9;
    before.Dispose();
    EXPECT_FALSE(Counter::HasInstance());
    Counter& after = Counter::Instance();
    EXPECT_EQ(after.value, 0);  // fresh state, whatever the address
    after.Dispose();
}

}  // namespace
}  // namespace Module
