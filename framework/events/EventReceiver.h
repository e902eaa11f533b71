#pragma once
// One subscription of a level object to a numbered event: on each receipt it runs its logic
// entries on the owner, and ends after receiveCount receipts (-1: never).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/IEventReceiver.h"

namespace Module {

// One logic entry of a receiver.
struct EventReceiverArgs {
    bool save = false;              // the owner may record this logic in the level's saved state
    std::string logical;            // name of the logic to run on the owner
    std::vector<std::string> args;  // arguments of the logic
};

// Held by shared pointer (EventReceiverList); not copyable, because the bus holds its callback.
// Ending it unsubscribes it.
class EventReceiver : public std::enable_shared_from_this<EventReceiver> {
public:
    IEventReceiver* receiver = nullptr;     // the owning level object (not owned)
    int32_t eventKey = 0;                   // the event number listened to
    int32_t receiveCount = -1;              // receipts after which the subscription ends; -1 never
    std::vector<EventReceiverArgs> logical;  // run on each receipt, in order
    int32_t currReceiveCount = 0;           // receipts counted since the last reset

    EventReceiver() = default;
    EventReceiver(const EventReceiver&) = delete;
    EventReceiver& operator=(const EventReceiver&) = delete;
    ~EventReceiver();

    // Sets the owner and subscribes (ResetValue).
    void InitReceiver(IEventReceiver* eventReceiver);
    // Zeroes the count and subscribes; an already subscribed receiver moves behind the others.
    void ResetValue();
    // The callback on the bus.
    void OnGetEvent(const std::string& eventArgs, IEventCallback* sender);
    // Unsubscribes.
    void Dispose();

private:
    bool subscribed_ = false;
};

}  // namespace Module
