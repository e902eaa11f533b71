// The animator phase: for each layer the asked call, the clocks and their events, the end of a
// cross-fade and the transition tests (the order is written in Animator.h).
#include <algorithm>
#include <iterator>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Rounding can leave a clock just short of an event's time, so a clip time of 0.499995 s already
// counts as reaching an event at 0.5 s.
constexpr double kSecondsEpsilon = 1e-5;     // event times against clip times
constexpr double kNormalizedEpsilon = 1e-6;  // exit times and cross-fade ends
constexpr int64_t kMostLoopsPerUpdate = 64;  // events of a looping clip fire at most this many passes per phase

// The pair of blend-tree children around x: the lower one, the upper one and the upper's weight.
struct Blend {
    size_t lower = 0;
    size_t upper = 0;
    double weight = 0;
};

// Children must be sorted by threshold and there must be at least one, as `last` would wrap on an
// empty list. With thresholds 0, 2 and 6 and x = 3, k stops at 1, the span is 4 and the result is
// {1, 2, 0.25}. Outside the range the end child plays alone with weight 0.
Blend BlendAt(const AnimatorState& state, float x) {
    const auto& m = state.motions;
    const size_t last = m.size() - 1;
    if (last == 0 || x <= m.front().threshold) return {};
    if (x >= m.back().threshold) return {last, last, 0};
    size_t k = 0;
    while (k + 1 < last && m[k + 1].threshold <= x) ++k;
    const double span = static_cast<double>(m[k + 1].threshold) - m[k].threshold;
    return {k, k + 1, span > 0 ? (x - m[k].threshold) / span : 0.0};
}

}  // namespace

// Called after every callback, which may have changed the animator. `moving_` is set only while
// Move runs its layers; then being disabled or playing a clip directly also ends the update.
// Outside a phase only destruction and a new generation count.
bool Animator::StillRunning(uint64_t generation) const {
    if (IsDestroyed() || generation_ != generation) return false;
    return moving_ == 0 || (isActiveAndEnabled() && !clipPlaying_);
}

// ---- the state machine's shape ----

Animator::Clock Animator::StartClock(int32_t index, int32_t state, double offset) const {
    // Runs no hook and leaves `entered` and `updated` false: the caller stores the clock in the
    // layer first and then calls Enter.
    Clock clock;
    clock.state = state;
    // The clock keeps raw pointers into the controller's vectors and, through `speedValue`, into
    // `values_`. None of these may be reallocated or replaced while a clock still uses them.
    clock.def = &controller_->layers()[static_cast<size_t>(index)].states[static_cast<size_t>(state)];
    clock.clip = &controller_->animationClips()[static_cast<size_t>(clock.def->motions.front().clip)];
    clock.normalizedTime = offset;
    const AnimatorState& def = *clock.def;
    static const float kOne = 1.0f;
    clock.blend = def.isBlendTree();
    clock.speed = def.speed;
    // Holding the address rather than the value lets a change of the parameter act on the next
    // step without a lookup. `kOne` is static because the pointer outlives this call.
    clock.speedValue = def.speedParameter >= 0 ? &values_[static_cast<size_t>(def.speedParameter)].f : &kOne;
    if (!def.isBlendTree()) {
        // 0 marks a clip without length; Step sends such clocks to Advance, which has its own rule
        // for them.
        clock.invLength = clock.clip->length > 0 ? 1.0 / clock.clip->length : 0.0;
        // Inclusive, so an event lying exactly on the start offset fires with the first movement.
        SeekEvents(clock, true);
    }
    // Only exit-time transitions at or above 1, or on a clip that does not loop, wait for a time.
    const bool always = !controller_->layers()[static_cast<size_t>(index)].anyStateTransitions.empty() ||
                        def.anyWithoutExitTime || (def.earliestExitTime < 1 && (def.isBlendTree() || clock.clip->loop));
    // Minus infinity means a test every phase. Otherwise, with 1.5 as the lowest exit time, tests
    // begin at 1.499999; with no transitions at all the value is infinity and they never run. A
    // looping state with exit time 0.9 cannot wait this way, since it passes that point again in
    // each loop.
    clock.testFrom = always ? -std::numeric_limits<double>::infinity()
                            : static_cast<double>(def.earliestExitTime) - kNormalizedEpsilon;
    return clock;
}

