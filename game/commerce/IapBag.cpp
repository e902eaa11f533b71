/*
 * Joins an offer to a content list that both constructors leave empty; until a derived class fills
 * it, the bag grants nothing and its station code rests on the offer's state alone.
 */
#include "game/commerce/IapBag.h"

#include <utility>

#include "framework/assets/SpriteLoader.h"

namespace Game {

IapBag::IapBag(const std::shared_ptr<Module::IapSqlData>& row) : m_iap(Iap::GetIap(row)) {}

IapBag::IapBag(std::shared_ptr<Iap> iap) : m_iap(std::move(iap)) {}

int32_t IapBag::stationCode() {
    for (const auto& content : m_content) {
        if (!content) continue;
        // Stops at the first refusal: codes 0, 3, 5 answer 3.
        if (const int32_t code = content->stationCode(); code != 0) return code;
    }
    return iapState() == IapState::Normal ? 0 : -1;
}

void IapBag::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    Module::SpriteLoader::LoadIcon(type, std::move(callback), true);
}

float IapBag::GetReward(float rewardCount, Module::RewardFlag flag) {
    for (const auto& content : m_content) {
        if (content) content->GetReward(rewardCount, flag);
    }
    return rewardCount;
}

}  // namespace Game
