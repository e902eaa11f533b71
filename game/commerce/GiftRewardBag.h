#pragma once
// The talent-screen offer: arms after "GiftUI" has been the current window for stopTime seconds
// of its open time, at most once a calendar day ("Limit" + row id holds the last day).
#include "game/commerce/CommonLimitRewardBag.h"

namespace Game {

class GiftRewardBag : public CommonLimitRewardBag {
public:
    using CommonLimitRewardBag::CommonLimitRewardBag;
    static constexpr const char* WindowName = "GiftUI";

    float stopTime = 15;  // seconds on the screen before the offer arms

    void TryTrigger() override;
};

}  // namespace Game
