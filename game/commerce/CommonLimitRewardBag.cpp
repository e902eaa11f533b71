/*
 * Adds a time window to the reward bag: Trigger arms the offer, OnUpdate counts the elapsed
 * seconds, remainTime derives what is left, and a successful GetReward closes the offer early.
 * exitTime and hasShow carry this state between calls.
 */
#include "game/commerce/CommonLimitRewardBag.h"

#include <algorithm>
#include <limits>

#include "framework/time/TimeHelper.h"
#include "game/commerce/IapResult.h"

namespace Game {

CommonLimitRewardBag::CommonLimitRewardBag(const std::shared_ptr<Module::IapSqlData>& row) : RewardBag(row) {}
CommonLimitRewardBag::CommonLimitRewardBag(std::shared_ptr<Iap> iap) : RewardBag(std::move(iap)) {}

float CommonLimitRewardBag::remainTime() {
    const auto row = iap()->GetData<Module::IRwardData>();
    if (!row) return 0;
    // A deadTune of 60 with 45.5 seconds gone leaves 14.5; after 70 seconds the difference of -10
    // is held at 0.
    const float left = static_cast<float>(row->deadTune) - exitTime;
    return std::clamp(left, 0.0f, std::numeric_limits<float>::max());
}

void CommonLimitRewardBag::OnUpdate() {
    exitTime += Module::TimeHelper::unscaledDeltaTimeIgnorePause();
    if (remainTime() <= 0) hasShow = true;
}

void CommonLimitRewardBag::Trigger() {
    // hasShow is left alone, so an offer already used up stays inactive when armed again.
    isTrigger = true;
    exitTime = 0;
}

void CommonLimitRewardBag::GetReward(Iap::Callback callback, IapRewardFlag flag) {
    // The flow holds the bag while an attempt runs; a bag dropped meanwhile is left alone.
    std::weak_ptr<IapBag> weak = weak_from_this();
    RewardBag::GetReward(
        [weak, callback = std::move(callback)](const IapResultPtr& result) {
            if (callback) callback(result);
            if (!result || result->result != IapResultMessage::Success) return;
            if (auto self = std::dynamic_pointer_cast<CommonLimitRewardBag>(weak.lock())) self->hasShow = true;
        },
        flag);
}

}  // namespace Game
