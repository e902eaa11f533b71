#pragma once
// The one coroutine type of the codebase. It serves the engine's component-owned timed routines
// and the framework's awaiting routines alike.
//
// Contract (relied on by framework/core):
// - Start: calling a function that returns `Routine` runs its body at once, on the caller's stack,
//   up to its first suspension (or its end).
// - Awaiting: a routine can `co_await`
//     * the engine waits of engine/core/Waits.h (NextFrame, EndOfFrame, WaitForSeconds,
//       WaitForSecondsRealtime, WaitUntil, WaitEnumerator), polled by the current World;
//     * another `Routine` (a nested routine: the parent continues when the child ends);
//     * any foreign awaitable (await_ready / await_suspend / await_resume, or one with
//       `operator co_await`) that stores the std::coroutine_handle it is given and later either
//       resumes it (`h.resume()`, synchronously, from its own poll) or destroys it (`h.destroy()`).
// - Ownership: a routine is owned either by a component (`Component::StartRoutine`) or by nobody
//   (detached: the `Routine` object is dropped or kept only as a weak view). A detached routine
//   suspended on a foreign awaiter belongs to that awaiter: it must be resumed once or destroyed
//   once with `Routine::Discard(h)` (the same as `h.destroy()`); destroying it runs the
//   destructors of its locals, never any further statement, and is leak-free.
// - Stopping: `Component::StopRoutine/StopAllRoutines`, deactivation or destruction of the owner,
//   and `Routine::Stop` end a routine. A routine suspended on an engine wait or on a nested
//   routine is destroyed at once. A routine that is running, or suspended on a foreign awaiter
//   (whose handle the engine cannot take back), is cancelled instead: it leaves its owner, and at
//   its next resumption or `co_await` it unwinds without running another statement. So the
//   foreign awaiter's later `resume()` or `destroy()` is always safe.
// - Failure: an exception escaping a routine body is written to the error log (its message is the
//   entry) and ends only that routine; a parent awaiting it continues as after a normal end.
//   Do not wrap a `co_await` in `catch (...)`: it would swallow the cancellation.
// - Parameters by value; no capturing lambdas as coroutines.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Routine;

namespace detail {

class RoutinePromise;
class WaitNode;
struct NestedRoutineAwaiter;

// Thrown inside a cancelled routine to unwind it; never logged, never escapes the routine.
struct RoutineCancelled {};

template <class A>
decltype(auto) GetAwaiter(A&& a) {
    if constexpr (requires { std::forward<A>(a).operator co_await(); }) {
        return std::forward<A>(a).operator co_await();
    } else if constexpr (requires { operator co_await(std::forward<A>(a)); }) {
        return operator co_await(std::forward<A>(a));
    } else {
        return std::forward<A>(a);
    }
}

// Wraps a foreign awaiter: marks the routine as suspended outside the engine's reach and
// unwinds it on resumption when it was cancelled meanwhile.
template <class Inner>
struct ForeignAwaiter {
    Inner inner;
    RoutinePromise* self = nullptr;

    bool await_ready() { return inner.await_ready(); }
    template <class H>
    auto await_suspend(H h);
    decltype(auto) await_resume();
};

class RoutinePromise {
public:
    RoutinePromise();
    ~RoutinePromise();
    RoutinePromise(const RoutinePromise&) = delete;
    RoutinePromise& operator=(const RoutinePromise&) = delete;

    Routine get_return_object() noexcept;
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    template <class A>
    decltype(auto) await_transform(A&& a) {
        if (cancelled) throw RoutineCancelled{};
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<WaitNode, D>) {
            return std::forward<A>(a);
        } else if constexpr (std::is_same_v<D, Routine>) {
            return AwaitNested(std::move(a));
        } else {
            using Aw = decltype(GetAwaiter(std::forward<A>(a)));
            using Stored = std::conditional_t<std::is_lvalue_reference_v<Aw>, Aw, std::remove_cvref_t<Aw>>;
            return ForeignAwaiter<Stored>{GetAwaiter(std::forward<A>(a)), this};
        }
    }

    std::coroutine_handle<RoutinePromise> Handle() { return std::coroutine_handle<RoutinePromise>::from_promise(*this); }
    uint64_t Id() const { return id_; }

    // Ends the routine: destroys the frame now when it is suspended on an engine wait or a nested
    // routine; otherwise cancels it (see the contract above). It leaves its owner either way.
    void Discard();
    // Continues a routine suspended on an engine wait.
    void Resume() { Handle().resume(); }

    // State, read and written by the engine's awaiters, owners and the Routine view.
    Routine* view = nullptr;                  // the Routine object still viewing this frame
    Component* owner = nullptr;               // the owning component, or none (detached)
    NestedRoutineAwaiter* parent = nullptr;   // the awaiter in the parent frame waiting for us
    bool running = true;                      // executing (between a resumption and a suspension)
    bool foreignWait = false;                 // suspended on a foreign awaiter
    bool cancelled = false;
    bool completed = false;

private:
    NestedRoutineAwaiter AwaitNested(Routine child);
    uint64_t id_;
};

// The awaiter of `co_await childRoutine`: the parent frame owns the child until it ends.
struct NestedRoutineAwaiter {
    RoutinePromise* child = nullptr;
    RoutinePromise* self = nullptr;
    std::coroutine_handle<RoutinePromise> parentHandle;

    explicit NestedRoutineAwaiter(RoutinePromise* c) : child(c) {}
    NestedRoutineAwaiter(NestedRoutineAwaiter&& o) noexcept;
    NestedRoutineAwaiter(const NestedRoutineAwaiter&) = delete;
    ~NestedRoutineAwaiter();
    bool await_ready() const noexcept { return child == nullptr; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() noexcept {
        if (self) self->running = true;
    }
};

template <class Inner>
template <class H>
auto ForeignAwaiter<Inner>::await_suspend(H h) {
    self->running = false;
    self->foreignWait = true;
    return inner.await_suspend(h);
}

template <class Inner>
decltype(auto) ForeignAwaiter<Inner>::await_resume() {
    self->running = true;
    self->foreignWait = false;
    if (self->cancelled) throw RoutineCancelled{};
    return inner.await_resume();
}

}  // namespace detail

// A weak, move-only view of a running routine. Dropping it leaves the routine running.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True once the routine has ended (finished, failed, stopped) or for an empty view.
    bool Done() const { return promise_ == nullptr; }
    // The routine's id (0 once done).
    uint64_t Id() const;
    // Ends the routine (see the contract's "Stopping").
    void Stop();
    // For a foreign awaiter that holds a suspended routine it will never resume: destroys it.
    static void Discard(std::coroutine_handle<> h) { h.destroy(); }

private:
    friend class detail::RoutinePromise;
    friend class Component;
    explicit Routine(detail::RoutinePromise* p);
    // Gives up the view and hands the frame to the caller (null when done).
    detail::RoutinePromise* Release();
    detail::RoutinePromise* promise_ = nullptr;
};

// Names a routine started on a component, for StopRoutine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
