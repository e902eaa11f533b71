// An immediate dispatch allocates nothing: every allocation of this test program is counted
// while a test holds the counter open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "framework/events/EventCenter.h"
#include "framework/events/EventTools.h"

namespace {

// These two are plain variables without locking, so a count is exact only while a single thread
// allocates.
bool counting = false;
int allocations = 0;

// A request is counted before malloc() runs, so a failed one counts too. Size 0 becomes 1, because
// malloc(0) may return null and Allocate would take that for exhausted memory.
void* TryAllocate(std::size_t size) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}

void* Allocate(std::size_t size) {
    if (void* p = TryAllocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Replacing the global operators affects the whole program, the test framework and the standard
// library included, which is why counting is off by default.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The non-throwing forms too (std::stable_sort's buffer uses them), so that every block this
// program frees with free() came from malloc().
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace Module {
namespace {

// Counts the allocations made while it is alive.
class AllocationCount {
public:
    // The counter is global and starts again at 0 here, so two of these objects must not overlap.
    AllocationCount() {
        allocations = 0;
        counting = true;
    }
    // Ends the counting also when a test leaves its scope without calling Stop().
    ~AllocationCount() { counting = false; }
    int Stop() {
        counting = false;
        return allocations;
    }
};

class EventCenterAllocation : public ::testing::Test {
protected:
    void TearDown() override { EventCenter::Reset(); }
};

TypedEventKey<int> Counted{"Counted"};

// The control for the tests below: a result of 0 there means something only if the replaced
// operator is really reached.
TEST_F(EventCenterAllocation, CountingSeesAnAllocation) {
    AllocationCount count;
    auto* p = new int(1);
    // Counting stops before the expectation, whose own work may allocate.
    const int seen = count.Stop();
    delete p;
    EXPECT_EQ(seen, 1);
}

TEST_F(EventCenterAllocation, AnImmediateDispatchAllocatesNothing) {
    int sum = 0;
    for (int i = 0; i < 10; ++i) EventCenter::Register(Counted, [&sum](int v) { sum += v; });
    EventCenter::Register<std::string, int>("Text", [&sum](const std::string& s, int v) {
        sum += static_cast<int>(s.size()) + v;
    });
    // Creating an event may allocate, so each event used below exists before the counter opens.
    EventCenter::Dispatch<>("Empty");
    // At 100 characters a copy of this string would need the heap, so passing it by value anywhere
    // would show up in the count.
    const std::string longText(100, 'x');
    EventCenter::Dispatch(Counted, 0);  // resolves the key

    AllocationCount count;
    EventCenter::Dispatch(Counted, 1);
    EventCenter::Dispatch<int>("Counted", 1);
    EventCenter::Dispatch<std::string, int>("Text", longText, 1);
    EventCenter::Dispatch<>("Empty");
    const int seen = count.Stop();
    EXPECT_EQ(seen, 0);
    // Ten listeners receive 1 twice, which gives 20; the text listener adds 100 characters plus 1.
    // The earlier dispatch of 0 added nothing.
    EXPECT_EQ(sum, 20 + 101);
}

TEST_F(EventCenterAllocation, ANumberedSendAllocatesNothing) {
    int calls = 0;
    // This number gives the 20-character id EventKey_-2147483647, so the send is measured with a
    // long id text.
    EventTools::ReceiveEvent(-2147483647, [&calls](const std::string&, IEventCallback*) { ++calls; });
    const std::string arg(64, 'a');

    AllocationCount count;
    EventTools::SendEvent(-2147483647, arg, nullptr);
    const int seen = count.Stop();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventCenterAllocation, ADispatchDuringWhichTheListChangesCopiesItOnce) {
    // The outer listener registers another one while it is being called. After one dispatch the
    // list holds both, hence 2.
    EventCenter::Register(Counted, [](int) { EventCenter::Register(Counted, [](int) {}); });
    EventCenter::Dispatch(Counted, 0);
    EXPECT_EQ(EventCenter::AddDispatcher(Counted).ListenerCount(), 2u);
}

}  // namespace
}  // namespace Module
