#pragma once
// Animator: runs an AnimatorController's state machine on its object. There is no pose headless:
// what runs is the clocks of the states, their transitions, their events and the state behaviours.
//
// The world's animator phase (World.h; AnimatorSystem.h) moves every active and enabled animator
// once per frame, in creation order, by the frame's scaled (Normal) or unscaled (UnscaledTime)
// time x `speed` x the state's speed (x its speed parameter). For each layer, in index order:
//   1. the layer's state starts when the animator first runs (OnStateEnter);
//   2. the Play / CrossFade asked since the last phase applies (the latest per layer); until then
//      the state info and IsInTransition show the state as it was;
//   3. the playing states advance (both during a cross-fade, the source first) and fire their
//      events; a cross-fade whose time is up ends (OnStateExit of the source);
//   4. when not in a transition, the any-state transitions and then the current state's are
//      tested in order; the first that holds starts (using up the triggers of its conditions);
//      its destination first advances at the next phase.
// Events: a state whose time moves from a to b fires those marked at a < t <= b (its start time
// included on its first update), again on every loop of a looping clip; a blend tree fires only
// its heaviest child's; every layer fires whatever its weight; nothing fires while the time
// stands still (speed or time scale 0). They go to the object's IAnimationEventReceiver
// components; an event nobody receives logs one error per function name and animator.
// Behaviours and receivers run guarded: a failure is logged and the frame goes on. When one of
// them destroys the animator (DestroyImmediate), deactivates or disables it, plays a clip over it
// or swaps its controller, the animator's update ends there (the events still due in it are
// dropped).
//
// Decisions: a cross-fade asked during a transition starts from the transition's destination (the
// source stops); an instant switch (Play, a zero-length cross-fade) stops the old state before the
// new one starts; an any-state transition never fires towards the state already playing; asking
// for a parameter or state the controller lacks logs a warning (the information channel) unless
// `logWarnings` is off; an animator on an inactive object, or disabled, stands still and keeps
// its state; a negative speed stands still too (clocks never run backwards); destroying an
// animator stops its states without OnStateExit.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

namespace engine {

class IAnimationEventReceiver;

enum class AnimatorUpdateMode : uint8_t { Normal = 0, UnscaledTime = 1 };

// A layer's current state as the animator last moved it.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;  // StringToHash of the state's name
    float normalizedTime = 0;   // loops counted in the integer part; a clip that does not loop goes past 1
    float length = 0;           // seconds of one pass at speed 1 (a blend tree's: by its weights)
    bool loop = false;

    // True when the state's name hashes to that of `name`.
    bool IsName(std::string_view name) const;
};

