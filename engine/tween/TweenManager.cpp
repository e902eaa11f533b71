#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Slack for the sums of float frame deltas: a tween of 1 s ends in the frame where 30 deltas of
// 1/30 s add up to it, whatever the rounding.
constexpr double kTolerance = 1e-6;

uint64_t NextSerial() {
    static uint64_t next = 0;  // unique in the process: handles of an ended world never match
    return ++next;
}

float EvaluateCurve(const AnimationCurve& curve, float t) {
    const float last = curve.keys().empty() ? 0.0f : curve.keys().back().time;
    return curve.Evaluate(last > 0.0f ? t * last : t);
}

template <class T>
T Mix(T a, T b, float e) {
    return e == 1.0f ? b : a + (b - a) * e;
}

}  // namespace

TweenManager::~TweenManager() { Shutdown(); }

TweenManager* TweenManager::Current() {
    World* w = World::Current();
    return w ? &w->tweens() : nullptr;
}

int32_t TweenManager::activeCount() const {
    int32_t n = 0;
    for (uint32_t i : live_)
        if (slots_[i].state == State::Live) ++n;
    return n;
}

// ---- handles ----

TweenManager::Record* TweenManager::Find(uint32_t index, uint64_t serial) {
    if (serial == 0 || index >= slots_.size()) return nullptr;
    Record& r = slots_[index];
    return r.serial == serial && r.state == State::Live ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(uint32_t index, uint64_t serial) const {
    return const_cast<TweenManager*>(this)->Find(index, serial);
}

TweenManager::Record* TweenManager::Resolve(const Tween& tween) {
    TweenManager* m = Current();
    return m ? m->Find(tween.index_, tween.serial_) : nullptr;
}

uint32_t TweenManager::Create(Kind kind, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Record& r = slots_[index];
    r.serial = NextSerial();
    r.state = State::Live;
    r.kind = kind;
    r.ease = kDefaultEase;
    r.useCurve = r.ignoreTimeScale = r.paused = r.started = r.stepped = r.completing = r.restartLoop = false;
    r.timeScale = 1;
    r.duration = duration > 0.0f ? duration : 0.0f;  // negative and NaN durations are 0
    r.delay = 0;
    r.delayElapsed = r.elapsed = 0;
    r.target = 0;
    r.idNumber = 0;
    r.idText.clear();
    r.from = r.to = Vector4();
    r.rotationFrom = r.rotationTo = Quaternion::identity();
    r.up = Vector3::up();
    r.parent = kNone;
    r.parentSerial = 0;
    r.sequenceStart = r.lastPlacedAt = 0;
    r.children.clear();
    live_.push_back(index);
    return index;
}

bool TweenManager::IsNested(const Record& r) const { return r.parent != kNone; }

bool TweenManager::IsPlaying(const Record& r) const {
    const Record* root = &r;
    while (root->parent != kNone) root = &slots_[root->parent];
    return !root->paused;
}

void TweenManager::Place(uint32_t sequence, uint64_t serial, Tween tween, bool join) {
    const char* what = join ? "Sequence.Join: " : "Sequence.Append: ";
    Record* s = Find(sequence, serial);
    if (!s) {
        Log::Error(std::string(what) + "the sequence is not active");
        return;
    }
    if (s->stepped || IsNested(*s)) {
        Log::Error(std::string(what) + "the sequence has started or is inside another sequence");
        return;
    }
    Record* c = Find(tween.index_, tween.serial_);
    if (!c || c == s || IsNested(*c) || c->stepped) {
        Log::Error(std::string(what) + "the tween is not active, has started, or is inside a sequence");
        return;
    }
    const float start = join ? s->lastPlacedAt : s->duration;
    c->parent = sequence;
    c->parentSerial = serial;
    c->sequenceStart = start;
    s->lastPlacedAt = start;
    s->duration = std::max(s->duration, start + c->delay + c->duration);
    s->children.push_back({tween.index_, tween.serial_});
}

// ---- running ----

void TweenManager::Update() {
    if (updating_) return;
    updating_ = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens started during this walk are appended beyond n: they wait for the next update.
    for (size_t i = 0, n = live_.size(); i < n; ++i) {
        Record& r = slots_[live_[i]];
        if (r.state != State::Live || IsNested(r) || r.paused) continue;
        Step(r, (r.ignoreTimeScale ? unscaled : scaled) * r.timeScale);
    }
    Compact();
    updating_ = false;
    ResumeWaiters();
}

void TweenManager::Step(Record& r, float dt) {
    r.stepped = true;
    if (!r.started) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return;
        r.elapsed = r.delayElapsed - r.delay;  // the time beyond the delay counts
        if (!ReadStart(r)) return;
    } else {
        r.elapsed += dt;
    }
    Advance(r);
}

