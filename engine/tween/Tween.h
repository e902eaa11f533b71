#pragma once
// Tween: the handle of a property animation (engine/tween/Tweens.h starts them). A handle is an
// index into the current world's tween pool plus a serial number that is unique in the process:
// once the tween completes or is killed (or its slot is reused, or its world ends) the handle
// reads as inactive and every operation on it does nothing. Handles are cheap to copy and safe to
// keep anywhere, also in static state across worlds.
//
// Awaiting: `bool completed = co_await tween;` from an engine::Routine (or any coroutine). The
// routine resumes inside the tween phase of the frame in which the tween completes (after its
// completion callback), with true; a tween that is killed, or stops because its target was
// destroyed, resumes it at the next tween phase with false; an inactive tween does not suspend
// (false). When the world ends first, the waiting routine is destroyed, never resumed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class TweenAwaiter;
class TweenManager;
class TweenWaitList;

class Tween {
public:
    // The empty handle: inactive.
    Tween() = default;

    // True while the tween runs, waits out its delay or is paused: not yet completed or killed.
    bool IsActive() const;
    // Active and not paused (a tween inside a sequence plays while its sequence plays).
    bool IsPlaying() const;

    // Fluent settings; each returns the handle. Set them before the first tween update (the
    // frame's tween phase) for them to shape the whole tween.
    // Seconds to wait before starting (start values are read when the delay is over).
    Tween& SetDelay(float seconds);
    // A standard easing (kDefaultEase when none is set).
    Tween& SetEase(Ease ease);
    // Easing by a curve (copied): the eased fraction is curve(t * time of its last key).
    Tween& SetEase(const AnimationCurve& curve);
    // Runs on unscaled time (at any time scale, 0 included) instead of scaled time.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // A factor on the tween's frame delta (scaled or unscaled); may change every frame. 0 holds
    // the tween where it stands; negative values count as 0.
    Tween& SetTimeScale(float scale);
    // Repeats without end, every cycle starting again from the start values (never completes;
    // kill it to stop). Not for tweens placed in a sequence.
    Tween& SetRestartLoops();
    // An identifier for KillById: a number (any object id, or another key the caller owns; 0 is
    // none) or a text (empty is none). A tween has at most one of each.
    Tween& SetId(uint64_t id);
    Tween& SetId(std::string_view id);
    // The object the tween animates, for KillByTarget and the destroyed-target rule: a tween whose
    // target is destroyed stops silently (no completion callback). Transform tweens have their
    // transform as target already.
    Tween& SetTarget(const Object* target);
    // The completion callback (replaces any earlier one). Runs once, after the end value has been
    // applied; the tween already reads as inactive inside it. Not run for a kill without completing.
    Tween& OnComplete(std::function<void()> callback);

    // Pauses and resumes (a paused tween keeps its place, its delay included).
    void Pause();
    void Play();
    // Ends the tween. With complete, it jumps to its end value and runs its completion callback
    // (a sequence completes every tween inside it, in order); without, it stops where it stands.
    void Kill(bool complete = false);

    TweenAwaiter operator co_await() const;

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenAwaiter;
    friend class TweenManager;
    friend class Tweens;
    Tween(uint32_t index, uint64_t serial) : serial_(serial), index_(index) {}

    uint64_t serial_ = 0;
    uint32_t index_ = 0;
};

// What `co_await tween` suspends on. It lives in the awaiting coroutine's frame and leaves the
// tween's waiting list when that frame is destroyed.
class TweenAwaiter {
public:
    TweenAwaiter(uint32_t index, uint64_t serial) : serial_(serial), index_(index) {}
    // Movable only before it suspends.
    TweenAwaiter(TweenAwaiter&& other) noexcept : serial_(other.serial_), index_(other.index_) {}
    TweenAwaiter(const TweenAwaiter&) = delete;
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;
    ~TweenAwaiter();

    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<> handle);
    // True when the tween completed; false when it was killed or stopped.
    bool await_resume() const noexcept { return completed_; }

private:
    friend class TweenManager;
    friend class TweenWaitList;
    uint64_t serial_;
    uint32_t index_;
    bool completed_ = false;
    std::coroutine_handle<> handle_;
    // Intrusive links of the list it waits in (a tween's, or the manager's resume queue).
    TweenWaitList* list_ = nullptr;
    TweenAwaiter* prev_ = nullptr;
    TweenAwaiter* next_ = nullptr;
};

// An intrusive FIFO list of awaiters (no allocation).
class TweenWaitList {
public:
    bool empty() const { return head_ == nullptr; }
    void PushBack(TweenAwaiter* a);
    void Remove(TweenAwaiter* a);
    TweenAwaiter* PopFront();
    // Moves every awaiter of `from` to the end of this list, marking them with `completed`.
    void TakeAll(TweenWaitList& from, bool completed);

private:
    TweenAwaiter* head_ = nullptr;
    TweenAwaiter* tail_ = nullptr;
};

}  // namespace engine
