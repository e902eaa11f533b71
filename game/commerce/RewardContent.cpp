/*
 * Pairs one reward object with its row count: a grant scales the count, and later texts show the
 * scaled figure.
 */
#include "game/commerce/RewardContent.h"

#include <utility>

#include "framework/core/StringFormat.h"

namespace Game {

RewardContent::RewardContent(std::shared_ptr<Module::IRewardObject> reward, float count)
    : m_reward(std::move(reward)), m_dbCount(count), m_finalCount(count) {}

int32_t RewardContent::stationCode() { return m_reward ? m_reward->stationCode() : 0; }

float RewardContent::GetReward(float rewardCount, Module::RewardFlag flag) {
    if (!m_reward) return 0;
    // Scaling starts from the row's count, so grants do not compound: with 5 in the row, a grant
    // of 2 gives 10 and a following grant of 1 gives 5.
    m_finalCount = m_dbCount * rewardCount;
    return m_reward->GetReward(m_finalCount, flag);
}

void RewardContent::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (m_reward) m_reward->GetIcon(type, std::move(callback));
}

std::string RewardContent::GetText(std::string_view type) {
    if (!m_reward) return {};
    return Module::StringFormat::Format(m_reward->GetText(type), m_finalCount);
}

}  // namespace Game
