#pragma once
// DailySupply: the advertisement page's tile whose bag can be taken once per calendar day. Open,
// it shows the "take" look; taken, it locks and counts down to the next local midnight (text
// 1507: hours, minutes, seconds) and opens again on the first filling of a later day, also while
// the page stays open across midnight. Every such tile shares the one flag "DailySupply".
#include <memory>

#include "framework/core/DateTime.h"
#include "game/screens/OfferAttempt.h"
#include "game/screens/ShopItemChinese.h"

namespace Game {

class DailySupply final : public ShopItemChinese {
public:
    static constexpr const char* IsGetKey = "DailySupply";

    // Today's bag has been taken.
    static bool isGet();
    static void isGet(bool value);

    // The base filling; a later calendar day than the bag's mark clears the flag; then the lock.
    void SetItem(std::shared_ptr<RewardBag> rewardBag) override;

protected:
    // Runs the bag's flow; on success locks the tile and opens the reward popup.
    void DefaultListener() override;
    // The countdown while locked; at midnight the tile fills again.
    void OnChildUpdate() override;

private:
    void ShowLock();

    OfferAttempt m_attempt;
    // The local day of the last filling.
    Module::DateTime m_filledDay;
};

}  // namespace Game
