/*
 * Arms the low-energy offer through Trigger; without a player nothing happens.
 */
#include "game/commerce/EnergyRewardBag.h"

#include "game/player/Player.h"

namespace Game {

void EnergyRewardBag::TryTrigger() {
    const Player* player = Player::player();
    if (player && player->energy <= static_cast<float>(minEnergy)) Trigger();
}

}  // namespace Game
