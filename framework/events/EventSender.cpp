#include "framework/events/EventSender.h"

#include "framework/events/EventTools.h"

namespace Module {

void EventSender::TrySendEvent(const std::vector<std::string>& arg) {
    if (eventKey.empty()) return;
    if (sender && sender->TryPredicate(predicate, arg, predicateArgs)) Send();
}

void EventSender::Send() {
    // Over a copy: a receiver's logic may change this rule.
    const std::vector<EventID> events = eventKey;
    for (const EventID& id : events) EventTools::SendEvent(id.eventKey, id.eventArgs, sender);
}

}  // namespace Module
