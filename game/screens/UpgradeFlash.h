#pragma once
// The flash an upgrade plays on a screen or one of its bars: the effect object shown for
// `effectTime` real seconds; a flash asked for while one plays is queued and plays right after,
// so quick repeated upgrades flash one after another. The waits belong to the owner's key;
// Stop hides the effect, empties the queue and cancels them.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ObjectKey.h"

namespace Game {

class UpgradeFlash {
public:
    engine::Ref<engine::SceneObject> upEffect;
    float effectTime = 1.5f;   // real seconds
    int32_t effectCount = 0;   // flashes still queued

    // Shows the effect and starts its clock, or queues one more flash while it shows.
    void Upgrad(Module::ObjectKey owner);
    // Hides the effect, forgets the queue and cancels the owner's waits.
    void Stop(Module::ObjectKey owner);
    bool Showing() const;

private:
    static engine::Routine EffectClock(UpgradeFlash* self, Module::ObjectKey owner);
};

}  // namespace Game
