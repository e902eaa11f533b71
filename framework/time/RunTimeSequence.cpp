/*
 * Runs queued steps by handing control from one to the next: each NextAction call completes the
 * running step, then either begins the front of the queue or ends the sequence.
 */
#include "framework/time/RunTimeSequence.h"

namespace Module {
namespace {
int32_t& TotalCount() {
    static int32_t total = 0;
    return total;
}
}  // namespace

RunTimeSequence::RunTimeSequence() : m_id(++TotalCount()) {}

int32_t RunTimeSequence::totalCount() { return TotalCount(); }

void RunTimeSequence::Add(std::shared_ptr<IRunTime> runtime) {
    if (!runtime) return;
    ++m_totalChild;
    runtime->SetIndex(m_totalChild);
    m_queue.push_back(std::move(runtime));
}

void RunTimeSequence::AddRange(const std::vector<std::shared_ptr<IRunTime>>* list) {
    if (!list) return;
    for (const auto& step : *list) Add(step);
}

void RunTimeSequence::AddSequence(RunTimeSequence& sequence) {
    // Joining itself would loop for ever, since each step popped from the front would go back on
    // the end.
    if (&sequence == this) return;
    while (!sequence.m_queue.empty()) {
        std::shared_ptr<IRunTime> step = std::move(sequence.m_queue.front());
        sequence.m_queue.pop_front();
        Add(std::move(step));
    }
}

void RunTimeSequence::NextAction() {
    // Queue size equals the count only until the first step is popped: with three steps added, 3
    // equals 3, then 2 does not. An empty sequence also raises onStart, then completes.
    if (static_cast<int32_t>(m_queue.size()) == m_totalChild && !m_isComplete) onStart.Invoke();
    // Held while it runs: a clear inside its calls must not free it under them.
    if (std::shared_ptr<IRunTime> running = m_run) running->Complete();
    if (m_isComplete) return;
    if (m_queue.empty()) {
        onComplete.Invoke();
        // Set after the hooks, so an onComplete handler still finds the flag false.
        m_isComplete = true;
        if (autoDestroy) Clear();
        return;
    }
    m_run = std::move(m_queue.front());
    m_queue.pop_front();
    // A step may call NextAction inside BeginAction and so replace m_run; this copy keeps it alive
    // until its call returns.
    const std::shared_ptr<IRunTime> begun = m_run;
    begun->BeginAction();
    onNextAction.Invoke(m_run.get());
}

void RunTimeSequence::Clear() {
    m_queue.clear();
    m_run = nullptr;
    m_totalChild = 0;
    m_isComplete = false;
    onStart.Clear();
    onNextAction.Clear();
    onComplete.Clear();
}

bool RunTimeSequence::isComplete() const { return (m_queue.empty() && m_isComplete) || ListenerSaysComplete(); }

}  // namespace Module