// A blend tree's length follows its parameter at the moment of the call: children of 1 s and 2 s
// with an upper weight of 0.25 give 1.25 s. The length can therefore differ from one phase to the
// next.
double Animator::LengthOf(const Clock& clock) const {
    const AnimatorState& state = *clock.def;
    if (!state.isBlendTree()) return clock.clip->length;
    const auto& clips = controller_->animationClips();
    const auto length = [&](size_t m) { return static_cast<double>(clips[static_cast<size_t>(state.motions[m].clip)].length); };
    const Blend b = BlendAt(state, FloatAt(state.blendParameter));
    return (1 - b.weight) * length(b.lower) + b.weight * length(b.upper);
}

// The heaviest child alone decides a blend tree's events and looping. An even split of 0.5 goes to
// the lower child. `clip` is set on both paths.
const AnimatorMotion& Animator::HeaviestOf(const Clock& clock, const AnimationClip*& clip) const {
    const AnimatorState& state = *clock.def;
    if (!state.isBlendTree()) {
        clip = clock.clip;
        return state.motions.front();
    }
    const Blend b = BlendAt(state, FloatAt(state.blendParameter));
    const AnimatorMotion& motion = state.motions[b.weight > 0.5 ? b.upper : b.lower];
    clip = &controller_->animationClips()[static_cast<size_t>(motion.clip)];
    return motion;
}

bool Animator::LoopsOf(const Clock& clock) const {
    const AnimationClip* clip = nullptr;
    HeaviestOf(clock, clip);
    return clip->loop;
}

AnimatorStateInfo Animator::InfoOf(const Clock& clock) const {
    AnimatorStateInfo info;
    info.shortNameHash = clock.def->nameHash;
    info.normalizedTime = static_cast<float>(clock.normalizedTime);
    info.length = static_cast<float>(LengthOf(clock));
    info.loop = LoopsOf(clock);
    return info;
}

// ---- the phase ----

// A one-clip clock that has started moves here without calls; the rest goes through Advance.
inline bool Animator::Step(Clock& clock, double dt, double& moved, uint64_t generation) {
    // Three cases need Advance: a blend tree, whose length must be worked out anew, the first
    // movement, which has to mark the start as included, and a clip without length, where the
    // scaling below would divide nothing.
    if (clock.blend || !clock.updated || !(clock.invLength > 0)) return Advance(clock, dt, moved, generation);
    const double from = clock.normalizedTime;
    clock.from = from;
    clock.fromIncluded = false;
    moved = 0;
    // `dt` already contains the animator's own speed; here the state's speed and its parameter are
    // applied on top.
    const double seconds = dt * static_cast<double>(clock.speed * *clock.speedValue);
    // Written as a negation so that NaN stands still as well as zero and negative speeds. `from`
    // equals the current time by now, so a standing clock crosses no exit time.
    if (!(seconds > 0)) return true;
    // With dt 0.02, speed 2 and a 0.5 s clip, 0.04 s times an inverse length of 2 advances the
    // normalised time by 0.08.
    const double to = from + seconds * clock.invLength;
    clock.normalizedTime = to;
    moved = to - from;
    // `fireAt` is in normalised time, so a phase with nothing due ends on this comparison. False
    // means a callback ended the update, and the caller must return without touching the layer
    // again.
    return to < clock.fireAt || FireFromCursor(clock, generation);
}

void Animator::Prefetch() const {
    for (const Layer& layer : layers_) __builtin_prefetch(&layer);
}

