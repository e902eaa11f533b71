#pragma once
// The level object that owns numbered-event receivers and runs their logic by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/IEventCallback.h"

namespace Module {

class EventReceiver;

// How a receiver's logic runs (bit flags).
enum class RunLogicalFlag : int32_t {
    WithPerformance = 1,  // with its visible performance
    Save = 2,             // the owner may record the logic in its saved state
};
constexpr RunLogicalFlag operator|(RunLogicalFlag a, RunLogicalFlag b) {
    return static_cast<RunLogicalFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RunLogicalFlag operator&(RunLogicalFlag a, RunLogicalFlag b) {
    return static_cast<RunLogicalFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(RunLogicalFlag flags, RunLogicalFlag flag) { return (flags & flag) == flag; }

// Receivers are shared records: the bus holds their callback while they are subscribed.
using EventReceiverList = std::vector<std::shared_ptr<EventReceiver>>;

// IEventCallback is a virtual base: one level object may own senders and receivers.
class IEventReceiver : public virtual IEventCallback {
public:
    virtual int32_t key() const = 0;
    virtual EventReceiverList& receiver() = 0;
    // Runs the named logic on the owner.
    virtual void RunLogical(const std::string& logical, IEventCallback* sender, RunLogicalFlag flag,
                            const std::string& senderArg, const std::vector<std::string>& args) = 0;
};

}  // namespace Module
