#pragma once
// AchievementReward: one stage of an achievement kind, a row of AchievementData with its reward
// contents, its state and its predecessor along the kind's chain.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/actor/RewardFlag.h"
#include "framework/core/Delegate.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/data/tables/SaveStations.h"

namespace Game {

class Achievement;
class RewardContent;

class AchievementReward {
public:
    using TaskStation = Module::TaskStation;
    using StationCallback = std::function<void(AchievementReward*, TaskStation)>;

    // Builds the contents and the restored state (set quietly: restoring raises nothing), then
    // keeps the owner callback for the changes that follow.
    AchievementReward(std::shared_ptr<Module::AchievementData> row, Achievement* owner,
                      const Module::AchievementSaveData* saveData, StationCallback callback);

    std::shared_ptr<Module::AchievementData> dbData;       // the stage's row
    std::vector<std::shared_ptr<RewardContent>> reward;    // one content per reward id
    Achievement* achievement = nullptr;                    // the owning kind
    AchievementReward* lastReward = nullptr;               // the predecessor stage, or none

    // The stage's state.
    TaskStation station() const { return m_station; }
    // Stores the state, runs the owner callback, then raises onStationChanged.
    void SetStation(TaskStation value);
    // The owner's counter reached this stage's target.
    bool isComplete() const;
    // Claims the stage once: 0 unless it is current and claimable; else Rewarded, then paid.
    float GetReward(float rewardCount, Module::RewardFlag flag);
    // UnComplete becomes CompleteUnReward; other states stay.
    void Complete();
    // Made current: a reached stage becomes claimable.
    void OnCurrent();
    // Links the predecessor named by lastid.
    void InitPreReward();

    // Raised after every state change of any stage (stage, new state).
    static Module::Delegate<AchievementReward*, TaskStation>& onStationChanged();

private:
    TaskStation m_station = TaskStation::UnComplete;
    StationCallback m_stationChanged;
};

}  // namespace Game
