#pragma once
// The shared start-up progress object that every manager's Init receives and marks done.
// It is an engine enumerator: a routine that waits on it (`co_await engine::WaitEnumerator(p)`)
// stays suspended while MoveNext() returns true. The counter counts finished steps from 0 up to
// maxProcess and never goes back.
#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/IEnumerator.h"

namespace Module {

class AsyncLoadProcess : public engine::IEnumerator {
public:
    AsyncLoadProcess() = default;
    ~AsyncLoadProcess() override = default;

    // The advance operation of a yielded object: true while the current step is not done.
    bool MoveNext() override { return !m_IsDone; }
    // Reported to the routine runner at each poll; nothing sets it.
    virtual const std::any& Current() const { return current_; }
    // Starts a new step: not done; the counter is unchanged.
    void Reset() override { m_IsDone = false; }

    // Marks the current step finished and counts it (at most maxProcess).
    void SetComplete();

    bool IsDone() const { return m_IsDone; }
    void SetIsDone(bool done) { m_IsDone = done; }
    // Finished steps over maxProcess, 0 to 1.
    float Process() const;
    // Finished steps.
    float currentProcess() const { return static_cast<float>(process1); }

private:
    bool m_IsDone = false;
    int32_t maxProcess = 100;
    int32_t process1 = 0;
    std::any current_;
};

// How start-up steps hand the process on: shared, so that a completion callback arriving late
// (after its entry is gone) still finds a live object.
using AsyncLoadProcessPtr = std::shared_ptr<AsyncLoadProcess>;

}  // namespace Module
