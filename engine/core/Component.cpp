/*
 * Implements what components share: routine ownership, execution order and detection of overridden
 * per-frame hooks, plus Behaviour's enabled switch. A component keeps raw pointers to its running
 * routines, and each routine points back through owner, so both sides must be unlinked together.
 * Changes to order or enabled state are passed on to the World.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() { StopAllRoutines(); }

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }
// Unlike transform() and name(), this needs an attached object, so it can't be used in a
// constructor.
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const {
    static const std::string none;
    return object_ ? object_->name() : none;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    detail::RoutinePromise* p = routine.Release();
    if (!p) return {};
    if (!object_ || destroying_ || object_->destroying_ || !object_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '" + name() + "' is inactive or destroyed");
        // Release handed the promise over, so a refused routine must be discarded here.
        p->Discard();
        return {};
    }
    p->owner = this;
    routines_.push_back(p);
    return RoutineHandle{p->Id()};
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (detail::RoutinePromise* p : routines_) {
        if (p->Id() == handle.id) {
            p->Discard();
            // Returns at once, since discarding can change the list being walked.
            return;
        }
    }
}

// Relies on each Discard taking its entry off routines_; re-reading back() avoids iterating a list
// that shrinks.
void Component::StopAllRoutines() {
    while (!routines_.empty()) routines_.back()->Discard();
}

void Component::ForgetRoutine(detail::RoutinePromise* p) {
    auto it = std::find(routines_.begin(), routines_.end(), p);
    if (it != routines_.end()) routines_.erase(it);
    p->owner = nullptr;
}

void Component::SetExecutionOrder(int32_t order) {
    if (order == executionOrder_) return;
    executionOrder_ = order;
    // Only flags the run lists for sorting; a component not yet listed needs no flag.
    if (object_ && listed_) object_->world().orderDirty_ = true;
}

// Only the per-frame hooks a class overrides are dispatched. The override test compares the
// function a virtual call would reach with the base class's (a g++ extension: the address of a
// bound member function).
uint8_t Component::DetectHooks() {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Fn = void (*)(Component*);
    // Overrides nothing, so its hook addresses are the base class's own.
    struct Plain final : Component {};
    struct Base {
        Fn update, fixed, late;
    };
    static const Base base = [] {
        Plain p;
        return Base{(Fn)(p.*(&Component::Update)), (Fn)(p.*(&Component::FixedUpdate)), (Fn)(p.*(&Component::LateUpdate))};
    }();
    uint8_t bits = 0;
    // A class overriding Update and LateUpdate gets 1 | 4 = 5.
    if ((Fn)(this->*(&Component::Update)) != base.update) bits |= kUpdate;
    if ((Fn)(this->*(&Component::FixedUpdate)) != base.fixed) bits |= kFixedUpdate;
    if ((Fn)(this->*(&Component::LateUpdate)) != base.late) bits |= kLateUpdate;
    return bits;
#pragma GCC diagnostic pop
#else
    // Without the address test each hook is dispatched, and those not overridden run the empty
    // base version.
    return kUpdate | kFixedUpdate | kLateUpdate;
#endif
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment or during destruction only the flag changes, and no hooks are triggered.
    if (!object_ || destroying_) return;
    if (enabled) {
        object_->world().EnableComponent(this);
    } else {
        object_->world().DisableComponent(this);
    }
}

}  // namespace engine
