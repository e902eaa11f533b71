#pragma once
// The pooled flash the HUD's health and energy bars play over the part they just lost: over
// effectTime real seconds the picture grows to toSize and its colour goes to toColor along
// alphaCurve; at the end it is reset (scale 1, white) and goes back to its pool. Both tweens are
// tagged with the flash's object, so destroying it stops them.
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/player/PooledBehaviour.h"

namespace engine {
class Image;
}

namespace Game {

class HpDownEffect : public PooledBehaviour {
public:
    engine::Ref<engine::Image> effectImage;
    float effectTime = 0.5f;
    engine::Vector3 toSize{1, 1, 1};
    engine::Color toColor = engine::Color::white();
    engine::AnimationCurve alphaCurve;

    void Play();
    // Reset (scale 1, white) and back to the pool.
    void ReturnToPool() override;

protected:
    void OnDestroy() override;
};

}  // namespace Game