void Animator::Move(float scaledDelta, float unscaledDelta) {
    double dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * static_cast<double>(speed);
    if (!(dt > 0)) dt = 0;  // a negative or broken speed stands still
    // While a clip is played directly the state machine stands still. At 1.9 s of a 2 s clip, a
    // step of 0.3 s gives 0.2 s when looping and stops at 2 s when not.
    if (clipPlaying_) {
        clipTime_ += dt;
        if (clip_.loop && clip_.length > 0) clipTime_ = std::fmod(clipTime_, static_cast<double>(clip_.length));
        else clipTime_ = std::min(clipTime_, static_cast<double>(clip_.length));
        return;
    }
    if (!controller_) return;
    // The copy is what callbacks are measured against: once `generation_` differs from it,
    // StillRunning fails and the references held by this phase must no longer be used.
    const uint64_t generation = generation_;
    moving_ = generation;
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        const auto index = static_cast<int32_t>(i);
        // The common case inline: one clock, nothing asked.
        if (layer.current.entered && !layer.asked && !layer.inTransition) {
            double moved = 0;
            if (!Step(layer.current, dt, moved, generation)) break;
            // Tested after the step, because an exit time is compared with the movement just made,
            // from `from` to `normalizedTime`.
            if (layer.current.normalizedTime >= layer.current.testFrom && !TestTransitions(index, generation)) break;
            continue;
        }
        if (!MoveLayer(index, dt, generation)) break;
    }
    // Reached after a break too. Freeing waits until the loop has unwound, since a callback that
    // ended the update returns through code that may still refer to what it retired.
    moving_ = 0;
    if (!retired_.empty() || !retiredControllers_.empty()) FreeRetired();
}

bool Animator::MoveLayer(int32_t index, double dt, uint64_t generation) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    // The default state is entered on the first phase, even before a waiting call. A Play asked
    // earlier therefore still gives the default state its enter hook and then its exit hook.
    if (!layer.current.entered && !Enter(index, layer.current, generation)) return false;
    if (layer.asked) {
        // Copied and cleared before it is applied: a hook run by Apply may ask for another call,
        // which then stays pending for the next phase instead of being lost.
        const Pending call = layer.pending;
        layer.asked = false;
        if (!Apply(index, call, generation)) return false;
    }
    double sourceMoved = 0;
    if (!Step(layer.current, dt, sourceMoved, generation)) return false;
    if (layer.inTransition) {
        double destinationMoved = 0;
        if (!Step(layer.next, dt, destinationMoved, generation)) return false;
        // The unit must match `duration`: seconds for a fixed one, otherwise normalised movement
        // of the measured state. A duration of 0.25 measured on a 2 s state is used up after 0.5 s
        // of play.
        layer.elapsed += layer.fixed ? dt : layer.measureDestination ? destinationMoved : sourceMoved;
        if (layer.elapsed + kNormalizedEpsilon >= layer.duration) {
            // The destination moves over with its time and event position, and was entered when
            // the cross-fade began, so no enter hook runs here. The swap comes before Exit, so the
            // source's hook already finds the layer in its new state.
            Clock source = layer.current;
            layer.current = layer.next;
            layer.next = {};
            layer.inTransition = false;
            if (!Exit(index, source, generation)) return false;
        }
    }
    // No transition is tested during a cross-fade. The phase that completes one goes on to test
    // the new current state.
    return layer.inTransition || layer.current.normalizedTime < layer.current.testFrom || TestTransitions(index, generation);
}

// Calls measure a relative duration on the destination, hence the `true`; transitions from the
// controller pass false and measure the source.
bool Animator::Apply(int32_t index, const Pending& call, uint64_t generation) {
    if (call.instant) return Switch(index, call.state, call.offset, generation);
    return Begin(index, call.state, call.duration, call.fixed, call.offset, true, generation);
}

// The new clock is in place before any hook runs, so the old ones are copied first. Hooks run in
// the order source exit, unfinished destination exit, new state enter. A switch to the state
// already playing restarts it and runs both its exit and enter hooks.
bool Animator::Switch(int32_t index, int32_t state, double offset, uint64_t generation) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    const Clock source = layer.current;
    const Clock destination = layer.next;
    const bool crossFading = layer.inTransition;
    layer.current = StartClock(index, state, offset);
    layer.next = {};
    layer.inTransition = false;
    Clock stopped = source;
    if (stopped.entered && !Exit(index, stopped, generation)) return false;
    stopped = destination;
    if (crossFading && stopped.entered && !Exit(index, stopped, generation)) return false;
    return Enter(index, layer.current, generation);
}

