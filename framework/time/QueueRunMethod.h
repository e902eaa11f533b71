#pragma once
// A queue of actions of which the system tick runs at most one per frame, oldest first.
#include <cstddef>
#include <functional>

namespace Module {

class QueueRunMethod {
public:
    static void EnqueueAction(std::function<void()> action);
    // Removes the oldest action and runs it (once per frame, from the system tick).
    static void Update();
    static size_t Count();
    // Empties the queue (tests).
    static void Reset();
};

}  // namespace Module
