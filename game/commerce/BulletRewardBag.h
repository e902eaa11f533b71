#pragma once
// The no-ammunition offer: arms when the player has no ammunition anywhere (bag, magazines,
// rounds kept for the owned weapons) and owns a weapon other than the talent gloves.
#include <cstdint>

#include "game/commerce/CommonLimitRewardBag.h"

namespace Game {

class BulletRewardBag : public CommonLimitRewardBag {
public:
    using CommonLimitRewardBag::CommonLimitRewardBag;
    // The prop whose non-zero state code rules the offer out.
    static constexpr int32_t GateProp = 20006;

    // The rules in order, stopping at the first that rules the offer out.
    void TryTrigger() override;

private:
    // No owned weapon, only the gloves, or a weapon with rounds loaded or kept.
    static bool OwnedWeaponsRuleOut();
};

}  // namespace Game
