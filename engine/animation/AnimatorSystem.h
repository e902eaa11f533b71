#pragma once
// AnimatorSystem: the world's animator phase. Every World owns one (World::animators()) and runs
// its Update once per frame, after the tweens and the agents' moves (World.h). Animators join at
// their Awake and leave at their destruction; the phase moves each active and enabled one in
// creation order (the order their components were made). Animators that join during the phase
// first move at the next one.
#include <cstddef>
#include <vector>

namespace engine {

class Animator;

class AnimatorSystem {
public:
    AnimatorSystem() = default;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // The phase: moves every listed animator that is active and enabled, each guarded.
    void Update();

    // Listing (Animator's Awake and OnDestroy).
    void Add(Animator* animator);
    void Remove(Animator* animator);
    // Animators listed (those joining during a phase included).
    size_t count() const;

private:
    void Insert(Animator* animator);

    std::vector<Animator*> animators_;  // by creation serial; null where one left during a phase
    std::vector<Animator*> joining_;    // added during a phase
    bool updating_ = false;
    bool holes_ = false;
};

}  // namespace engine
