#pragma once
// The low-energy offer: arms when the player's energy is at most minEnergy.
#include <cstdint>

#include "game/commerce/CommonLimitRewardBag.h"

namespace Game {

class EnergyRewardBag : public CommonLimitRewardBag {
public:
    using CommonLimitRewardBag::CommonLimitRewardBag;

    int32_t minEnergy = 30;  // energy at or below which the offer arms

    // energy ≤ minEnergy.
    void TryTrigger() override;
};

}  // namespace Game