void TweenManager::Advance(Record& r) {
    if (r.kind == Kind::Sequence) {
        AdvanceSequence(r);
        return;
    }
    if (r.restartLoop && r.duration > 0.0f && !IsNested(r)) {
        // An endless loop: the cycle's end is never applied; each new cycle begins at the start.
        r.elapsed = std::fmod(r.elapsed, static_cast<double>(r.duration));
        Apply(r, static_cast<float>(r.elapsed / r.duration));
        return;
    }
    const float t = r.duration > 0.0f ? static_cast<float>(std::min(r.elapsed / r.duration, 1.0)) : 1.0f;
    if (!Apply(r, t)) return;
    if (r.elapsed + kTolerance >= r.duration) Finish(r);
}

void TweenManager::AdvanceSequence(Record& s) {
    if (!StillLive(s, TargetAlive(s))) return;
    // The placed tweens are fixed once the sequence runs; each one is reached by the timeline in
    // turn (several may start and end in one update), in the order they were placed.
    for (size_t k = 0; k < s.children.size(); ++k) {
        const Child child = s.children[k];
        Record* c = Find(child.index, child.serial);
        if (!c) continue;
        const double local = s.elapsed - c->sequenceStart - c->delay;
        if (local + kTolerance < 0) continue;
        c->stepped = true;
        if (!c->started && !ReadStart(*c)) {
            if (s.state != State::Live) return;
            continue;
        }
        c->elapsed = std::max(local, 0.0);
        Advance(*c);
        if (s.state != State::Live) return;  // a callback ended the sequence
    }
    if (s.elapsed + kTolerance < s.duration) return;
    for (const Child& child : s.children)
        if (Find(child.index, child.serial)) return;
    Finish(s);
}

// Reads the start values once the delay is over; false when the tween has stopped instead.
bool TweenManager::ReadStart(Record& r) {
    r.started = true;
    bool ok = true;
    if (r.kind == Kind::Float || r.kind == Kind::Vector) {
        ok = TargetAlive(r) && Guarded("Tween getter", [&r] {
            if (r.kind == Kind::Float) {
                r.from.x = r.getFloat();
            } else {
                r.from = r.getVector();
            }
        });
    } else if (r.kind != Kind::Sequence) {
        const Transform* t = TargetTransform(r);
        ok = t != nullptr;
        if (r.kind == Kind::Move && ok) r.from = Vector4(t->position(), 0);
        if (r.kind == Kind::LocalMove && ok) r.from = Vector4(t->localPosition(), 0);
        if (r.kind == Kind::Scale && ok) r.from = Vector4(t->localScale(), 0);
        if ((r.kind == Kind::Rotate || r.kind == Kind::LookAt) && ok) r.rotationFrom = t->rotation();
        if (r.kind == Kind::LocalRotate && ok) r.rotationFrom = t->localRotation();
        if (r.kind == Kind::LookAt && ok) {
            const Vector3 direction = r.to.xyz() - t->position();
            r.rotationTo = direction.sqrMagnitude() < Mathf::kZeroSqrLength ? r.rotationFrom : Quaternion::LookRotation(direction, r.up);
        }
    } else {
        ok = TargetAlive(r);  // a sequence given a target
    }
    return StillLive(r, ok);
}

// Sets the value at elapsed fraction t; false when the tween has stopped instead.
bool TweenManager::Apply(Record& r, float t) {
    const float e = r.useCurve ? EvaluateCurve(r.curve, t) : EvaluateEase(r.ease, t);
    bool ok = true;
    if (r.kind == Kind::Float || r.kind == Kind::Vector) {
        ok = TargetAlive(r) && Guarded("Tween setter", [&r, e] {
            if (r.kind == Kind::Float) {
                r.setFloat(Mix(r.from.x, r.to.x, e));
            } else {
                r.setVector(Mix(r.from, r.to, e));
            }
        });
    } else if (r.kind != Kind::Sequence) {
        Transform* tr = TargetTransform(r);
        ok = tr != nullptr;
        const Vector3 v = Mix(r.from.xyz(), r.to.xyz(), e);
        if (r.kind == Kind::Move && ok) tr->SetPosition(v);
        if (r.kind == Kind::LocalMove && ok) tr->SetLocalPosition(v);
        if (r.kind == Kind::Scale && ok) tr->SetLocalScale(v);
        if ((r.kind == Kind::Rotate || r.kind == Kind::LookAt) && ok)
            tr->SetRotation(e == 1.0f ? r.rotationTo : Quaternion::SlerpUnclamped(r.rotationFrom, r.rotationTo, e));
        if (r.kind == Kind::LocalRotate && ok)
            tr->SetLocalRotation(e == 1.0f ? r.rotationTo : Quaternion::SlerpUnclamped(r.rotationFrom, r.rotationTo, e));
    }
    return StillLive(r, ok);
}

