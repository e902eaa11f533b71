#pragma once
// AddCountBag: the advertisement page's tile whose reward grows with each take of the day: the
// bag grants ×(beishu + 1), so ×1 to ×5, then ×1 again; the first filling of a new day starts
// over at ×1. The badge shows the multiplier from ×2 on.
#include <cstdint>
#include <memory>
#include <string>

#include "game/screens/OfferAttempt.h"
#include "game/screens/ShopItemChinese.h"

namespace Game {

class AddCountBag final : public ShopItemChinese {
public:
    static constexpr const char* CountKey = "AddCountBag";
    // The takes in one cycle; the last one stores 0.
    static constexpr int32_t Cycle = 5;

    // Takes today (0 to 4) under "AddCountBag" + the row id; 0 (written) on a new day.
    int32_t beishu() const;
    // Stores the takes; Cycle is stored as 0.
    void beishu(int32_t value) const;

    // The bag's product becomes beishu + 1, then the base filling, the badge and the "take" look.
    void SetItem(std::shared_ptr<RewardBag> rewardBag) override;

protected:
    // Runs the bag's flow; on success counts the take and opens the reward popup.
    void DefaultListener() override;

private:
    OfferAttempt m_attempt;
};

}  // namespace Game
