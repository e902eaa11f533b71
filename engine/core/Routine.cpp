/*
 * Runs the lifetime of coroutine frames and the links between a frame, its view, its owner and a
 * waiting parent. A frame ends by reaching its final suspension, by being discarded, or by a
 * foreign awaiter destroying it. Each path clears the links on both sides before a frame is freed,
 * so nothing keeps a pointer to it.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {
namespace {
uint64_t NextRoutineId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

RoutinePromise::RoutinePromise() : id_(NextRoutineId()) {}

RoutinePromise::~RoutinePromise() {
    if (view) view->promise_ = nullptr;
    if (owner) owner->ForgetRoutine(this);
    if (parent) {
        // Destroyed before its end (its waiter discarded it): the parent can never continue.
        NestedRoutineAwaiter* waiting = parent;
        parent = nullptr;
        waiting->child = nullptr;
        // The parent is suspended on this child, not running, so Discard destroys its frame at
        // once, and the same step repeats up a chain of waiting parents.
        if (!completed && waiting->self) waiting->self->Discard();
    }
}

Routine RoutinePromise::get_return_object() noexcept { return Routine(this); }

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& p = h.promise();
    p.completed = true;
    std::coroutine_handle<> next = std::noop_coroutine();
    if (p.parent) {
        NestedRoutineAwaiter* waiting = p.parent;
        // Both links are cut before the frame is destroyed: otherwise the promise's destructor
        // would discard the parent that is about to continue, and the parent's awaiter would later
        // discard a freed child.
        p.parent = nullptr;
        waiting->child = nullptr;
        next = waiting->parentHandle;
    }
    h.destroy();
    // Returning the handle transfers control straight to the parent; with no parent, the no-op
    // coroutine hands control back to whoever resumed this routine.
    return next;
}

void RoutinePromise::unhandled_exception() noexcept {
    try {
        // Rethrowing lets the handlers sort the active exception by type. The routine then goes on
        // to its final suspension, so a waiting parent still continues.
        throw;
    } catch (const RoutineCancelled&) {
        // A stopped routine unwinding: not a failure.
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("routine failed: unknown failure");
    }
}

void RoutinePromise::Discard() {
    if (owner) {
        Component* c = owner;
        // Cleared before the call so that the promise's destructor does not ask the owner to
        // forget this routine a second time.
        owner = nullptr;
        c->ForgetRoutine(this);
    }
    // A running frame must not be destroyed, and a foreign awaiter still holds the handle of the
    // other kind. Both are only flagged, and the flag throws at the next co_await or foreign
    // resumption.
    if (running || foreignWait) {
        cancelled = true;
        return;
    }
    Handle().destroy();
}

// A child that already ended releases null, which makes the awaiter ready, so the parent goes on
// without suspending.
NestedRoutineAwaiter RoutinePromise::AwaitNested(Routine child) { return NestedRoutineAwaiter(child.Release()); }

NestedRoutineAwaiter::NestedRoutineAwaiter(NestedRoutineAwaiter&& o) noexcept
    : child(o.child), self(o.self), parentHandle(o.parentHandle) {
    o.child = nullptr;
}

NestedRoutineAwaiter::~NestedRoutineAwaiter() {
    if (child) {
        RoutinePromise* c = child;
        child = nullptr;
        // The child may outlive this awaiter if it is only cancelled, so it must not keep a
        // pointer into the parent's frame.
        c->parent = nullptr;
        c->Discard();
    }
}

void NestedRoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    self = &h.promise();
    self->running = false;
    parentHandle = h;
    // Set only here, once the awaiter rests in the suspended parent's frame; earlier moves
    // therefore have no back pointer to repair.
    child->parent = this;
}

}  // namespace detail

Routine::Routine(detail::RoutinePromise* p) : promise_(p) { p->view = this; }

Routine::Routine(Routine&& other) noexcept : promise_(other.promise_) {
    other.promise_ = nullptr;
    if (promise_) promise_->view = this;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The routine viewed until now is let go, not stopped.
        if (promise_) promise_->view = nullptr;
        promise_ = other.promise_;
        other.promise_ = nullptr;
        if (promise_) promise_->view = this;
    }
    return *this;
}

Routine::~Routine() {
    if (promise_) promise_->view = nullptr;
}

uint64_t Routine::Id() const { return promise_ ? promise_->Id() : 0; }

void Routine::Stop() {
    // The view is emptied first, so Done() is true at once even when the routine is only
    // cancelled.
    if (detail::RoutinePromise* p = Release()) p->Discard();
}

detail::RoutinePromise* Routine::Release() {
    detail::RoutinePromise* p = promise_;
    if (p) p->view = nullptr;
    promise_ = nullptr;
    return p;
}

}  // namespace engine
