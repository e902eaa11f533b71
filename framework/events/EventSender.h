#pragma once
// One send rule of a level object: when the owner's named condition holds, fire its numbered
// events in order. Holds no state between calls.
#include <string>
#include <vector>

#include "framework/events/EventID.h"
#include "framework/events/IEventSender.h"

namespace Module {

class EventSender {
public:
    IEventSender* sender = nullptr;          // the owning level object (not owned)
    std::string predicate;                   // name of the owner's send condition
    std::vector<std::string> predicateArgs;  // arguments of the condition
    std::vector<EventID> eventKey;           // the events fired together, in order

    void InitSender(IEventSender* owner) { sender = owner; }

    // Fires the events when the rule has any and its owner's condition holds for arg.
    void TrySendEvent(const std::vector<std::string>& arg);

    // Fires the events unconditionally; each is a complete dispatch before the next is sent.
    void Send();
};

}  // namespace Module
