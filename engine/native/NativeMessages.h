#pragma once
// Messages from the native side to the game: a scene object's name, a method name and one text.
// The native side queues them from any call (NativeMessages::Send); they are delivered on the
// main thread once per frame, between the engine's hooks, to the receivers of the named object.
//
// Delivery: NativeMessages::Deliver() runs once per frame. A NativeMessagePump component does
// it at the very start of the frame's updates (its execution order is the lowest); the
// framework's receiver object carries one. Deliver swaps the queue, then drains it: a message
// sent during the delivery waits for the next frame. Each message goes to the first receiver
// component of the object (an active object found by World::Find) that takes its method; a
// message without such an object or receiver is logged and dropped, and a receiver's failure is
// logged and the next message still delivered.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// A component that takes native messages by method name.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    // Handles the message and answers true, or answers false for a method it does not have.
    virtual bool OnNativeMessage(std::string_view method, const std::string& text) = 0;
};

class NativeMessages {
public:
    // Queues a message for the next delivery.
    static void Send(std::string objectName, std::string method, std::string text);
    // Queues a message for the first delivery at or after `realtime` seconds of
    // Time::realtimeSinceStartup (scripted replies of the native side).
    static void SendAt(double realtime, std::string objectName, std::string method, std::string text);

    // Delivers the due messages to the current world's objects; at most once per frame (a second
    // call in the same frame does nothing).
    static void Deliver();

    // Messages waiting for a delivery (timed ones included).
    static size_t PendingCount();
    // Drops every waiting message and the once-per-frame mark.
    static void Reset();
};

// Runs NativeMessages::Deliver() at the start of every frame's updates while it is enabled.
class NativeMessagePump : public Component {
protected:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
