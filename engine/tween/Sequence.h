#pragma once
// Sequence: a tween made of tweens on one timeline (Tweens::NewSequence starts one). Append
// places a tween at the current end of the timeline; Join places it at the start of the tween
// appended or joined last (so they run together). A placed tween's own delay shifts it further
// along the timeline; its time mode and pause state are the sequence's. The sequence runs while
// any tween inside it has time left, then completes (its own callback, after those of the tweens
// inside). Tweens inside a sequence are driven only by it: Pause, Play and Kill on their own
// handles are refused (logged), and KillById / KillByTarget pass them by. A tween inside whose
// target is destroyed stops silently; the sequence goes on.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    // The empty handle: inactive.
    Sequence() = default;

    // Both refuse (logged) a tween that is inactive, already updated, already inside a
    // sequence, or the sequence itself, and a sequence that has already been updated.
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);

private:
    friend class Tweens;
    Sequence(uint32_t index, uint64_t serial) : Tween(index, serial) {}
};

}  // namespace engine
