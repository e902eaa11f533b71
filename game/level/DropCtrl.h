#pragma once
// DropCtrl: the battle system that keeps the bags of savable drops lying in the level and writes
// them as the save entry "Drop"/"DropData": records joined by '_', each
// "rowId|x^y^z|keys joined by '^'|rewardId|count" (floats as shortest round-trip text). A
// three-field record still reads; its drop draws anew.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/BattleSystem.h"

namespace Game {

class DropBag;

class DropCtrl : public BattleSystem {
public:
    static constexpr const char* saveKey = "DropData";
    static constexpr const char* SaveGroup = "Drop";

    std::vector<engine::Ref<DropBag>> drops;  // in the order they appeared

    void OnRestart(EnterNodeType type) override;
    void Save() override;

    // The save value of the listed bags.
    std::string GetWriteDate() const;
    void Add(DropBag* bag);
    void Remove(DropBag* bag);
};

}  // namespace Game
