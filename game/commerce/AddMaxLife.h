#pragma once
// The maximum-health perk: a grant raises the player's permanent maximum health by the granted
// count truncated toward zero.
#include "game/commerce/GameService.h"

namespace Game {

class AddMaxLife : public GameService {
public:
    using GameService::GameService;

    // Player::AddMaxHp(rewardCount truncated) on the running player; answers rewardCount.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
};

}  // namespace Game
