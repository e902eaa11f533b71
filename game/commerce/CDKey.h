#pragma once
// The rewards of a redeem code: a JSON array of texts "id|count".
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/commerce/RewardContent.h"

namespace Game {

class CDKey {
public:
    // Reward i is Commercialize::GetRewardContent(id, count) of entry i; entries that are no
    // text are skipped (logged).
    explicit CDKey(const engine::Json& data);

    const std::vector<std::shared_ptr<RewardContent>>& rewards() const { return m_rewards; }
    // Grants, in order, every reward whose state code is 0 (multiplier 1, NoAudio | NoRecord)
    // and answers the granted ones.
    std::vector<std::shared_ptr<RewardContent>> GetReward();

private:
    std::vector<std::shared_ptr<RewardContent>> m_rewards;
};

}  // namespace Game
