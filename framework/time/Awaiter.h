#pragma once
// The awaiter of one await of an AsyncTask: a completion flag and one continuation, the
// suspended routine. A routine awaits it with `co_await`; SetResult resumes the routine
// synchronously. A continuation that can never run any more (replaced by another one, renewed
// or destroyed with its awaiter) is destroyed, so its routine's frame is freed, never leaked.
#include <coroutine>
#include <cstdint>

namespace Module {

class IAwaiter {
public:
    virtual ~IAwaiter() = default;
    virtual bool IsCompleted() const = 0;
    virtual void GetResult() = 0;
    virtual void SetResult() = 0;
};

class Awaiter final : public IAwaiter {
public:
    Awaiter() = default;
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() override { Drop(); }

    bool IsCompleted() const override { return m_isComplete; }
    // Stores the continuation in place of any earlier one (which is destroyed).
    void OnCompleted(std::coroutine_handle<> continuation);
    // Runs the continuation if there is one, then marks the awaiter complete (unless it was
    // renewed meanwhile: then the renewed awaiter stays as it is).
    void SetResult() override;
    // Clears the completion flag and forgets the continuation.
    void GetResult() override;
    // A fresh awaiter in place: not complete, no continuation (a held one is destroyed).
    void Renew();

    bool HasContinuation() const { return static_cast<bool>(callback); }

    // The awaitable side.
    bool await_ready() const noexcept { return m_isComplete; }
    void await_suspend(std::coroutine_handle<> h) { OnCompleted(h); }
    void await_resume() { GetResult(); }

private:
    void Drop();
    bool m_isComplete = false;
    std::coroutine_handle<> callback;
    uint32_t generation_ = 0;
};

}  // namespace Module
