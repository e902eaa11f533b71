// The animator's interface: controller, layers, parameters, calls and the clip over the state
// machine. The phase itself is in AnimatorPlayback.cpp.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Serials start at 1 and rise with each animator constructed. The counter is a plain static
// without a lock, so animators must be constructed on one thread.
uint64_t NextCreationSerial() {
    static uint64_t next = 0;
    return ++next;
}

// Entry i is byte i after eight shift steps of the reflected CRC-32, so that StringToHash needs
// one lookup per byte instead of eight steps. Entry 128, for example, shifts down to 1 in seven
// steps, and the eighth turns it into the polynomial itself.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// Compares the 32-bit hashes and not the texts, as the info does not carry the state's name.
bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

// The register starts at all ones and is inverted at the end, as standard CRC-32 requires. The
// cast to a signed number keeps the bits, so a hash may well be negative.
int32_t Animator::StringToHash(std::string_view name) {
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : name) c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
    return static_cast<int32_t>(c ^ 0xFFFFFFFFu);
}

Animator::Animator() : creationSerial_(NextCreationSerial()) {}

Animator::~Animator() = default;

void Animator::Awake() {
    world().animators().Add(this);
    listed_ = true;
}

void Animator::OnDestroy() {
    // An animator destroyed before its Awake was never added to the phase; the flag keeps it from
    // being removed from a list it is not in.
    if (listed_) world().animators().Remove(this);
    listed_ = false;
}

void Animator::Warn(std::string_view text) const {
    if (!logWarnings) return;
    Log::Info("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': " + std::string(text));
}

// ---- controller ----

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == controller_) return;
    // The states playing stop first, under the old controller; a hook that swaps again wins.
    const uint64_t generation = ++generation_;
    // False from Exit means that a hook destroyed the animator or swapped the controller again.
    // The members are then gone or already belong to the newer controller, so the function leaves
    // without touching them.
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        const auto index = static_cast<int32_t>(i);
        // A default state still waiting for its first phase has not been entered, so it gets no
        // exit hook either.
        if (layer.current.entered && !Exit(index, layer.current, generation)) return;
        if (layer.inTransition && layer.next.entered && !Exit(index, layer.next, generation)) return;
    }
    retired_.push_back(std::move(layers_));  // the layers keep their places while retired
    if (controller_) retiredControllers_.push_back(controller_);  // hooks running may still read it
    layers_.clear();
    // These are bare pointers to clones owned by the layers. Left in place, they would let
    // GetBehaviour hand out a behaviour of the old controller.
    behaviours_.clear();
    values_.clear();
    controller_ = std::move(controller);
    if (controller_) {
        // Values are stored in the order of the controller's parameters, so that one index serves
        // both lists; Find relies on this.
        for (const AnimatorControllerParameter& p : controller_->parameters())
            values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
        layers_.resize(controller_->layers().size());
        for (size_t i = 0; i < layers_.size(); ++i) {
            const AnimatorControllerLayer& source = controller_->layers()[i];
            Layer& layer = layers_[i];
            // A bare pointer into the controller, which must therefore outlive the layer:
            // controller_ holds it now, retiredControllers_ after a swap.
            layer.def = &source;
            // The base layer gets full weight whatever the controller stores, in line with
            // SetLayerWeight, which ignores layer 0.
            layer.weight = i == 0 ? 1.0f : source.defaultWeight;
            layer.current = StartClock(static_cast<int32_t>(i), source.defaultState, 0);
            layer.behaviours.resize(source.states.size());
            for (size_t s = 0; s < source.states.size(); ++s)
                for (const AnimatorStateBehaviour& b : source.states[s].behaviours) {
                    // The controller may be shared by several animators, so each animator clones
                    // the prototype and keeps its own behaviour state. The layer owns the clone;
                    // behaviours_ borrows it.
                    layer.behaviours[s].push_back(b.clone(*b.prototype));
                    behaviours_.push_back(layer.behaviours[s].back().get());
                }
        }
    }
    FreeRetired();
}

int32_t Animator::layerCount() const { return static_cast<int32_t>(layers_.size()); }

void Animator::FreeRetired() {
    // A running hook or phase may still hold references into the retired layers, so they stay
    // until a later call finds both counters at 0. Layers are freed before controllers, because
    // their def points into them.
    if (callbackDepth_ != 0 || moving_ != 0 || (retired_.empty() && retiredControllers_.empty())) return;
    retired_.clear();
    retiredControllers_.clear();
}

