#pragma once
// The engine's waits: what a Routine can `co_await` (see engine/core/Routine.h), and the queue
// that the World polls them in.
//
// Every wait is polled by the current World: the frame waits at the routine phase (after the
// per-frame hooks), the end-of-frame waits at the end-of-frame phase. A wait object lives in the
// suspended routine's frame; destroying the frame takes the wait out of its queue.
// Waiting outside a World is a failure that ends the routine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/IEnumerator.h"
#include "engine/core/Routine.h"

namespace engine {

class WaitQueue;

namespace detail {

class WaitNode {
public:
    WaitNode() = default;
    // A wait is moved (into the routine's frame) only before it begins waiting.
    WaitNode(WaitNode&& other) noexcept : startFrame_(other.startFrame_) {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode();

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() noexcept {
        if (promise_) promise_->running = true;
    }

    // True when the routine may continue; called once per poll of its queue.
    virtual bool Poll() = 0;

protected:
    virtual bool AtEndOfFrame() const { return false; }
    // The frame count when the wait began; frame waits are first ready in a later frame.
    int32_t startFrame_ = 0;

private:
    friend class engine::WaitQueue;
    RoutinePromise* promise_ = nullptr;
    WaitQueue* queue_ = nullptr;
    size_t slot_ = 0;
};

}  // namespace detail

// Continues in the next frame, at its routine phase.
class NextFrame final : public detail::WaitNode {
public:
    bool Poll() override;
};

// Continues at the end of the current frame (the next frame's end when begun in that phase).
class EndOfFrame final : public detail::WaitNode {
public:
    bool Poll() override { return true; }

protected:
    bool AtEndOfFrame() const override { return true; }
};

// Continues once the given seconds of scaled time have passed (never while the scale is 0).
class WaitForSeconds final : public detail::WaitNode {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h);
    bool Poll() override;

private:
    float seconds_;
    double until_ = 0;
};

// Continues once the given seconds of unscaled time have passed.
class WaitForSecondsRealtime final : public detail::WaitNode {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h);
    bool Poll() override;

private:
    float seconds_;
    double until_ = 0;
};

// Continues at the first routine phase of a later frame in which the predicate holds.
// A predicate that throws is logged and ends the routine.
class WaitUntil final : public detail::WaitNode {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool Poll() override;

private:
    std::function<bool()> predicate_;
};

// Waits on an enumerator: calls MoveNext at once (no suspension when it returns false), then once
// per frame at the routine phase until it returns false. The enumerator must outlive the wait,
// or be given as a shared pointer, which the wait keeps alive.
class WaitEnumerator final : public detail::WaitNode {
public:
    explicit WaitEnumerator(IEnumerator& e) : e_(&e) {}
    explicit WaitEnumerator(std::shared_ptr<IEnumerator> e) : keep_(std::move(e)), e_(keep_.get()) {}
    bool await_ready() { return e_ == nullptr || !e_->MoveNext(); }
    bool Poll() override;

private:
    std::shared_ptr<IEnumerator> keep_;
    IEnumerator* e_;
};

// An ordered list of waiting routines, polled in registration order. A routine that begins
// waiting during a poll is first polled in the next one.
class WaitQueue {
public:
    WaitQueue() = default;
    WaitQueue(const WaitQueue&) = delete;
    WaitQueue& operator=(const WaitQueue&) = delete;
    ~WaitQueue() { DiscardAll(); }

    void Add(detail::WaitNode* node, detail::RoutinePromise* promise);
    void Remove(detail::WaitNode* node);
    // Polls every wait once; ready ones leave the queue and their routines continue.
    void Poll();
    // Ends every waiting routine (their frames are destroyed).
    void DiscardAll();
    size_t Count() const { return nodes_.size() - holes_; }

private:
    void Compact();
    std::vector<detail::WaitNode*> nodes_;
    size_t holes_ = 0;
    bool polling_ = false;
};

}  // namespace engine