bool Animator::Begin(int32_t index, int32_t state, double duration, bool fixed, double offset, bool measureDestination,
                     uint64_t generation) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    if (layer.inTransition) {  // the cross-fade goes on from the transition's destination
        // A layer holds two clocks at most, so the old source exits at once and the former
        // destination becomes the new source.
        Clock source = layer.current;
        layer.current = layer.next;
        layer.next = {};
        layer.inTransition = false;
        if (!Exit(index, source, generation)) return false;
    }
    const Clock destination = StartClock(index, state, offset);
    // A fraction of a state without length has nothing to measure, so the cross-fade becomes an
    // immediate switch.
    if (!fixed && LengthOf(measureDestination ? destination : layer.current) <= 0) duration = 0;
    // The hook order differs between the two ways: Switch exits the source before entering the
    // destination, while a cross-fade enters the destination now and exits the source only when it
    // ends.
    if (duration <= 0) return Switch(index, state, offset, generation);
    layer.next = destination;
    layer.inTransition = true;
    layer.duration = duration;
    layer.elapsed = 0;
    layer.fixed = fixed;
    layer.measureDestination = measureDestination;
    return Enter(index, layer.next, generation);
}

bool Animator::Advance(Clock& clock, double dt, double& moved, uint64_t generation) {
    const AnimatorState& state = *clock.def;
    clock.from = clock.normalizedTime;
    clock.fromIncluded = false;
    moved = 0;
    const double seconds = dt * static_cast<double>(clock.speed * *clock.speedValue);
    // Returning before `updated` is set keeps the first movement for later: a phase with zero
    // delta does not use up the events at the start time.
    if (!(seconds > 0)) return true;
    const double from = clock.normalizedTime;
    const bool first = !clock.updated;
    double to = from;
    if (state.isBlendTree()) {
        const double length = LengthOf(clock);
        // Without a length the first movement jumps to at least 1, which satisfies exit times up
        // to 1, and after that the time stands.
        to = length > 0 ? from + seconds / length : first ? std::max(from, 1.0) : from;
    } else {
        to = clock.invLength > 0 ? from + seconds * clock.invLength : first ? std::max(from, 1.0) : from;
    }
    clock.normalizedTime = to;
    clock.updated = true;
    clock.fromIncluded = first;
    moved = to - from;
    if (!state.isBlendTree()) return to < clock.fireAt || FireFromCursor(clock, generation);
    // The heaviest child can change between phases, so a blend tree keeps no place in an event
    // list and scans the range just covered.
    const AnimationClip* clip = nullptr;
    const AnimatorMotion& motion = HeaviestOf(clock, clip);
    return motion.events.empty() || FireEvents(motion, *clip, from, to, first, generation);
}

// A one-clip state keeps its place in its event list (the pass and the next event), so a phase
// in which nothing fires costs one comparison.
bool Animator::FireFromCursor(Clock& clock, uint64_t generation) {
    const std::vector<AnimationEvent>& events = clock.def->motions.front().events;
    const AnimationClip& clip = *clock.clip;
    const double length = clip.length;
    // Measured on a clock that never wraps: a normalised time of 2.25 on a 2 s clip is 4.5 s.
    const double end = clock.normalizedTime * length + kSecondsEpsilon;
    if (!clip.loop || length <= 0) {
        while (clock.cursor < events.size() && events[clock.cursor].time <= end) {
            // The cursor moves on and is aimed again before the event is delivered, so the clock
            // no longer counts this event as due while its handler runs.
            const AnimationEvent& event = events[clock.cursor++];
            AimCursor(clock);
            if (!Deliver(event, clip.name, generation)) return Interrupted(clock, generation);
        }
        return true;
    }
    for (int64_t passes = 0; passes < kMostLoopsPerUpdate; ++passes) {
        // In pass 2 of a 2 s clip an event marked at 0.5 s is due at 4.5 s.
        const double shift = static_cast<double>(clock.pass) * length;
        while (clock.cursor < events.size() && events[clock.cursor].time + shift <= end) {
            const AnimationEvent& event = events[clock.cursor++];
            AimCursor(clock);
            if (!Deliver(event, clip.name, generation)) return Interrupted(clock, generation);
        }
        // A pass is left only when its events are used up and the next pass begins within this
        // movement.
        if (clock.cursor < events.size() || shift + length > end) return true;
        ++clock.pass;
        clock.cursor = 0;
        AimCursor(clock);
    }
    SeekEvents(clock, false);  // a runaway clock: the passes beyond the limit are skipped
    return true;
}

