#pragma once
// Configuration rows of daily tasks, achievements and the common values ("Config.db", read-only).
#include <cstdint>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module {

// A daily task of the pool.
struct DailyTaskData : ISqlData {
    std::string icon;
    std::string taskName;
    std::string taskContent;
    int32_t autoMustShow = 0;
    std::string field;
    int32_t canDouble = 0;
    std::string rate;
    std::string taskComplete;
    std::string getDes;
    std::string rewardCount;
    std::string rewardRate;
    std::string reward;

    static const SqlLayout<DailyTaskData>& Layout();
};

// One step of an achievement.
struct AchievementData : ISqlData {
    std::string title;
    std::string des;
    std::string icon;
    int32_t targetCount = 0;
    std::string reward;
    std::string rewardCount;
    std::string field;
    std::string getDes;
    int32_t lastid = 0;

    static const SqlLayout<AchievementData>& Layout();
};

// A common value read by id.
struct TongYong : ISqlData {
    std::string lockID;

    static const SqlLayout<TongYong>& Layout();
};

}  // namespace Module
