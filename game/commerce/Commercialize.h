#pragma once
// The entry point of commerce: lookups from configuration ids to reward objects and reward bags.
// An id's kind is its type code (id / 1000) % 100 (DataMgr::GetDbType).
#include <cstdint>
#include <memory>

#include "framework/actor/IRewardObject.h"
#include "framework/data/SqlRow.h"
#include "game/commerce/IRewardBag.h"
#include "game/commerce/RewardContent.h"

namespace Game {

class Commercialize {
public:
    // The reward object of an id: 13 weapon entity, 17 mission, 20 prop entity (currencies
    // included), 21 a new service perk, 22 skin entity; null for 0, for a missing row and for
    // any other type.
    static std::shared_ptr<Module::IRewardObject> GetReward(int32_t id);
    // A content of GetReward(id) with base count `count`.
    static std::shared_ptr<RewardContent> GetRewardContent(int32_t id, float count);
    // A new bag over the row: a reward bag for a row with reward columns (IapData, AdsData), a
    // priced reward for a merchant row (JessicaData); null for anything else, null included.
    static std::shared_ptr<IRewardBag> GetRewardBag(const std::shared_ptr<Module::ISqlData>& row);
    // A new bag by id type: 16 the IapData row, 30 the AdsData row, 31 the JessicaData row; null
    // for a missing row or any other type.
    static std::shared_ptr<IRewardBag> GetRewardBag(int32_t id);
};

}  // namespace Game
