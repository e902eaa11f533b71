#pragma once
// The shared start-up progress object that every manager's Init receives and marks done.
// A routine that yields it waits while MoveNext() returns true. The counter counts finished
// steps from 0 up to maxProcess and never goes back.
#include <any>
#include <cstdint>

namespace Module {

class AsyncLoadProcess {
public:
    AsyncLoadProcess() = default;
    virtual ~AsyncLoadProcess() = default;

    // The advance operation of a yielded object: true while the current step is not done.
    virtual bool MoveNext() { return !m_IsDone; }
    // Reported to the routine runner at each poll; nothing sets it.
    virtual const std::any& Current() const { return current_; }
    // Starts a new step: not done; the counter is unchanged.
    virtual void Reset() { m_IsDone = false; }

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

}  // namespace Module
