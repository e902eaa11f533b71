#pragma once
// The common limited offer: a reward bag over an advertisement row with reward columns that is
// armed by its kind's condition during a level run and then stays available for the row's
// deadTune seconds, counted in real time also while the game is paused. Obtaining it, or the
// window running out, uses it up for the run.
#include <memory>

#include "game/commerce/ILimitReward.h"
#include "game/commerce/RewardBag.h"

namespace Game {

class CommonLimitRewardBag : public RewardBag, public ILimitReward {
public:
    explicit CommonLimitRewardBag(const std::shared_ptr<Module::IapSqlData>& row);
    explicit CommonLimitRewardBag(std::shared_ptr<Iap> iap);

    float exitTime = 0;      // seconds since the offer was armed
    bool hasShow = false;    // used up for this run (its window ran out, or it was obtained)
    bool isTrigger = false;  // its condition was met in this run

    // Not used up, armed, and time left.
    bool isActive() override { return !hasShow && isTrigger && remainTime() > 0; }
    // deadTune − exitTime, at least 0; 0 for a row without reward columns.
    float remainTime() override;
    // Adds the frame's real duration times the game speed (also while paused); used up at 0.
    void OnUpdate() override;
    // Nothing here; kinds that listen stop listening.
    void OnExitBattle() override {}
    // Arms the offer and restarts its window.
    void Trigger();

    using RewardBag::GetReward;
    // The bag's flow; the caller's callback first, then Success uses the offer up.
    void GetReward(Iap::Callback callback, IapRewardFlag flag) override;
    // The bag's own state code.
    int32_t stationCode() override { return RewardBag::stationCode(); }
};

}  // namespace Game
