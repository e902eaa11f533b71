// The animator phase: for each layer the asked call, the clocks and their events, the end of a
// cross-fade and the transition tests (the order is written in Animator.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kSecondsEpsilon = 1e-5;     // event times against clip times
constexpr double kNormalizedEpsilon = 1e-6;  // exit times and cross-fade ends
constexpr int64_t kMostLoopsPerUpdate = 64;  // events of a looping clip fire at most this many passes per phase

// The pair of blend-tree children around x: the lower one, the upper one and the upper's weight.
struct Blend {
    size_t lower = 0;
    size_t upper = 0;
    double weight = 0;
};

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

bool Animator::StillRunning(uint64_t generation) const {
    if (IsDestroyed() || generation_ != generation) return false;
    return moving_ == 0 || (isActiveAndEnabled() && !clipPlaying_);
}

// ---- the state machine's shape ----

const AnimatorState& Animator::StateOf(int32_t index, const Clock& clock) const {
    return controller_->layers()[static_cast<size_t>(index)].states[static_cast<size_t>(clock.state)];
}

double Animator::LengthOf(const AnimatorState& state) const {
    const auto& clips = controller_->animationClips();
    const auto length = [&](size_t m) { return static_cast<double>(clips[static_cast<size_t>(state.motions[m].clip)].length); };
    if (!state.isBlendTree()) return length(0);
    const Blend b = BlendAt(state, FloatAt(state.blendParameter));
    return (1 - b.weight) * length(b.lower) + b.weight * length(b.upper);
}

const AnimatorMotion& Animator::HeaviestOf(const AnimatorState& state) const {
    if (!state.isBlendTree()) return state.motions.front();
    const Blend b = BlendAt(state, FloatAt(state.blendParameter));
    return state.motions[b.weight > 0.5 ? b.upper : b.lower];
}

AnimatorStateInfo Animator::InfoOf(int32_t index, const Clock& clock) const {
    const AnimatorState& state = StateOf(index, clock);
    AnimatorStateInfo info;
    info.shortNameHash = state.nameHash;
    info.normalizedTime = static_cast<float>(clock.normalizedTime);
    info.length = static_cast<float>(LengthOf(state));
    info.loop = controller_->animationClips()[static_cast<size_t>(HeaviestOf(state).clip)].loop;
    return info;
}

// ---- the phase ----

void Animator::Move() {
    double dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
                static_cast<double>(speed);
    if (!(dt > 0)) dt = 0;  // a negative or broken speed stands still
    if (clipPlaying_) {
        clipTime_ += dt;
        if (clip_.loop && clip_.length > 0) clipTime_ = std::fmod(clipTime_, static_cast<double>(clip_.length));
        else clipTime_ = std::min(clipTime_, static_cast<double>(clip_.length));
        return;
    }
    if (!controller_) return;
    const std::shared_ptr<AnimatorController> keep = controller_;  // outlives a swap made by a hook
    const uint64_t generation = generation_;
    moving_ = generation;
    for (int32_t i = 0; i < layerCount(); ++i)
        if (!MoveLayer(i, dt, generation)) break;
    moving_ = 0;
    FreeRetired();
}

bool Animator::MoveLayer(int32_t index, double dt, uint64_t generation) {
    Layer& layer = *layers_[static_cast<size_t>(index)];
    if (!layer.current.entered && !Enter(index, layer.current, generation)) return false;
    if (layer.pending.set) {
        const Pending call = layer.pending;
        layer.pending = {};
        if (!Apply(index, call, generation)) return false;
    }
    double sourceMoved = 0;
    if (!Advance(index, layer.current, dt, sourceMoved, generation)) return false;
    if (layer.inTransition) {
        double destinationMoved = 0;
        if (!Advance(index, layer.next, dt, destinationMoved, generation)) return false;
        layer.elapsed += layer.fixed ? dt : layer.measureDestination ? destinationMoved : sourceMoved;
        if (layer.elapsed + kNormalizedEpsilon >= layer.duration) {
            Clock source = layer.current;
            layer.current = layer.next;
            layer.next = {};
            layer.inTransition = false;
            if (!Exit(index, source, generation)) return false;
        }
    }
    return layer.inTransition || TestTransitions(index, generation);
}