// The update ended inside the events: those still due are dropped, as a scanning clock would.
bool Animator::Interrupted(Clock& clock, uint64_t generation) {
    // With a changed generation the clock itself may be gone, so it is touched only when the
    // number still matches.
    if (generation_ == generation) SeekEvents(clock, false);
    return false;
}

void Animator::AimCursor(Clock& clock) {
    const std::vector<AnimationEvent>& events = clock.def->motions.front().events;
    const double length = clock.clip->length;
    const double shift = static_cast<double>(clock.pass) * length;
    // Beyond the last event of a looping clip the aim is the first event of the next pass, though
    // `cursor` stays at the end of the list; FireFromCursor turns the pass when that time comes.
    if (clock.cursor < events.size()) clock.nextEventAt = shift + events[clock.cursor].time;
    else if (clock.clip->loop && length > 0 && !events.empty()) clock.nextEventAt = shift + length + events.front().time;
    else clock.nextEventAt = std::numeric_limits<double>::infinity();
    // For a 2 s looping clip in pass 1 with its next event at 0.5 s, `nextEventAt` is 2.5 and
    // `fireAt` is 1.249995. The infinite case comes first so that a clip without length stops
    // asking once its events are used up.
    if (std::isinf(clock.nextEventAt)) clock.fireAt = clock.nextEventAt;
    else if (length > 0) clock.fireAt = (clock.nextEventAt - kSecondsEpsilon) / length;
    else clock.fireAt = -std::numeric_limits<double>::infinity();  // a clip without length: at its first update
}

void Animator::SeekEvents(Clock& clock, bool fromIncluded) {
    const AnimationClip& clip = *clock.clip;
    const double length = clip.length;
    double at = clock.normalizedTime * length;
    clock.pass = 0;
    if (clip.loop && length > 0) {
        // At normalised time 1.25 a looping 2 s clip is in pass 1 at 0.5 s. A clip that does not
        // loop stays in pass 0 with its full time.
        clock.pass = static_cast<int64_t>(std::floor(clock.normalizedTime));
        at -= static_cast<double>(clock.pass) * length;
    }
    const std::vector<AnimationEvent>& events = clock.def->motions.front().events;
    // Included, an event within the tolerance of the current time is still to come; excluded, it
    // counts as already fired. The first match is the next event because the list is sorted by
    // time.
    const double from = fromIncluded ? at - kSecondsEpsilon : at + kSecondsEpsilon;
    const auto next = std::find_if(events.begin(), events.end(),
                                   [&](const AnimationEvent& e) { return fromIncluded ? e.time >= from : e.time > from; });
    clock.cursor = static_cast<size_t>(next - events.begin());
    AimCursor(clock);
}

bool Animator::FireEvents(const AnimatorMotion& motion, const AnimationClip& clip, double from, double to, bool first,
                          uint64_t generation) {
    // `motion.events` must not be empty, as its ends are read below; Advance checks this before
    // calling.
    const double length = clip.length;
    const double start = from * length;
    const double end = to * length;
    // The events of one pass placed `shift` seconds on: those in (start, end] ([start, end] first).
    const auto pass = [&](double shift, double last) {
        for (const AnimationEvent& event : motion.events) {
            const double t = event.time + shift;
            // The list is sorted, so the first event past the end finishes the pass.
            if (t > last + kSecondsEpsilon) break;
            if (first ? t < start - kSecondsEpsilon : t <= start + kSecondsEpsilon) continue;
            if (!Deliver(event, clip.name, generation)) return false;
        }
        return true;
    };
    if (!clip.loop || length <= 0) {
        const double last = std::min(end, length);
        if (motion.events.back().time <= start + kSecondsEpsilon && !first) return true;  // all behind
        return motion.events.front().time > last + kSecondsEpsilon || pass(0, last);
    }
    // For a 1 s clip moving from 0.9 to 2.1, passes 0 to 2 are looked at, and an event at 0.05
    // fires at 1.05 and 2.05. Stepping back by the tolerance keeps the earlier pass in view when
    // the movement starts on a loop boundary.
    const auto firstPass = static_cast<int64_t>(std::floor((start - kSecondsEpsilon) / length));
    const auto lastPass = std::min(static_cast<int64_t>(std::floor((end + kSecondsEpsilon) / length)), firstPass + kMostLoopsPerUpdate);
    for (int64_t k = std::max<int64_t>(firstPass, 0); k <= lastPass; ++k)
        if (!pass(static_cast<double>(k) * length, end)) return false;
    return true;
}

