#pragma once
// Told to a sender each time one of its numbered events ran a logic entry on a receiver.
#include <cstdint>

namespace Module {

class IEventCallback {
public:
    virtual ~IEventCallback() = default;
    // eventID: the event number; receiver: the owner whose logic ran.
    virtual void EventCallback(int32_t eventID, IEventCallback* receiver) = 0;
};

}  // namespace Module
