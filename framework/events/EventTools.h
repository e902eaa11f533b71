#pragma once
// Numbered level events on the event bus: number n travels as "EventKey_" + n with the
// arguments (text, sending object).
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Delegate.h"
#include "framework/events/GameEvent.h"
#include "framework/events/IEventCallback.h"

namespace Module {

// The kind of every numbered event.
using NumberedEvent = GameEvent<std::string, IEventCallback*>;
using NumberedCallback = Callback<std::string, IEventCallback*>;

class EventTools {
public:
    static constexpr std::string_view KeyPrefix = "EventKey_";

    // "EventKey_" followed by the decimal text of id (a negative number keeps its sign).
    static std::string GetKey(int32_t id);
    // Dispatches (arg, sender) under GetKey(id) at once. Allocates nothing once the event exists.
    static void SendEvent(int32_t id, const std::string& arg, IEventCallback* sender);
    // Registers (remove, then append) the callback under GetKey(id).
    static void ReceiveEvent(int32_t id, NumberedCallback callback);
    static void UnReceiveEvent(int32_t id, const CallbackKey& callback);
};

}  // namespace Module
