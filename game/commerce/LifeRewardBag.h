#pragma once
// The low-health offer: arms when the player's health is below a third of the health attribute
// (0.33, in double) and no energy is left.
#include "game/commerce/CommonLimitRewardBag.h"

namespace Game {

class LifeRewardBag : public CommonLimitRewardBag {
public:
    using CommonLimitRewardBag::CommonLimitRewardBag;
    static constexpr double HealthShare = 0.33;

    // hp < 0.33 × playerAtt.hp and |energy| < 0.01.
    void TryTrigger() override;
};

}  // namespace Game
