/*
 * Keeps the bus's two process-wide maps: the pool owns the event objects, and the wait list points
 * at those with a deferred dispatch. WaitDispatch enters an event there, and TriggerDispatch
 * delivers it and takes it out.
 */
#include "framework/events/EventCenter.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Module {

std::string detail::TypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; if it fails, the
    // mangled name is used.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : mangled;
    std::free(readable);
    return name;
}

EventTypeMismatch::EventTypeMismatch(std::string_view id, const std::string& existing, const std::string& requested)
    : std::logic_error("event \"" + std::string(id) + "\" is " + existing + ", used as " + requested) {}

EventCenter::EventPool& EventCenter::Pool() {
    static EventPool pool;
    return pool;
}

EventCenter::WaitList& EventCenter::EventCache() {
    static WaitList cache;
    return cache;
}

void EventCenter::MarkWaiting(GameEventBase& event) {
    auto& cache = EventCache();
    // An ID already waiting keeps its single entry; queued arguments pile up in the event itself.
    if (cache.find(event.ID()) == cache.end()) cache.emplace(event.ID(), &event);
}

void EventCenter::TriggerDispatch(std::string_view id) {
    auto& cache = EventCache();
    const auto it = cache.find(id);
    if (it == cache.end()) return;
    GameEventBase* event = it->second;
    // The ID leaves the cache after the delivery, also when a callback fails.
    struct RemoveOnExit {
        const std::string& id;
        ~RemoveOnExit() { EventCache().erase(id); }
    } remove{event->ID()};
    event->Invoke();
}

bool EventCenter::HasEvent(std::string_view id) { return Pool().find(id) != Pool().end(); }

bool EventCenter::IsWaiting(std::string_view id) { return EventCache().find(id) != EventCache().end(); }

void EventCenter::Reset() {
    // The wait list goes first because its raw pointers refer to objects the pool destroys.
    EventCache().clear();
    Pool().clear();
    ++generation;
}

}  // namespace Module
