#pragma once
// The healing perk: a grant heals the player by the granted count.
#include "game/commerce/GameService.h"

namespace Game {

class RecoverLife : public GameService {
public:
    using GameService::GameService;

    // Player::ChangeHp(rewardCount) on the running player; answers rewardCount.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
};

// Registers the life perks ("RecoverLife", "AddMaxLife").
void RegisterLifeServices();

}  // namespace Game
