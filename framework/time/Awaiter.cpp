/*
 * Resumes or destroys the one stored routine handle, emptying the field first so that re-entrant
 * calls never meet a stale handle.
 */
#include "framework/time/Awaiter.h"

#include <utility>

#include "engine/core/Routine.h"

namespace Module {

void Awaiter::Drop() {
    if (callback) engine::Routine::Discard(std::exchange(callback, {}));
}

void Awaiter::OnCompleted(std::coroutine_handle<> continuation) {
    Drop();
    callback = continuation;
}

void Awaiter::SetResult() {
    const uint32_t generation = generation_;
    if (std::coroutine_handle<> h = std::exchange(callback, {})) h.resume();
    if (generation == generation_) m_isComplete = true;
}

void Awaiter::GetResult() {
    m_isComplete = false;
    // Only forgotten, not destroyed: await_resume calls this from inside the routine that is now
    // running.
    callback = {};
}

void Awaiter::Renew() {
    Drop();
    m_isComplete = false;
    ++generation_;
}

}  // namespace Module
