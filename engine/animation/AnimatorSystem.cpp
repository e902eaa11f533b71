/*
 * Moves the listed animators in creation order while letting them join or leave in the middle of
 * the pass. During the loop Add parks newcomers in a second list and Remove only blanks a slot, so
 * the indices and the size hold still. Update then squeezes out the blanks before it inserts the
 * newcomers, because the sorted insert reads serials through the stored pointers and must not meet
 * a null.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::Update() {
    updating_ = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (size_t i = 0, n = animators_.size(); i < n; ++i) {
        if (i + 1 < n && animators_[i + 1]) animators_[i + 1]->Prefetch();  // its layers load meanwhile
        // Read afresh each turn, since an earlier Move may have removed this animator and left
        // null here.
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) Guarded("Animator", [a, scaled, unscaled] { a->Move(scaled, unscaled); });
    }
    updating_ = false;
    if (holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = false;
    }
    std::vector<Animator*> joining;
    joining.swap(joining_);
    for (Animator* a : joining) Insert(a);
}

void AnimatorSystem::Add(Animator* animator) {
    if (updating_) {
        joining_.push_back(animator);
        return;
    }
    Insert(animator);
}

void AnimatorSystem::Insert(Animator* animator) {
    const auto later = [](const Animator* a, const Animator* b) { return a->creationSerial() < b->creationSerial(); };
    if (animators_.empty() || later(animators_.back(), animator)) {
        animators_.push_back(animator);
        return;
    }
    // With serials 3, 7, 9 and a newcomer 5, the back (9) is not earlier, so 5 goes in before 7.
    animators_.insert(std::upper_bound(animators_.begin(), animators_.end(), animator, later), animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    const auto joined = std::find(joining_.begin(), joining_.end(), animator);
    // An animator that joined during this phase is not in the main list yet, so dropping it here
    // is enough.
    if (joined != joining_.end()) {
        joining_.erase(joined);
        return;
    }
    const auto at = std::find(animators_.begin(), animators_.end(), animator);
    if (at == animators_.end()) return;
    if (updating_) {
        *at = nullptr;
        holes_ = true;
    } else {
        animators_.erase(at);
    }
}

size_t AnimatorSystem::count() const {
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a; })) +
           joining_.size();
}

}  // namespace engine
