/*
 * Filters an attribute set down to one kind, using the AttributeTypeData row of a target; fields
 * of other kinds keep their defaults in the result.
 */
#include "framework/actor/AttributeHelper.h"

#include <memory>

#include "framework/data/SqlData.h"
#include "framework/data/tables/ConfigPlayerTables.h"

namespace Module {
namespace {

std::shared_ptr<AttributeTypeData> TypeRow(int32_t targetID) {
    return SqlData::GetSqlService<AttributeTypeData>().Where(
        [targetID](const AttributeTypeData& row) { return row.targetID == targetID; });
}

}  // namespace

GameAttribute AttributeHelper::GetAttributeByType(int32_t targetID, const IAttribute<float>& target, int32_t type) {
    const auto row = TypeRow(targetID);
    if (!row) return type == 0 ? GameAttribute(target) : GameAttribute();
    GameAttribute result;
    // Row and attributes are read with the same index, so both must keep one field order. With
    // kinds 0, 1, 0 in the first three columns and type 1, only index 1 of those is copied.
    for (size_t i = 0; i < AttributeBlock<float>::Count; ++i)
        if (row->Get(i) == type) result.Set(i, target.Get(i));
    return result;
}

MonsterAttribute AttributeHelper::GetMonsterAttributeByType(int32_t targetID, const IMonsterAttribute<float>& target,
                                                            int32_t type) {
    const auto row = TypeRow(targetID);
    if (!row) return type == 0 ? MonsterAttribute(target) : MonsterAttribute();
    MonsterAttribute result;
    // Once a row exists, the fields without a kind column stay at their defaults, whatever the
    // type.
    if (row->hp == type) result.hp = target.hp;
    if (row->moveSpeed == type) result.moveSpeed = target.moveSpeed;
    return result;
}

std::vector<std::string> AttributeHelper::GetAttFiled() {
    std::vector<std::string> names;
    for (std::string_view name : AttributeBlock<float>::Names()) names.emplace_back(name);
    return names;
}

}  // namespace Module
