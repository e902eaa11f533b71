#pragma once
// The level object that owns numbered-event senders and decides their conditions by name.
#include <string>
#include <vector>

#include "framework/events/IEventCallback.h"

namespace Module {

class EventSender;

// IEventCallback is a virtual base: one level object may own senders and receivers.
class IEventSender : public virtual IEventCallback {
public:
    virtual std::vector<EventSender>& sender() = 0;
    // True when the named condition holds for the arguments of the current occasion.
    virtual bool TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                              const std::vector<std::string>& predicateArgs) = 0;
};

}  // namespace Module
