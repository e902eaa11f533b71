/*
 * Turns handle calls into edits of pooled records. Setters resolve the index and serial through
 * the current world's manager, write to the live record and return the same handle for chaining;
 * Step, Advance and Apply read those fields later. Calls that would upset a sequence's timeline
 * are refused for nested tweens, while Kill and sequence placement go to the manager.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Hands `nested` back unchanged, so callers go on only when it is false.
bool RefuseNested(const char* operation, bool nested) {
    if (nested) Log::Error(std::string("Tween.") + operation + ": a tween inside a sequence is driven by its sequence");
    return nested;
}

}  // namespace

bool Tween::IsActive() const { return TweenManager::Resolve(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const TweenManager::Record* r = TweenManager::Resolve(*this);
    return r && TweenManager::Current()->IsPlaying(*r);
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) {
        // Place has already counted the delay in the sequence's length, so a later change would
        // make that length wrong. NaN fails the comparison and becomes 0.
        if (!RefuseNested("SetDelay", r->parent != TweenManager::kNone)) r->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) {
        r->ease = ease;
        // Apply tests this flag before `ease`, so the last SetEase call wins.
        r->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) {
        r->curve = curve;  // reuses the pooled record's key storage
        r->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) r->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) r->timeScale = scale > 0.0f ? scale : 0.0f;
    return *this;
}

Tween& Tween::SetRestartLoops() {
    // Advance wraps the elapsed time: with a duration of 2, 5 s elapsed becomes 1, so t is 0.5.
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) r->restartLoop = true;
    return *this;
}

Tween& Tween::SetId(uint64_t id) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) r->idNumber = id;
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) r->idText.assign(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    TweenManager::Record* r = TweenManager::Resolve(*this);
    if (!r) return *this;
    using Kind = TweenManager::Kind;
    // TargetTransform casts the resolved object to Transform, so a transform tween must keep its
    // transform's id.
    if (r->kind != Kind::Float && r->kind != Kind::Vector && r->kind != Kind::Sequence) {
        Log::Error("Tween.SetTarget: a transform tween's target is its transform");
        return *this;
    }
    r->target = target ? target->Id() : 0;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenManager::Record* r = TweenManager::Resolve(*this)) r->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    TweenManager::Record* r = TweenManager::Resolve(*this);
    // Update and IsPlaying look at the outermost record's flag, so pausing a nested tween would
    // have no effect.
    if (r && !RefuseNested("Pause", r->parent != TweenManager::kNone)) r->paused = true;
}

void Tween::Play() {
    TweenManager::Record* r = TweenManager::Resolve(*this);
    if (r && !RefuseNested("Play", r->parent != TweenManager::kNone)) r->paused = false;
}

void Tween::Kill(bool complete) {
    TweenManager::Record* r = TweenManager::Resolve(*this);
    if (r && !RefuseNested("Kill", r->parent != TweenManager::kNone)) TweenManager::Current()->Kill(*r, complete);
}

TweenAwaiter Tween::operator co_await() const { return TweenAwaiter(index_, serial_); }

// Append starts at the sequence's current end, Join at the last placed start. Append A (1 s),
// Append B (2 s), Join C (3 s) gives starts 0, 1, 1 and a length of 4.
Sequence& Sequence::Append(Tween tween) {
    if (TweenManager* m = TweenManager::Current()) m->Place(index_, serial_, tween, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenManager* m = TweenManager::Current()) m->Place(index_, serial_, tween, true);
    return *this;
}

}  // namespace engine
