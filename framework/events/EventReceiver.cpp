/*
 * Runs a receiver's life on the bus: ResetValue subscribes it, OnGetEvent handles a receipt, and
 * Dispose removes it once the limit is reached or the object is destroyed.
 */
#include "framework/events/EventReceiver.h"

#include <exception>

#include "framework/core/GameDebug.h"
#include "framework/events/EventTools.h"

namespace Module {

EventReceiver::~EventReceiver() {
    if (!subscribed_) return;
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        Dispose();
    } catch (const std::exception& e) {
        GameDebug::LogErrorFormat("EventReceiver {0}: {1}", eventKey, e.what());
    }
}

void EventReceiver::InitReceiver(IEventReceiver* eventReceiver) {
    receiver = eventReceiver;
    ResetValue();
}

void EventReceiver::ResetValue() {
    currReceiveCount = 0;
    EventTools::ReceiveEvent(eventKey, Bind(this, &EventReceiver::OnGetEvent));
    subscribed_ = true;
}

void EventReceiver::OnGetEvent(const std::string& eventArgs, IEventCallback* sender) {
    // The owner's logic may drop its receivers; this one stays alive until it is done.
    const std::shared_ptr<EventReceiver> keepAlive = weak_from_this().lock();
    if (receiveCount != -1) ++currReceiveCount;
    if (receiver) {
        for (size_t i = 0; i < logical.size(); ++i) {
            // A copy, since the logic being run may change the list; the loop also rereads the
            // size before each step.
            const EventReceiverArgs entry = logical[i];
            const RunLogicalFlag flag =
                entry.save ? RunLogicalFlag::WithPerformance | RunLogicalFlag::Save : RunLogicalFlag::WithPerformance;
            receiver->RunLogical(entry.logical, sender, flag, eventArgs, entry.args);
            if (sender) sender->EventCallback(eventKey, receiver);
        }
    } else if (!logical.empty()) {
        GameDebug::LogErrorFormat("EventReceiver {0}: no owner to run its logic", eventKey);
    }
    // With receiveCount 2, the second receipt raises the count to 2, runs its entries and then
    // unsubscribes. A limit of 0 still lets one receipt through.
    if (receiveCount != -1 && currReceiveCount >= receiveCount) Dispose();
}

void EventReceiver::Dispose() {
    EventTools::UnReceiveEvent(eventKey, Bind(this, &EventReceiver::OnGetEvent));
    subscribed_ = false;
}

}  // namespace Module
