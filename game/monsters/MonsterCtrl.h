#pragma once
// The monsters' battle system, as far as the player and the weapons use it: spreading a noise to
// the monsters' ears. It exists for one level run; Current() is the one that exists, or null
// (no noise goes out then). Loading, the live list, resets and the kill count build on this.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/level/BattleSystem.h"
#include "game/monsters/Monster.h"
#include "game/monsters/SensorMonsterType.h"

namespace Game {

class MonsterCtrl : public BattleSystem {
public:
    MonsterCtrl();
    ~MonsterCtrl() override;
    MonsterCtrl(const MonsterCtrl&) = delete;
    MonsterCtrl& operator=(const MonsterCtrl&) = delete;

    // The system of the running level, or null.
    static MonsterCtrl* Current();

    // A noise of `kind` at `point` reaching `radius`: every ear within its hearing range of the
    // noise, with no obstacle between, hears "Chase" at the player's position (shots and steps).
    // The attention kinds are not sent by anyone yet and reach no one.
    void TrySensorMonster(SensorMonsterType kind, engine::Vector3 point, float radius);

    // The live monsters of the level (the spawners fill it).
    std::vector<engine::Ref<Monster>> exitMonster;
};

}  // namespace Game