// Ends a tween whose target is gone or whose getter or setter failed (logged); true while it
// is still live (a getter or setter may have killed it).
bool TweenManager::StillLive(Record& r, bool ok) {
    if (!ok) End(r, false);
    return r.state == State::Live;
}

// A transform tween's target id was taken from its transform, and ids are never reused.
Transform* TweenManager::TargetTransform(const Record& r) const { return static_cast<Transform*>(Object::Resolve(r.target)); }

bool TweenManager::TargetAlive(const Record& r) const { return r.target == 0 || Object::Resolve(r.target) != nullptr; }

// ---- ending ----

void TweenManager::Kill(Record& r, bool complete) {
    if (r.completing) return;
    if (!complete) {
        End(r, false);
        return;
    }
    r.completing = true;
    if (!r.started && !ReadStart(r)) return;
    if (r.kind == Kind::Sequence) {
        for (size_t k = 0; k < r.children.size(); ++k) {
            const Child child = r.children[k];
            if (Record* c = Find(child.index, child.serial)) Kill(*c, true);
            if (r.state != State::Live) return;
        }
    } else if (!Apply(r, 1.0f)) {
        return;
    }
    Finish(r);
}

// Normal completion: the end value is applied already.
void TweenManager::Finish(Record& r) {
    std::function<void()> callback = std::move(r.onComplete);
    r.onComplete = nullptr;
    End(r, true);
    if (callback) Guarded("Tween OnComplete", callback);
}

void TweenManager::End(Record& r, bool completed) {
    if (r.state != State::Live) return;
    r.serial = 0;
    r.state = State::Ended;
    resumeQueue_.TakeAll(r.waiters, completed);
    if (r.kind == Kind::Sequence)
        for (const Child& child : r.children)
            if (Record* c = Find(child.index, child.serial)) End(*c, false);
}

// Ended records return to the pool. Their functions are released only here, never while one of
// them may be running.
void TweenManager::Compact() {
    std::erase_if(live_, [this](uint32_t index) {
        Record& r = slots_[index];
        if (r.state != State::Ended) return false;
        r.state = State::Free;
        r.getFloat = nullptr;
        r.setFloat = nullptr;
        r.getVector = nullptr;
        r.setVector = nullptr;
        r.onComplete = nullptr;
        free_.push_back(index);
        return true;
    });
}

void TweenManager::ResumeWaiters() {
    // Routines resumed here may end more tweens: their awaiters join the queue and resume too.
    while (TweenAwaiter* a = resumeQueue_.PopFront()) {
        const std::coroutine_handle<> h = std::exchange(a->handle_, {});
        Guarded("Tween await", [h] { h.resume(); });
    }
}

void TweenManager::Shutdown() {
    // Destroying a waiting frame runs its destructors, which may start or kill tweens: a few
    // rounds until nothing is left.
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (size_t i = 0; i < live_.size(); ++i) {
            Record& r = slots_[live_[i]];
            if (r.state != State::Live) continue;
            any = true;
            End(r, false);
        }
        while (TweenAwaiter* a = resumeQueue_.PopFront()) {
            any = true;
            Routine::Discard(std::exchange(a->handle_, {}));
        }
        if (!any) break;
    }
    Compact();
}

// ---- awaiting ----

TweenAwaiter::~TweenAwaiter() {
    if (list_) list_->Remove(this);
}

bool TweenAwaiter::await_ready() const { return TweenManager::Resolve(Tween(index_, serial_)) == nullptr; }

bool TweenAwaiter::await_suspend(std::coroutine_handle<> handle) {
    TweenManager::Record* r = TweenManager::Resolve(Tween(index_, serial_));
    if (!r) return false;  // ended meanwhile: go on at once
    handle_ = handle;
    r->waiters.PushBack(this);
    return true;
}

void TweenWaitList::PushBack(TweenAwaiter* a) {
    a->list_ = this;
    a->prev_ = tail_;
    a->next_ = nullptr;
    if (tail_) {
        tail_->next_ = a;
    } else {
        head_ = a;
    }
    tail_ = a;
}

void TweenWaitList::Remove(TweenAwaiter* a) {
    if (a->prev_) {
        a->prev_->next_ = a->next_;
    } else {
        head_ = a->next_;
    }
    if (a->next_) {
        a->next_->prev_ = a->prev_;
    } else {
        tail_ = a->prev_;
    }
    a->list_ = nullptr;
    a->prev_ = a->next_ = nullptr;
}

TweenAwaiter* TweenWaitList::PopFront() {
    TweenAwaiter* a = head_;
    if (a) Remove(a);
    return a;
}

void TweenWaitList::TakeAll(TweenWaitList& from, bool completed) {
    while (TweenAwaiter* a = from.PopFront()) {
        a->completed_ = completed;
        PushBack(a);
    }
}

}  // namespace engine
