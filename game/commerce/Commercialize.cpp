#include "game/commerce/Commercialize.h"

#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "game/level/PropEntity.h"

namespace Game {

std::shared_ptr<Module::IRewardObject> Commercialize::GetReward(int32_t id) {
    if (id == 0) return nullptr;
    switch (static_cast<Module::DbType>(Module::DataMgr::GetDbType(id))) {
        case Module::DbType::Prop:
            return Module::UnownedReward(PropEntity::GetEntity(id));
        case Module::DbType::Weapon:
        case Module::DbType::Mission:
        case Module::DbType::Service:
        case Module::DbType::Skin:
            // Filled by the owners of these kinds.
            Module::GameDebug::LogErrorFormat("Commercialize.GetReward: no lookup of the rewards of type {0} yet ({1})", Module::DataMgr::GetDbType(id), id);
            return nullptr;
        default:
            return nullptr;
    }
}

std::shared_ptr<RewardContent> Commercialize::GetRewardContent(int32_t id, float count) {
    return std::make_shared<RewardContent>(GetReward(id), count);
}

std::shared_ptr<IRewardBag> Commercialize::GetRewardBag(const std::shared_ptr<Module::ISqlData>& row) {
    if (!row) return nullptr;
    return nullptr;
}

std::shared_ptr<IRewardBag> Commercialize::GetRewardBag(int32_t id) {
    (void)id;
    return nullptr;
}

}  // namespace Game
