#pragma once
// StoreTimeReward: the advertisement page's tile whose bag, once taken, locks for its offer row's
// deadTune seconds. Locked, it counts down to the deadline (text 1507: the span's hour component,
// minutes, seconds) and opens in place when the deadline passes. Every such tile shares the one
// deadline "StoreTimeReward" and the flag "StoreTimeRewardIsGet"; a deadline never written leaves
// the tile open.
#include <memory>

#include "framework/core/DateTime.h"
#include "game/screens/OfferAttempt.h"
#include "game/screens/ShopItemChinese.h"

namespace Game {

class StoreTimeReward final : public ShopItemChinese {
public:
    static constexpr const char* IsGetKey = "StoreTimeRewardIsGet";
    static constexpr const char* DeadLineKey = "StoreTimeReward";

    static bool isGet();
    static void isGet(bool value);
    // When the bag unlocks (DateTime::MinValue when never written).
    static Module::DateTime deadLine();
    static void deadLine(Module::DateTime value);

    // The base filling; a passed deadline clears the flag; then the lock.
    void SetItem(std::shared_ptr<RewardBag> rewardBag) override;

protected:
    // Runs the bag's flow; on success locks the tile for the row's deadTune seconds.
    void DefaultListener() override;
    // The countdown while locked; at the deadline the tile opens.
    void OnChildUpdate() override;

private:
    OfferAttempt m_attempt;
};

}  // namespace Game
