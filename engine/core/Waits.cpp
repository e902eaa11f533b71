/*
 * Parks suspended routines in the World's wait queues and resumes each one when its condition
 * holds. Suspending notes the current frame and adds the wait to a queue. A poll asks the waits in
 * order, takes the ready ones out and resumes their routines. Removal only blanks a slot, so
 * indices hold during a poll; compaction closes the gaps afterwards.
 */
#include "engine/core/Waits.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Sums of float frame deltas land a hair short of the exact total.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

namespace detail {

WaitNode::~WaitNode() {
    if (queue_) queue_->Remove(this);
}

void WaitNode::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    World* world = World::Current();
    if (!world) throw std::logic_error("a routine waited while no world runs");
    promise_ = &h.promise();
    startFrame_ = Time::frameCount();
    (AtEndOfFrame() ? world->EndOfFrameWaits() : world->FrameWaits()).Add(this, promise_);
    promise_->running = false;
}

}  // namespace detail

bool NextFrame::Poll() { return Time::frameCount() > startFrame_; }

void WaitForSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
    // The deadline is fixed before the base call puts the node in a queue, because Poll compares
    // against it.
    until_ = Time::timeAsDouble() + seconds_;
    WaitNode::await_suspend(h);
}

bool WaitForSeconds::Poll() { return Time::frameCount() > startFrame_ && Time::timeAsDouble() + kTimeTolerance >= until_; }

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
    until_ = Time::unscaledTimeAsDouble() + seconds_;
    WaitNode::await_suspend(h);
}

bool WaitForSecondsRealtime::Poll() {
    return Time::frameCount() > startFrame_ && Time::unscaledTimeAsDouble() + kTimeTolerance >= until_;
}

// An empty predicate counts as true, so such a wait ends in the next frame.
bool WaitUntil::Poll() { return Time::frameCount() > startFrame_ && (!predicate_ || predicate_()); }

// The frame test must stay first: MoveNext advances the enumerator, and await_ready has already
// called it once in the starting frame.
bool WaitEnumerator::Poll() { return Time::frameCount() > startFrame_ && !e_->MoveNext(); }

void WaitQueue::Add(detail::WaitNode* node, detail::RoutinePromise* promise) {
    node->promise_ = promise;
    node->queue_ = this;
    node->slot_ = nodes_.size();
    nodes_.push_back(node);
}

void WaitQueue::Remove(detail::WaitNode* node) {
    nodes_[node->slot_] = nullptr;
    node->queue_ = nullptr;
    ++holes_;
}

void WaitQueue::Poll() {
    polling_ = true;
    // Fixed before the loop: with 3 waits, one that a resumed routine adds lands in slot 3 and is
    // left for the next poll.
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::WaitNode* node = nodes_[i];
        if (!node) continue;
        bool ready = false;
        const bool polled = Guarded("Routine wait", [&] { ready = node->Poll(); });
        if (!polled) {
            // A failing wait ends its routine.
            Remove(node);
            node->promise_->Discard();
            continue;
        }
        if (!ready) continue;
        detail::RoutinePromise* promise = node->promise_;
        Remove(node);
        promise->Resume();  // the node lives in the routine's frame: do not touch it after this
    }
    polling_ = false;
    Compact();
}

void WaitQueue::DiscardAll() {
    // The size is read again on each pass, so a wait added while routines are being discarded is
    // discarded too.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        detail::WaitNode* node = nodes_[i];
        if (!node) continue;
        Remove(node);
        node->promise_->Discard();
    }
    nodes_.clear();
    holes_ = 0;
}

void WaitQueue::Compact() {
    if (holes_ == 0 || polling_) return;
    std::erase(nodes_, nullptr);
    // Every node must know its new place, or a later Remove would blank another node's slot: [a,
    // null, b] becomes [a, b] and b's slot_ goes from 2 to 1.
    for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->slot_ = i;
    holes_ = 0;
}

}  // namespace engine
