#pragma once
// The awaitable handed out by every wait of Async. Tasks are pooled: a completed task goes back
// to the free queue before its routine resumes, so a routine that starts a new wait at once may
// receive the same task again (with a fresh awaiter).
//
//   co_await Async::WaitforSeconds(1.0f, this);
//
// Awaiting takes a fresh awaiter (GetAwaiter); awaiting one task twice replaces the first
// awaiter, and the routine that awaited first is destroyed (it could never resume).
#include <cstddef>

#include "framework/time/Awaiter.h"

namespace Module {

class AsyncTask {
public:
    AsyncTask() = default;
    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;

    // The oldest task of the free queue, or a new one; either way with a fresh awaiter.
    static AsyncTask& GetTask();
    // A fresh awaiter in place of the earlier one.
    Awaiter& GetAwaiter();
    // Returns the task to the free queue, then completes its awaiter (the routine resumes here).
    void SetResult();
    Awaiter& awaiter() { return m_awaiter; }

    Awaiter& operator co_await() { return GetAwaiter(); }

    // Tasks waiting in the free queue.
    static size_t PoolCount();
    // Frees the pooled tasks (routines still holding one of their awaiters are destroyed).
    static void ClearPool();

private:
    Awaiter m_awaiter;
};

}  // namespace Module