bool Animator::Apply(int32_t index, const Pending& call, uint64_t generation) {
    if (call.instant) return Switch(index, call.state, call.offset, generation);
    return Begin(index, call.state, call.duration, call.fixed, call.offset, true, generation);
}

bool Animator::Switch(int32_t index, int32_t state, double offset, uint64_t generation) {
    Layer& layer = *layers_[static_cast<size_t>(index)];
    const Clock source = layer.current;
    const Clock destination = layer.next;
    const bool crossFading = layer.inTransition;
    layer.current = {};
    layer.current.state = state;
    layer.current.normalizedTime = offset;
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
    Layer& layer = *layers_[static_cast<size_t>(index)];
    if (layer.inTransition) {  // the cross-fade goes on from the transition's destination
        Clock source = layer.current;
        layer.current = layer.next;
        layer.next = {};
        layer.inTransition = false;
        if (!Exit(index, source, generation)) return false;
    }
    const auto& states = controller_->layers()[static_cast<size_t>(index)].states;
    const AnimatorState& measured = measureDestination ? states[static_cast<size_t>(state)] : StateOf(index, layer.current);
    if (!fixed && LengthOf(measured) <= 0) duration = 0;
    if (duration <= 0) return Switch(index, state, offset, generation);
    layer.next = {};
    layer.next.state = state;
    layer.next.normalizedTime = offset;
    layer.inTransition = true;
    layer.duration = duration;
    layer.elapsed = 0;
    layer.fixed = fixed;
    layer.measureDestination = measureDestination;
    return Enter(index, layer.next, generation);
}

bool Animator::Advance(int32_t index, Clock& clock, double dt, double& moved, uint64_t generation) {
    const AnimatorState& state = StateOf(index, clock);
    clock.from = clock.to = clock.normalizedTime;
    clock.fromIncluded = false;
    moved = 0;
    const double rate = state.speed * (state.speedParameter >= 0 ? FloatAt(state.speedParameter) : 1.0f);
    const double seconds = dt * rate;
    if (!(seconds > 0)) return true;
    const double length = LengthOf(state);
    const double from = clock.normalizedTime;
    const bool first = !clock.updated;
    const double to = length > 0 ? from + seconds / length : first ? std::max(from, 1.0) : from;
    clock.normalizedTime = to;
    clock.updated = true;
    clock.to = to;
    clock.fromIncluded = first;
    moved = to - from;
    return FireEvents(HeaviestOf(state), from, to, first, generation);
}

bool Animator::FireEvents(const AnimatorMotion& motion, double from, double to, bool first, uint64_t generation) {
    if (motion.events.empty()) return true;
    const AnimationClip& clip = controller_->animationClips()[static_cast<size_t>(motion.clip)];
    const double length = clip.length;
    const double start = from * length;
    const double end = to * length;
    // The events of one pass placed `shift` seconds on: those in (start, end] ([start, end] first).
    const auto pass = [&](double shift, double last) {
        for (const AnimationEvent& event : motion.events) {
            const double t = event.time + shift;
            if (t > last + kSecondsEpsilon) break;
            if (first ? t < start - kSecondsEpsilon : t <= start + kSecondsEpsilon) continue;
            if (!Deliver(event, clip.name, generation)) return false;
        }
        return true;
    };
    if (!clip.loop || length <= 0) return pass(0, std::min(end, length));
    const auto firstPass = static_cast<int64_t>(std::floor((start - kSecondsEpsilon) / length));
    const auto lastPass = std::min(static_cast<int64_t>(std::floor((end + kSecondsEpsilon) / length)), firstPass + kMostLoopsPerUpdate);
    for (int64_t k = std::max<int64_t>(firstPass, 0); k <= lastPass; ++k)
        if (!pass(static_cast<double>(k) * length, end)) return false;
    return true;
}

// ---- transitions ----

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    const auto& parameters = controller_->parameters();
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

bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, int32_t index, const Clock& clock) const {
    const double e = transition.exitTime;
    const AnimatorState& state = StateOf(index, clock);
    const bool loops = controller_->animationClips()[static_cast<size_t>(HeaviestOf(state).clip)].loop;
    if (!loops || e >= 1) return clock.to + kNormalizedEpsilon >= e;
    // A looping state reaches an exit time below 1 once per pass: crossed during this phase?
    const double reached = std::floor(clock.to - e + kNormalizedEpsilon);
    if (reached < 0) return false;
    const double at = e + reached;
    return clock.fromIncluded ? at >= clock.from - kNormalizedEpsilon : at > clock.from + kNormalizedEpsilon;
}

