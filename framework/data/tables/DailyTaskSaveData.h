#pragma once
// The player row of one of the day's tasks ("Data.db"), and its recording from a task.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/SqlRow.h"

namespace Module {

// What a daily task hands over to be saved.
struct DailyTaskRecord {
    int32_t targetID = 0;            // the task's DailyTaskData id
    int32_t station = 0;             // TaskStation
    int32_t currentCount = 0;        // progress
    int32_t difficulte = 0;          // the reward's difficulty index
    int32_t completeCount = 0;       // the reward's target count
    double rewardCount = 0;          // the reward content's final count
    std::string rewardID;            // the reward id as decimal text
    int32_t index = 0;               // position in the day's list
    std::optional<std::string> getDes;  // the reward's text key
};

struct DailyTaskSaveData : ISqlData {
    std::optional<std::string> getDes;
    int32_t targetID = 0;
    int32_t targetIndex = 0;
    int32_t targetStation = 0;
    int32_t targetCurrentCount = 0;
    int32_t targetDifficulte = 0;
    int32_t targetComleteCount = 0;
    int32_t targetRewardCount = 0;
    std::optional<std::string> targetRewardID;

    static const SqlLayout<DailyTaskSaveData>& Layout();

    // Fills the row from one task; the reward count is truncated toward zero.
    void Record(int32_t id, const DailyTaskRecord& task);
    // One new row per task in order, the row of task i recorded with id i + 1.
    static std::vector<std::shared_ptr<DailyTaskSaveData>> GetSaveData(const std::vector<DailyTaskRecord>& tasks);
};

}  // namespace Module
