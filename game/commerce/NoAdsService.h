#pragma once
// The no-advertisement perk: once granted, every advertisement offer is granted without showing an
// advertisement.
#include <memory>

#include "game/commerce/GameService.h"

namespace Game {

class Iap;

class NoAdsService : public GameService {
public:
    // With a saved row: a deadline later than now switches no-ads on; a past one deletes the
    // saved row; an unparsable one is logged and the row kept (the perk stays off).
    NoAdsService(Data data, SaveData saveData);

    // Adds NoAds to the process's perks; answers 1.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;

    // True when `iap` is an advertisement offer and no-ads is on.
    static bool CanIgnoreAds(const Iap* iap);
};

}  // namespace Game
