#pragma once
// A pooled stuck bolt: it follows what it hit when that has a scale of exactly one, and goes
// back to its pool after lifeTime seconds of real time.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/player/PooledBehaviour.h"

namespace Game {

class IHurtObject;

class WeaponBowBullet : public PooledBehaviour {
public:
    float lifeTime = 5;  // real seconds

    // Sticks into hurtObject (parented when its scale is exactly one), then waits out its life.
    void Hit(IHurtObject* hurtObject);
    // The timed return.
    void WaitRetun();

    // Stops its waits, clears its turn and goes back to its pool.
    void ReturnToPool() override;
    void OnDestroy() override;
};

}  // namespace Game