class Animator final : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // Stored fields.
    float speed = 1;  // multiplies every state's time
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = true;  // kept for the callers; nothing moves headless
    bool logWarnings = true;

    // The state machine; a new one starts over: its layers at their default states (entered at
    // the next phase), its parameters at their defaults. The states playing stop at once
    // (OnStateExit). Setting the one already held changes nothing.
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Layers (0 without a controller). Layer 0's weight is always 1; others are clamped to 0..1.
    int32_t layerCount() const;
    float GetLayerWeight(int32_t layer) const;
    void SetLayerWeight(int32_t layer, float weight);

    // Parameters by name (a missing one, or one of another type, warns; getters then give 0).
    bool HasParameter(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int32_t GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Switching states; each applies at the next animator phase (the latest call per layer
    // wins). Layer -1: the first layer with a state of that name. An unknown state warns.
    // Cross-fades to `stateName` over a fraction of its length, starting it at normalised time
    // `normalizedTimeOffset`.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = 0);
    // Cross-fades over `fixedTransitionDuration` seconds (at speed 1), starting the state at 0.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int32_t layer = -1);
    // Switches at once (no cross-fade) to the state at normalised time `normalizedTime`.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0);

    // True while the layer cross-fades (as of the latest phase).
    bool IsInTransition(int32_t layer) const;
    // The layer's current state (during a cross-fade: its source); empty for a missing layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The hash the animator gives names of states and parameters (CRC-32 of the UTF-8 bytes).
    static int32_t StringToHash(std::string_view name);

    // One clip played over the state machine: while it plays, the state machine stands still
    // (no time, no transitions, no events, calls wait) and the clip's clock runs instead (held at
    // its end unless it loops). StopClip gives the state machine back where it stood.
    void PlayClip(AnimationClip clip);
    void StopClip();
    bool isPlayingClip() const { return clipPlaying_; }
    // The clip played over the state machine, and seconds into it.
    const AnimationClip& playingClip() const { return clip_; }
    double clipTime() const { return clipTime_; }

    // Delivers an event to the object's receivers as a clip would (tests; tools).
    void RaiseEvent(const AnimationEvent& event);

    // This animator's first state behaviour of type T (any layer, any state), or null.
    template <class T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* b : behaviours_)
            if (T* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class AnimatorSystem;
    struct Clock;
    struct Layer;
    struct Pending;
    struct ComponentReceiver {  // plain, so that a delivery's snapshot costs no clearing
        ObjectId id;
        const Component* component;
        IAnimationEventReceiver* receiver;
    };
    struct Value {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };

    // The animator phase (AnimatorSystem), with the frame's scaled and unscaled time.
    void Move(float scaledDelta, float unscaledDelta);
    uint64_t creationSerial() const { return creationSerial_; }
    // Asks the processor for the layers' first cache lines ahead of Move.
    void Prefetch() const;

    // Parameters.
    const Value* Find(std::string_view name, AnimatorControllerParameterType type) const;
    Value* Find(std::string_view name, AnimatorControllerParameterType type);
    float FloatAt(int32_t parameter) const { return values_[static_cast<size_t>(parameter)].f; }

    // Calls (Animator.cpp) and the phase (AnimatorPlayback.cpp). The steps that run hooks answer
    // false once the animator must stop (StillRunning).
    void Ask(std::string_view what, std::string_view stateName, int32_t layer, const Pending& call);
    bool MoveLayer(int32_t index, double dt, uint64_t generation);
    bool Apply(int32_t index, const Pending& call, uint64_t generation);
    bool Switch(int32_t index, int32_t state, double offset, uint64_t generation);
    bool Begin(int32_t index, int32_t state, double duration, bool fixed, double offset, bool measureDestination,
               uint64_t generation);
    Clock StartClock(int32_t index, int32_t state, double offset) const;
    bool Step(Clock& clock, double dt, double& moved, uint64_t generation);
    bool Advance(Clock& clock, double dt, double& moved, uint64_t generation);
    bool FireEvents(const AnimatorMotion& motion, const AnimationClip& clip, double from, double to, bool first,
                    uint64_t generation);
    bool FireFromCursor(Clock& clock, uint64_t generation);
    static void SeekEvents(Clock& clock, bool fromIncluded);
    bool Interrupted(Clock& clock, uint64_t generation);
    static void AimCursor(Clock& clock);
    bool TestTransitions(int32_t index, uint64_t generation);
    bool StartTransition(int32_t index, const AnimatorStateTransition& transition, uint64_t generation);
    bool Enter(int32_t index, Clock& clock, uint64_t generation);
    bool Exit(int32_t index, Clock& clock, uint64_t generation);
    bool RunStateHooks(int32_t index, const Clock& clock, bool enter, uint64_t generation);
    bool Deliver(const AnimationEvent& event, std::string_view clip, uint64_t generation);
    const std::vector<ComponentReceiver>& Receivers(const SceneObject& object);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, const Clock& clock) const;
    AnimatorStateInfo InfoOf(const Clock& clock) const;
    // A clock's length by the current blend parameter, its heaviest motion (with its clip) and
    // whether that clip loops.
    double LengthOf(const Clock& clock) const;
    const AnimatorMotion& HeaviestOf(const Clock& clock, const AnimationClip*& clip) const;
    bool LoopsOf(const Clock& clock) const;
    // False once a hook destroyed the animator or swapped its controller, or (in the phase)
    // deactivated or disabled it or played a clip over it.
    bool StillRunning(uint64_t generation) const;
    // Frees the layers and assets of swapped controllers once no hook of theirs is running and
    // the phase is over.
    void FreeRetired();
    void Warn(std::string_view text) const;

    // What the phase reads for every animator first, together.
    bool clipPlaying_ = false;
    int32_t callbackDepth_ = 0;  // hooks of behaviours and receivers running
    uint64_t generation_ = 0;    // changes with every controller swap
    uint64_t moving_ = 0;        // the generation whose phase is running (0: none)
    std::shared_ptr<AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<std::vector<Layer>> retired_;  // a swapped controller's, until its hooks return
    std::vector<std::shared_ptr<AnimatorController>> retiredControllers_;
    std::vector<Value> values_;

    uint64_t creationSerial_;
    std::vector<StateMachineBehaviour*> behaviours_;  // every layer's, state by state
    std::vector<std::string> unreceived_;             // functions already reported without a receiver
    std::vector<ComponentReceiver> receivers_;        // the object's components as last seen
    bool listed_ = false;                             // in the world's animator phase
    AnimationClip clip_;
    double clipTime_ = 0;
};

}  // namespace engine
