/*
 * Calls Trigger when a running player is low on health and nearly out of energy; without a player
 * it does nothing.
 */
#include "game/commerce/LifeRewardBag.h"

#include <cmath>

#include "game/player/Player.h"

namespace Game {

void LifeRewardBag::TryTrigger() {
    const Player* player = Player::player();
    if (!player) return;
    const bool lowHealth = static_cast<double>(player->hp) < HealthShare * static_cast<double>(player->playerAtt.hp);
    if (lowHealth && std::abs(player->energy) < 0.01f) Trigger();
}

}  // namespace Game