bool Animator::TestTransitions(int32_t index, uint64_t generation) {
    const AnimatorControllerLayer& source = controller_->layers()[static_cast<size_t>(index)];
    const Clock& clock = layers_[static_cast<size_t>(index)]->current;
    for (const AnimatorStateTransition& t : source.anyStateTransitions)
        if (t.destination != clock.state && ConditionsHold(t)) return StartTransition(index, t, generation);
    for (const AnimatorStateTransition& t : StateOf(index, clock).transitions)
        if ((!t.hasExitTime || ExitTimeReached(t, index, clock)) && ConditionsHold(t)) return StartTransition(index, t, generation);
    return true;
}

bool Animator::StartTransition(int32_t index, const AnimatorStateTransition& transition, uint64_t generation) {
    const auto& parameters = controller_->parameters();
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
    const auto where = [&] {
        return "Animator on '" + (object ? object->name() : std::string("?")) + "': " + std::string(hook) + " " + std::string(detail);
    };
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
    clock.entered = true;
    Layer& layer = *layers_[static_cast<size_t>(index)];
    const auto& list = layer.behaviours[static_cast<size_t>(clock.state)];
    if (list.empty()) return true;
    const AnimatorState& state = StateOf(index, clock);
    const AnimatorStateInfo info = InfoOf(index, clock);
    for (size_t i = 0; i < list.size(); ++i) {
        StateMachineBehaviour* b = list[i].get();
        ++callbackDepth_;
        Shielded(gameObject(), "OnStateEnter of", state.behaviours[i].type, [&] { b->OnStateEnter(*this, info, index); });
        --callbackDepth_;
        if (!StillRunning(generation)) return false;
    }
    return true;
}

bool Animator::Exit(int32_t index, Clock& clock, uint64_t generation) {
    clock.entered = false;
    Layer& layer = *layers_[static_cast<size_t>(index)];
    const auto& list = layer.behaviours[static_cast<size_t>(clock.state)];
    if (list.empty()) return true;
    const AnimatorState& state = StateOf(index, clock);
    const AnimatorStateInfo info = InfoOf(index, clock);
    for (size_t i = 0; i < list.size(); ++i) {
        StateMachineBehaviour* b = list[i].get();
        ++callbackDepth_;
        Shielded(gameObject(), "OnStateExit of", state.behaviours[i].type, [&] { b->OnStateExit(*this, info, index); });
        --callbackDepth_;
        if (!StillRunning(generation)) return false;
    }
    return true;
}

void Animator::RaiseEvent(const AnimationEvent& event) { Deliver(event, {}, generation_); }

bool Animator::Deliver(const AnimationEvent& event, std::string_view clip, uint64_t generation) {
    SceneObject* object = gameObject();
    if (!object) return false;
    // The receivers as the dispatch begins (most objects have one or two); one destroyed
    // meanwhile is passed over.
    struct Receiver {
        const Component* component;
        IAnimationEventReceiver* receiver;
    };
    std::array<Receiver, 8> few{};
    std::vector<Receiver> many;
    size_t count = 0;
    for (const auto& c : object->components()) {
        auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get());
        if (!r || c->IsDestroyed()) continue;
        if (count < few.size()) few[count] = {c.get(), r};
        else many.push_back({c.get(), r});
        ++count;
    }
    bool received = false;
    for (size_t i = 0; i < count; ++i) {
        const Receiver& r = i < few.size() ? few[i] : many[i - few.size()];
        if (r.component->IsDestroyed()) continue;
        bool handled = false;
        ++callbackDepth_;
        Shielded(object, "event", event.functionName, [&] {
            handled = true;  // a receiver that fails had the handler
            handled = r.receiver->OnAnimationEvent(event);
        });
        --callbackDepth_;
        received = received || handled;
    }
    if (!received && std::find(unreceived_.begin(), unreceived_.end(), event.functionName) == unreceived_.end()) {
        unreceived_.push_back(event.functionName);
        Log::Error("Animator on '" + object->name() + "': AnimationEvent '" + event.functionName + "'" +
                   (clip.empty() ? std::string() : " of clip '" + std::string(clip) + "'") + " has no receiver");
    }
    return StillRunning(generation);
}

}  // namespace engine
