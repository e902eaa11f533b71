/*
 * Rebuilds a stage's state from its save row, then moves it on from UnComplete through
 * CompleteUnReward to Rewarded. Each later move passes through SetStation, so the owner and the
 * shared event both hear of it. Whether a stage is reached or may be paid is judged against the
 * owner's counter and its current stage, not against anything stored here.
 */
#include "game/progression/AchievementReward.h"

#include <string>

#include "framework/core/ExtendUtil.h"
#include "framework/native/AnalyticsEvent.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/RewardContent.h"
#include "game/progression/Achievement.h"
#include "game/progression/ProgressText.h"

namespace Game {

using Module::TaskStation;

Module::Delegate<AchievementReward*, TaskStation>& AchievementReward::onStationChanged() {
    // Built on the first call, so subscribers do not depend on the order in which static objects
    // are made.
    static Module::Delegate<AchievementReward*, TaskStation> event;
    return event;
}

AchievementReward::AchievementReward(std::shared_ptr<Module::AchievementData> row, Achievement* owner,
                                     const Module::AchievementSaveData* saveData, StationCallback callback)
    : dbData(std::move(row)), achievement(owner) {
    // Ids and counts pair up by position: ids "3_5" with counts "10" give content 3 an amount of
    // 10 and content 5 an amount of 0. An id that yields no content is left out.
    const std::vector<std::string> ids = SplitList(dbData->reward, '_');
    const std::vector<std::string> counts = SplitList(dbData->rewardCount, '_');
    for (size_t i = 0; i < ids.size(); ++i) {
        const float amount = i < counts.size() ? static_cast<float>(ParseInt(counts[i])) : 0.0f;
        if (auto content = Commercialize::GetRewardContent(ParseInt(ids[i]), amount)) reward.push_back(std::move(content));
    }
    if (saveData != nullptr && saveData->complete != 0) {
        m_station = TaskStation::Rewarded;
    } else if (isComplete()) {
        const int32_t currId = saveData ? saveData->currId : 0;
        // With currId 7, a reached stage 5 counts as already claimed, while stage 7 still waits
        // for its claim. Without a save row currId is 0, so a reached stage with a positive ID is
        // claimable.
        m_station = dbData->ID < currId ? TaskStation::Rewarded : TaskStation::CompleteUnReward;
    } else {
        m_station = TaskStation::UnComplete;
    }
    m_stationChanged = std::move(callback);
}

void AchievementReward::SetStation(TaskStation value) {
    m_station = value;
    if (m_stationChanged) m_stationChanged(this, value);
    Module::Delegate<AchievementReward*, TaskStation>& event = onStationChanged();
    if (!event.Empty()) event.Invoke(this, value);
}

bool AchievementReward::isComplete() const { return achievement->currentCount() >= dbData->targetCount; }

float AchievementReward::GetReward(float rewardCount, Module::RewardFlag flag) {
    if (achievement->currReward() != this || m_station != TaskStation::CompleteUnReward) return 0;
    // The state changes before the payout, so a second call made from a listener or a content
    // finds the stage Rewarded and gets 0.
    SetStation(TaskStation::Rewarded);
    for (const auto& content : reward) content->GetReward(rewardCount, flag);
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::AchievementGet, std::to_string(dbData->ID), false);
    return rewardCount;
}

void AchievementReward::Complete() {
    if (m_station == TaskStation::UnComplete) SetStation(TaskStation::CompleteUnReward);
}

void AchievementReward::OnCurrent() {
    if (isComplete()) Complete();
}

void AchievementReward::InitPreReward() {
    if (dbData->lastid != 0) lastReward = Achievement::FindReward(dbData->lastid);
}

}  // namespace Game
