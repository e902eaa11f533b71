#pragma once
// The monster's paralysis counters: points gathered per body part; a part whose sum reaches the
// row's counter empties every part and staggers the monster (Monster::OnPartFull). No points
// gather while the monster cannot take them (dead, paralysed or staggered).
#include <cstdint>
#include <map>

#include "framework/actor/AgentCtrlBase.h"
#include "game/monsters/MonsterPart.h"

namespace Game {

class Monster;

class ParalysisCtrl : public Module::AgentCtrlBase {
public:
    explicit ParalysisCtrl(Monster& owner);

    Monster* const monster;
    // Points per part.
    std::map<MonsterPartType, int32_t> currentValue;

    void AddParalysis(MonsterPartType part, int32_t points);
    // Every part's sum back to 0.
    void ClearPara();
    // The death empties the map.
    void OnAgentDead() override { currentValue.clear(); }
};

}  // namespace Game
