#pragma once
// A player database in a temporary folder with the progression's registries reset around each
// test, and helpers that replace the configuration rows of a table for the test.
#include <memory>
#include <string>
#include <vector>

#include "framework/data/DataMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/RewardBag.h"
#include "game/progression/Achievement.h"
#include "game/progression/Collection.h"
#include "game/progression/DailyTask.h"

namespace Game::Testing {

// A daily-task row of one difficulty (target 2) and one reward choice (100 cash).
inline std::shared_ptr<Module::DailyTaskData> TaskRow(int32_t id, const std::string& field, int32_t mustShow = 0) {
    auto row = std::make_shared<Module::DailyTaskData>();
    row->ID = id;
    row->field = field;
    row->autoMustShow = mustShow;
    row->rate = "1";
    row->taskComplete = "2";
    row->rewardRate = "1";
    row->reward = "20012";
    row->rewardCount = "100";
    row->getDes = "K";
    return row;
}

class ProgressionTestFolder : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        RegisterAchievementKinds();
        RegisterDailyTaskKinds();
    }
    void TearDown() override {
        ResetProgression();
        RewardBag::Reset();
        Module::EventCenter::Reset();
        SaveTestFolder::TearDown();
    }
    static void ResetProgression() {
        Achievement::Reset();
        DailyTask::Reset();
        Collection::Reset();
        Module::TimeHelper::onNewDay().Clear();
    }
    // A new process on the same files, the kinds registered again.
    void Relaunch() {
        ResetProgression();
        Restart();
        RegisterAchievementKinds();
        RegisterDailyTaskKinds();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>>& Table() {
        return Module::DataMgr::Instance().GetSqlService<T>().tableList();
    }
    static std::shared_ptr<Module::AchievementData> Stage(int32_t id, const std::string& field, int32_t target, int32_t lastid) {
        auto row = std::make_shared<Module::AchievementData>();
        row->ID = id;
        row->field = field;
        row->targetCount = target;
        row->lastid = lastid;
        return row;
    }
    static Module::AsyncLoadProcessPtr Process() { return std::make_shared<Module::AsyncLoadProcess>(); }
};

}  // namespace Game::Testing