// ---- layers ----

float Animator::GetLayerWeight(int32_t layer) const {
    // Without a controller the count is 0, so even layer 0 takes this path.
    if (layer < 0 || layer >= layerCount()) {
        Warn("no layer " + std::to_string(layer));
        return 0;
    }
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Warn("no layer " + std::to_string(layer));
        return;
    }
    if (layer == 0) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- parameters ----

const Animator::Value* Animator::Find(std::string_view name, AnimatorControllerParameterType type) const {
    // A missing controller gives -1 as well and so ends in the same warning as an unknown name.
    const int32_t index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Warn("parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    if (controller_->parameters()[static_cast<size_t>(index)].type != type) {
        Warn("parameter '" + std::string(name) + "' is not a " + TypeName(type));
        return nullptr;
    }
    // The pointer holds until the next SetController, which refills values_; callers use it at
    // once and do not keep it.
    return &values_[static_cast<size_t>(index)];
}

Animator::Value* Animator::Find(std::string_view name, AnimatorControllerParameterType type) {
    // Casting the const away is sound here, as this overload runs on an animator that is not const
    // itself.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Float)) v->f = value;
}

int32_t Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Int)) v->i = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Bool);
    return v && v->b;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Bool)) v->b = value;
}

// Triggers share the flag of the bools and are not counted: set twice before a transition uses it
// up, a trigger still fires one.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}

// ---- calls ----

void Animator::Ask(std::string_view what, std::string_view stateName, int32_t layer, const Pending& call) {
    if (!controller_) {
        Warn(std::string(what) + ": no controller");
        return;
    }
    const auto& layers = controller_->layers();
    int32_t state = -1;
    // Searches in index order and stops at the first hit: with "Idle" on layers 0 and 2, layer 0
    // takes the call.
    if (layer < 0) {
        for (size_t i = 0; i < layers.size() && state < 0; ++i) {
            state = layers[i].FindState(stateName);
            if (state >= 0) layer = static_cast<int32_t>(i);
        }
    } else if (layer < layerCount()) {
        state = layers[static_cast<size_t>(layer)].FindState(stateName);
    } else {
        Warn(std::string(what) + ": no layer " + std::to_string(layer));
        return;
    }
    if (state < 0) {
        Warn(std::string(what) + ": state '" + std::string(stateName) + "' could not be found");
        return;
    }
    Layer& target = layers_[static_cast<size_t>(layer)];
    target.pending = call;
    // Set after the copy, which would otherwise overwrite it: the callers leave the state to be
    // resolved here.
    target.pending.state = state;
    target.asked = true;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer,
                         float normalizedTimeOffset) {
    Pending call;
    // With 0 as the first argument, std::max turns a NaN into 0 as well as a negative number,
    // because the comparison with NaN fails.
    call.duration = std::max(0.0f, normalizedTransitionDuration);
    call.offset = std::max(0.0f, normalizedTimeOffset);
    Ask("CrossFade", stateName, layer, call);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int32_t layer) {
    Pending call;
    call.duration = std::max(0.0f, fixedTransitionDuration);
    // Marks the duration as seconds; without it the number would be taken as a fraction of a
    // length.
    call.fixed = true;
    Ask("CrossFadeInFixedTime", stateName, layer, call);
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    Pending call;
    call.instant = true;
    call.offset = std::max(0.0f, normalizedTime);
    Ask("Play", stateName, layer, call);
}

bool Animator::IsInTransition(int32_t layer) const {
    // A missing layer answers false without a warning, unlike GetCurrentAnimatorStateInfo.
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    if (layer < 0 || layer >= layerCount()) {
        Warn("GetCurrentAnimatorStateInfo: no layer " + std::to_string(layer));
        return {};
    }
    return InfoOf(layers_[static_cast<size_t>(layer)].current);
}

// ---- the clip over the state machine ----

void Animator::PlayClip(AnimationClip clip) {
    // Replaces a clip already playing and starts from 0. The layers are not touched, which is what
    // lets the state machine resume where it stood.
    clip_ = std::move(clip);
    clipTime_ = 0;
    clipPlaying_ = true;
}

void Animator::StopClip() {
    // clip_ is left as it was, so playingClip() still gives the last clip; isPlayingClip() tells
    // whether it runs.
    clipPlaying_ = false;
    clipTime_ = 0;
}

}  // namespace engine