// ---- transitions ----

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    const auto& parameters = controller_->parameters();
    // Conditions are joined by "and"; an empty list holds, which lets a transition go on its exit
    // time alone.
    for (const AnimatorCondition& c : transition.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isFloat = parameters[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, const Clock& clock) const {
    const double e = transition.exitTime;
    // Here an exit time once reached stays reached, so the transition can still start later, when
    // its conditions come to hold.
    if (e >= 1 || !LoopsOf(clock)) return clock.normalizedTime + kNormalizedEpsilon >= e;
    // A looping state reaches an exit time below 1 once per pass: crossed during this phase?
    const double reached = std::floor(clock.normalizedTime - e + kNormalizedEpsilon);
    if (reached < 0) return false;
    const double at = e + reached;
    return clock.fromIncluded ? at >= clock.from - kNormalizedEpsilon : at > clock.from + kNormalizedEpsilon;
}

bool Animator::TestTransitions(int32_t index, uint64_t generation) {
    const Layer& layer = layers_[static_cast<size_t>(index)];
    const Clock& clock = layer.current;
    const AnimatorState& state = *clock.def;
    // An any-state transition to the state already playing is passed over; otherwise conditions
    // that stay true would restart it again and again. The first transition that holds wins, so
    // list order is priority.
    for (const AnimatorStateTransition& t : layer.def->anyStateTransitions)
        if (t.destination != clock.state && ConditionsHold(t)) return StartTransition(index, t, generation);
    for (const AnimatorStateTransition& t : state.transitions)
        if ((!t.hasExitTime || ExitTimeReached(t, clock)) && ConditionsHold(t)) return StartTransition(index, t, generation);
    return true;
}

bool Animator::StartTransition(int32_t index, const AnimatorStateTransition& transition, uint64_t generation) {
    const auto& parameters = controller_->parameters();
    // Triggers are used up before Begin runs any hook, so one set again by a hook survives. The
    // values are shared by the layers, so a later layer in the same phase no longer sees the
    // trigger.
    for (const AnimatorCondition& c : transition.conditions)
        if (parameters[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    return Begin(index, transition.destination, transition.duration, transition.hasFixedDuration, transition.offset, false,
                 generation);
}

// ---- hooks ----

namespace {

// Runs one hook of a behaviour or receiver; a failure is logged with the animator's object.
template <class F>
void Shielded(const SceneObject* object, std::string_view hook, std::string_view detail, F&& f) {
    // A lambda, so the text is built only when a hook fails.
    const auto where = [&] {
        return "Animator on '" + (object ? object->name() : std::string("?")) + "': " + std::string(hook) + " " + std::string(detail);
    };
    // Nothing thrown gets past this point, which is what lets callers lower `callbackDepth_` with
    // a plain statement afterwards.
    try {
        f();
    } catch (const std::exception& e) {
        LogFailure(where(), e.what());
    } catch (...) {
        LogFailure(where(), "unknown failure");
    }
}

}  // namespace

bool Animator::Enter(int32_t index, Clock& clock, uint64_t generation) {
    // Set before the hooks, so a hook that ends the update does not cause the state to be entered
    // a second time in the next phase.
    clock.entered = true;
    return RunStateHooks(index, clock, true, generation);
}

bool Animator::Exit(int32_t index, Clock& clock, uint64_t generation) {
    clock.entered = false;
    return RunStateHooks(index, clock, false, generation);
}

bool Animator::RunStateHooks(int32_t index, const Clock& clock, bool enter, uint64_t generation) {
    // This list runs parallel to the state's `behaviours` in the controller: entry i here belongs
    // to the type name at i there.
    const auto& list = layers_[static_cast<size_t>(index)].behaviours[static_cast<size_t>(clock.state)];
    if (list.empty()) return true;
    const AnimatorState& state = *clock.def;
    // Taken once, so each behaviour sees the same times even if an earlier hook changes a
    // parameter.
    const AnimatorStateInfo info = InfoOf(clock);
    for (size_t i = 0; i < list.size(); ++i) {
        StateMachineBehaviour* b = list[i].get();
        ++callbackDepth_;
        Shielded(gameObject(), enter ? "OnStateEnter of" : "OnStateExit of", state.behaviours[i].type, [&] {
            if (enter) b->OnStateEnter(*this, info, index);
            else b->OnStateExit(*this, info, index);
        });
        --callbackDepth_;
        // Checked before `list` is read again, because the hook may have replaced the layers that
        // own it. The remaining behaviours are then not called.
        if (!StillRunning(generation)) return false;
    }
    return true;
}

void Animator::RaiseEvent(const AnimationEvent& event) {
    // The empty clip name only shortens the message logged when nobody handles the event.
    Deliver(event, {}, generation_);
    FreeRetired();
}

// The object's components with their receiver side (null for none), kept while the component
// list holds the same objects (ids are never reused, so equal ids are the same components).
const std::vector<Animator::ComponentReceiver>& Animator::Receivers(const SceneObject& object) {
    const auto& components = object.components();
    bool same = receivers_.size() == components.size();
    // Ids are compared position by position, so a changed order rebuilds the list as well.
    // Components without a receiver side keep an entry, or the sizes would never match.
    for (size_t i = 0; same && i < components.size(); ++i) same = components[i]->Id() == receivers_[i].id;
    if (!same) {
        receivers_.clear();
        for (const auto& c : components)
            receivers_.push_back({c->Id(), c.get(), dynamic_cast<IAnimationEventReceiver*>(c.get())});
    }
    return receivers_;
}

bool Animator::Deliver(const AnimationEvent& event, std::string_view clip, uint64_t generation) {
    SceneObject* object = gameObject();
    if (!object) return false;
    // The receivers as the dispatch begins (most objects have one or two); one destroyed
    // meanwhile is passed over.
    const std::vector<ComponentReceiver>& known = Receivers(*object);
    // Copied because a handler may change the components or raise another event, and either can
    // rebuild `receivers_` under `known`. The first eight need no allocation; with ten receivers,
    // index 8 is read from `many[0]`.
    ComponentReceiver few[8];
    std::vector<ComponentReceiver> many;
    size_t count = 0;
    for (const ComponentReceiver& r : known) {
        if (!r.receiver || r.component->IsDestroyed()) continue;
        if (count < std::size(few)) few[count] = r;
        else many.push_back(r);
        ++count;
    }
    bool received = false;
    for (size_t i = 0; i < count; ++i) {
        const ComponentReceiver& r = i < std::size(few) ? few[i] : many[i - std::size(few)];
        if (r.component->IsDestroyed()) continue;
        bool handled = false;
        ++callbackDepth_;
        Shielded(object, "event", event.functionName, [&] {
            handled = true;  // a receiver that fails had the handler
            handled = r.receiver->OnAnimationEvent(event);
        });
        --callbackDepth_;
        // Each receiver gets the event, even after one has handled it.
        received = received || handled;
    }
    // Logged once per function name, so a looping clip does not repeat the message in every pass.
    if (!received && std::find(unreceived_.begin(), unreceived_.end(), event.functionName) == unreceived_.end()) {
        unreceived_.push_back(event.functionName);
        Log::Error("Animator on '" + object->name() + "': AnimationEvent '" + event.functionName + "'" +
                   (clip.empty() ? std::string() : " of clip '" + std::string(clip) + "'") + " has no receiver");
    }
    return StillRunning(generation);
}

}  // namespace engine
