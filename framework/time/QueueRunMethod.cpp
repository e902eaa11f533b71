/*
 * Keeps pending actions in one static queue shared by all callers and runs them in the order they
 * came.
 */
#include "framework/time/QueueRunMethod.h"

#include <deque>

namespace Module {
namespace {
std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}
}  // namespace

void QueueRunMethod::EnqueueAction(std::function<void()> action) { Queue().push_back(std::move(action)); }

void QueueRunMethod::Update() {
    auto& queue = Queue();
    if (queue.empty()) return;
    const std::function<void()> action = std::move(queue.front());
    // Removed before it runs, so an action may enqueue more or reset the queue, and one that
    // throws is not run again.
    queue.pop_front();
    if (action) action();
}

size_t QueueRunMethod::Count() { return Queue().size(); }

void QueueRunMethod::Reset() { Queue().clear(); }

}  // namespace Module
