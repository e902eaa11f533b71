#pragma once
// Partial attribute sets by the per-target kind table (AttributeTypeData), and the attribute names.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/actor/GameAttribute.h"
#include "framework/actor/MonsterAttribute.h"

namespace Module {

class AttributeHelper {
public:
    // The attributes of `target` whose kind in the type row of targetID is `type`, the others 0.
    // Without a row, type 0 copies the whole source and any other type gives all zeros.
    static GameAttribute GetAttributeByType(int32_t targetID, const IAttribute<float>& target, int32_t type);
    // The same for a monster's four numbers (only hp and moveSpeed have kind columns).
    static MonsterAttribute GetMonsterAttributeByType(int32_t targetID, const IMonsterAttribute<float>& target,
                                                      int32_t type);
    // The 22 attribute names in their fixed order, "hp" first.
    static std::vector<std::string> GetAttFiled();
};

}  // namespace Module
