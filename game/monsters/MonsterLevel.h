#pragma once
// One level of a monster, built at each level change: its place in the level list, its four
// numbers, its data row (none when the row is missing) and its designer record.
#include <cstdint>
#include <memory>

#include "framework/actor/MonsterAttribute.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "game/level/MonsterLeveEditor.h"

namespace Game {

class MonsterLevel {
public:
    // Looks the record's row up; without one the four numbers stay 0.
    MonsterLevel(int32_t index, const MonsterLeveEditor& editor);

    int32_t index = 0;
    Module::MonsterAttribute attribute;
    std::shared_ptr<Module::MonsterData> dbData;
    MonsterLeveEditor editorData;

    // The health a mission's progress counts.
    float GetMissionHp() const { return attribute.hp; }
};

}  // namespace Game
