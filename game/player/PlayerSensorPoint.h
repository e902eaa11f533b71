#pragma once
// A sight point on the player's body: the monsters' eyes can see it while a current player
// exists and has health above 0, so a dead player is not seen.
#include "game/monsters/AgentSensorPoint.h"

namespace Game {

class PlayerSensorPoint : public AgentSensorPoint {
public:
    bool isSenserable() const override;
};

}  // namespace Game
