/*
 * Looks the current player up on each query and caches nothing.
 */
#include "game/player/PlayerSensorPoint.h"

#include "game/player/Player.h"

namespace Game {

bool PlayerSensorPoint::isSenserable() const {
    const Player* player = Player::player();
    return player && player->hp > 0;
}

}  // namespace Game
