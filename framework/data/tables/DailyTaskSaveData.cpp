/*
 * Turns the day's tasks into save rows and describes their columns. GetSaveData creates a row per
 * task and lets Record copy the values, so later changes to a task do not reach its row.
 */
#include "framework/data/tables/DailyTaskSaveData.h"

#include <cmath>

namespace Module {
namespace {

// Truncates toward zero into the int range; not-a-number gives 0.
int32_t TruncatedCount(double value) {
    // Not-a-number fails both range comparisons below and would reach the cast, which is undefined
    // for it.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // Clamping first keeps the cast in range: 2.9 becomes 2, -2.9 becomes -2 and 1e12 becomes
    // 2147483647.
    if (t <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    if (t >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(t);
}

}  // namespace

const SqlLayout<DailyTaskSaveData>& DailyTaskSaveData::Layout() {
    using Row = DailyTaskSaveData;
    static const SqlLayout<Row> layout("DailyTaskSaveData",
        {SQL_COLUMN(getDes), SQL_KEY(ID), SQL_COLUMN(targetID), SQL_COLUMN(targetIndex),
         SQL_COLUMN(targetStation), SQL_COLUMN(targetCurrentCount), SQL_COLUMN(targetDifficulte),
         SQL_COLUMN(targetComleteCount), SQL_COLUMN(targetRewardCount), SQL_COLUMN(targetRewardID)});
    return layout;
}

void DailyTaskSaveData::Record(int32_t id, const DailyTaskRecord& task) {
    // Overwrites the ID as well, so a reused row takes on the new identity.
    ID = id;
    targetID = task.targetID;
    targetStation = task.station;
    targetCurrentCount = task.currentCount;
    targetDifficulte = task.difficulte;
    targetComleteCount = task.completeCount;
    targetRewardCount = TruncatedCount(task.rewardCount);
    targetRewardID = task.rewardID;
    targetIndex = task.index;
    getDes = task.getDes;
}

std::vector<std::shared_ptr<DailyTaskSaveData>> DailyTaskSaveData::GetSaveData(const std::vector<DailyTaskRecord>& tasks) {
    std::vector<std::shared_ptr<DailyTaskSaveData>> rows;
    rows.reserve(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto row = std::make_shared<DailyTaskSaveData>();
        // IDs start at 1 and follow the list position; targetIndex comes from the task's own index
        // and may differ.
        row->Record(static_cast<int32_t>(i + 1), tasks[i]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Module
