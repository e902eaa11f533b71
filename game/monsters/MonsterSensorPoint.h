#pragma once
// A sight point on a monster: seen while its monster is alive (monsters count only the
// player's points, so these change no monster's behaviour).
#include "engine/core/Ref.h"
#include "game/monsters/AgentSensorPoint.h"

namespace Game {

class Monster;

class MonsterSensorPoint : public AgentSensorPoint {
public:
    engine::Ref<Monster> monster;

    bool isSenserable() const override;
};

}  // namespace Game
