/*
 * Turns a reply's list of reward texts into reward objects once, at construction, and grants them
 * on request. Data that is no array leaves the list empty, so GetReward then returns nothing.
 */
#include "game/commerce/CDKey.h"

#include <string>

#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/ReplyFields.h"

namespace Game {

CDKey::CDKey(const engine::Json& data) {
    if (!data.is_array()) return;
    for (const auto& entry : data) {
        if (!entry.is_string()) {
            Module::GameDebug::LogError("CDKey: a reward entry is no text");
            continue;
        }
        const std::vector<std::string> fields = SplitFields(entry.get<std::string>(), '|');
        const int32_t id = Module::ExtendUtil::ToInt(fields[0]);
        // "12|3" gives id 12 and count 3; "12" alone gives count 0.
        const int32_t count = fields.size() > 1 ? Module::ExtendUtil::ToInt(fields[1]) : 0;
        m_rewards.push_back(Commercialize::GetRewardContent(id, static_cast<float>(count)));
    }
}

std::vector<std::shared_ptr<RewardContent>> CDKey::GetReward() {
    std::vector<std::shared_ptr<RewardContent>> granted;
    for (const auto& reward : m_rewards) {
        // A reward with a non-zero state code is passed over and left out of the returned list.
        if (reward->stationCode() != 0) continue;
        reward->GetReward(1, Module::RewardFlag::NoAudio | Module::RewardFlag::NoRecord);
        granted.push_back(reward);
    }
    return granted;
}

}  // namespace Game
