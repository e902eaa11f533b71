// The doubled daily claim through the double-reward advertisement: pending while the attempt is
// open (no dot, a second claim refused), paid twice on success, claimable again after a failure,
// and left claimable and not pending when the advertisement cooldown drops the attempt.
#include <gtest/gtest.h>

#include "../commerce/MoneyWorld.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "game/progression/DailyTask.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

using Module::TaskStation;

class DailyTaskDoubleClaimTest : public Testing::MoneyWorld {
protected:
    void SetUp() override {
        MoneyWorld::SetUp();
        RegisterDailyTaskKinds();
        auto& rows = Module::DataMgr::Instance().GetSqlService<Module::DailyTaskData>().tableList();
        rows.clear();
        rows.push_back(Testing::TaskRow(1, "BulletCreator"));
        DailyTask::RefreshNewTask(1, 0);
        ASSERT_EQ(DailyTask::dailyTask().size(), 1u);
        task = DailyTask::dailyTask()[0].get();
        task->Complete();
        ASSERT_EQ(task->station(), TaskStation::CompleteUnReward);
        changes.clear();
    }
    void TearDown() override {
        DailyTask::Reset();
        MoneyWorld::TearDown();
    }
    // Claims doubled and lets the advertisement's answer arrive.
    float Claim() {
        const float answer = task->GetReward(2, Module::RewardFlag{});
        Frames(3);
        Settle();
        return answer;
    }

    DailyTask* task = nullptr;
};

TEST_F(DailyTaskDoubleClaimTest, ASucceedingAttemptPaysTwiceOnce) {
    engine::NativeSide::Answers().adStates = {6, 7};
    EXPECT_FLOAT_EQ(Claim(), 2);
    EXPECT_EQ(task->station(), TaskStation::Rewarded);
    EXPECT_FALSE(task->pending());
    EXPECT_FALSE(task->redPointIsOn());
    EXPECT_EQ(Cash().count(), 200);
    EXPECT_FLOAT_EQ(task->GetReward(2, Module::RewardFlag{}), 0) << "one claim per task";
}

TEST_F(DailyTaskDoubleClaimTest, AFailingAttemptLeavesTheTaskClaimable) {
    engine::NativeSide::Answers().adStates = {7};
    Claim();
    EXPECT_EQ(task->station(), TaskStation::CompleteUnReward);
    EXPECT_FALSE(task->pending());
    EXPECT_TRUE(task->redPointIsOn());
    EXPECT_EQ(Cash().count(), 0);
    EXPECT_FLOAT_EQ(task->GetReward(1, Module::RewardFlag{}), 1);
    EXPECT_EQ(Cash().count(), 100);
}

TEST_F(DailyTaskDoubleClaimTest, AnOpenAttemptKeepsThePendingTaskFromASecondClaim) {
    engine::NativeSide::Answers().adStates = {1, 2};  // shown, never answered
    int dots = 0;
    auto dot = task->onSwitchRedPointStation().Subscribe([&dots] { ++dots; });
    EXPECT_TRUE(task->redPointIsOn());
    task->GetReward(2, Module::RewardFlag{});
    Frames(30);  // the advertisement keeps the screen frozen: no settling
    EXPECT_TRUE(task->pending());
    EXPECT_FALSE(task->redPointIsOn());
    EXPECT_EQ(dots, 1);
    EXPECT_FLOAT_EQ(task->GetReward(2, Module::RewardFlag{}), 0);
    EXPECT_FLOAT_EQ(task->GetReward(1, Module::RewardFlag{}), 0);
    Native("OnAdStateChange", "6");
    Native("OnAdStateChange", "7");
    Settle();
    EXPECT_FALSE(task->pending());
    EXPECT_EQ(task->station(), TaskStation::Rewarded);
    EXPECT_EQ(Cash().count(), 200);
}

TEST_F(DailyTaskDoubleClaimTest, AnAttemptTheCooldownDropsLeavesTheTaskClaimableAndNotPending) {
    engine::NativeSide::Answers().adStates = {7};
    Claim();  // failed: the cooldown runs
    ASSERT_FALSE(RewardBag::canGetReward());
    Claim();  // dropped unanswered
    EXPECT_FALSE(task->pending());
    EXPECT_TRUE(task->redPointIsOn());
    EXPECT_EQ(task->station(), TaskStation::CompleteUnReward);
    engine::NativeSide::Answers().adStates = {6, 7};
    Seconds(15.5f);
    Claim();
    EXPECT_EQ(task->station(), TaskStation::Rewarded);
    EXPECT_EQ(Cash().count(), 200);
}

}  // namespace
}  // namespace Game
