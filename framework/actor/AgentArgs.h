#pragma once
// A value with a one-shot listener and callback: updated in place where it is stored, the pair
// fires at most once (the animation playback keeps lists of them).
#include <functional>
#include <utility>

namespace Module {

template <class T>
struct AgentArgs {
    AgentArgs(T value, std::function<bool()> listener, std::function<void()> callback)
        : value(std::move(value)), listener(std::move(listener)), callback(std::move(callback)) {}

    // When the listener is set and answers true: the callback (if set), then both are cleared.
    void OnUpdate() {
        if (!listener || !listener()) return;
        auto fire = std::move(callback);
        listener = nullptr;
        callback = nullptr;
        if (fire) fire();
    }

    T value;
    std::function<bool()> listener;
    std::function<void()> callback;
};

}  // namespace Module
