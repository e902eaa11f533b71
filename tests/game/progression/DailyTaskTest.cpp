// Daily tasks: the draw (its three types, must-show rows, too few rows), restoring on the same
// day, drawing on a new day and at midnight in play, the save rows kept one per task, counting
// and claiming.
#include "game/progression/DailyTask.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "framework/core/DateTime.h"
#include "game/level/EventKey.h"
#include "game/progression/DailyTaskKinds.h"
#include "game/player/Weapon.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

using Module::TaskStation;

// Replaces the global random source with a scripted one, so a test can push the exact draws it
// needs. Tables and clock come from the base fixture, and tests change both directly: rows go in
// before a draw, and the clock is moved before Init or OnNewDay.
class DailyTaskTest : public Testing::ProgressionTestFolder {
protected:
    void SetUp() override {
        ProgressionTestFolder::SetUp();
        // The fixture keeps its own pointer to the source so that tests can push values after it
        // has been installed.
        random = std::make_shared<engine::ScriptedRandom>();
        engine::Random::SetSource(random);
    }
    void TearDown() override {
        // The source is global, so it is reset here before the base tears down. Otherwise later
        // tests would draw from this script.
        engine::Random::SetSource(nullptr);
        ProgressionTestFolder::TearDown();
    }
    static std::shared_ptr<Module::DailyTaskData> Row(int32_t id, const std::string& field, int32_t mustShow = 0) {
        return Testing::TaskRow(id, field, mustShow);
    }
    // `mustShow` must-show rows first, then `others` rows, kinds BulletCreator.
    static void Rows(int mustShow, int others) {
        // Ids count up from 1 across both groups. Rows(1, 4) gives the must-show row 1 and the
        // plain rows 2 to 5, which is how the expected ids in the draw cases are read.
        auto& rows = Table<Module::DailyTaskData>();
        rows.clear();
        int32_t id = 1;
        for (int i = 0; i < mustShow; ++i) rows.push_back(Row(id++, "BulletCreator", 1));
        for (int i = 0; i < others; ++i) rows.push_back(Row(id++, "BulletCreator"));
    }
    static std::vector<int32_t> Ids() {
        std::vector<int32_t> out;
        for (const auto& task : DailyTask::dailyTask()) out.push_back(task->dbData().ID);
        return out;
    }
    // Returns the live table by reference, so every call sees the current save rows.
    static std::vector<std::shared_ptr<Module::DailyTaskSaveData>>& Saves() { return Table<Module::DailyTaskSaveData>(); }
    void SetClock(int y, int mo, int d, int h, int mi, int s) { clock->SetLocalTicks(Module::DateTime(y, mo, d, h, mi, s).Ticks()); }
    std::shared_ptr<engine::ScriptedRandom> random;
};

// The weights 6, 3 and 1 are laid end to end. A draw of 6.5 passes the first 6 and lands in the
// second band, so the difficulty is 1 and the target 10. The second draw, 2.0, falls inside the
// first reward weight 7 and picks 20012 and K1. In rewardCount, "_" separates difficulties and "|"
// separates rewards: entry 1 is "200|4", whose first part is 200.
TEST_F(DailyTaskTest, TheExampleRowDrawsDifficultyThenRewardChoice) {
    auto row = Row(1, "BulletCreator");
    row->rate = "6_3_1";
    row->taskComplete = "5_10_20";
    row->rewardRate = "7_3";
    row->reward = "20012_20013";
    row->rewardCount = "100|2_200|4_300|6";
    row->getDes = "K1_K2";
    random->PushFloat(6.5f).PushFloat(2.0f);
    auto task = DailyTask::GetTask(row, 0);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskReward().difficulte, 1);
    EXPECT_EQ(task->taskReward().completeCount, 10);
    EXPECT_EQ(task->taskReward().rewardId, "20012");
    ASSERT_NE(task->taskReward().rewardContent, nullptr);
    EXPECT_EQ(task->taskReward().rewardContent->finalCount(), 200.0f);
    EXPECT_EQ(task->taskReward().getDes, "K1");
}

// The weights add up to 2, and a draw of exactly 2.0 lies past both positive bands. It must fall
// back to index 1, not to the last entry, whose weight is 0.
TEST_F(DailyTaskTest, ADrawLandingOnTheSumTakesTheLastPositiveWeight) {
    auto row = Row(1, "BulletCreator");
    row->rate = "1_1_0";
    row->taskComplete = "5_10_20";
    row->rewardCount = "100_200_300";
    random->PushFloat(2.0f);
    auto task = DailyTask::GetTask(row, 0);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskReward().difficulte, 1);
}

// One draw: how many must-show and plain rows the table holds, the type handed to RefreshNewTask,
// and the ids expected in order. The ids follow the numbering in Rows.
struct DrawCase {
    const char* name;
    int mustShow, others, type;
    std::vector<int32_t> expected;
};

class DailyTaskDrawTest : public DailyTaskTest, public ::testing::WithParamInterface<DrawCase> {};

// Every case asks for three tasks; fewer come back when rows run out, and none for an unknown
// type. For OfferOffSkipsMustShow the pool 2 3 4 5 is shuffled to 5 3 4 2, then 4 3 5 2, then 3 4
// 5 2, so the first three are 3, 4, 5. BoughtAllRows shuffles all five rows the same way and ends
// at 2 3 4 5 1.
TEST_P(DailyTaskDrawTest, DrawsTheExpectedRows) {
    const DrawCase& c = GetParam();
    Rows(c.mustShow, c.others);
    DailyTask::RefreshNewTask(3, c.type);
    EXPECT_EQ(Ids(), c.expected);
    // Each drawn task has exactly one save row, also when fewer than three were drawn.
    EXPECT_EQ(Saves().size(), c.expected.size());
    for (size_t i = 0; i < DailyTask::dailyTask().size(); ++i) EXPECT_EQ(DailyTask::dailyTask()[i]->index(), static_cast<int32_t>(i));
}

// The scripted source answers the minimum: the weighted draw takes the first positive weight,
// the shuffle swaps each last element with the first.
INSTANTIATE_TEST_SUITE_P(Types, DailyTaskDrawTest,
                         ::testing::Values(DrawCase{"NormalOneMustShow", 1, 4, 1, {1, 2, 3}},
                                           DrawCase{"NormalThreeMustShow", 3, 2, 1, {1, 2, 3}},
                                           DrawCase{"NormalTooFewRows", 1, 1, 1, {1, 2}},
                                           DrawCase{"OfferOffSkipsMustShow", 1, 4, 2, {3, 4, 5}},
                                           DrawCase{"OfferOffTooFewRows", 1, 1, 2, {2}},
                                           DrawCase{"BoughtAllRows", 1, 4, 0, {2, 3, 4}},
                                           DrawCase{"UnknownType", 1, 4, 7, {}}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Three launches share one save. The progress count tells a restored task from a new one: ids
// alone could match by chance, but a fresh draw starts again at 0.
TEST_F(DailyTaskTest, SameDayRestoresNextDayDraws) {
    Rows(0, 5);
    DailyTask::Init(Process());
    ASSERT_EQ(DailyTask::dailyTask().size(), 3u);
    // The event carries 5 but the count goes up by 1, since this kind counts events and not the
    // amount.
    Module::EventCenter::Dispatch(EventKey::BulletCreat, 5);
    const std::vector<int32_t> first = Ids();
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);

    Relaunch();
    Rows(0, 5);
    // Gives a draw values to consume if one were to happen. On the same day the earlier tasks must
    // come back regardless.
    random->PushInt(0).PushInt(0).PushInt(0).PushInt(0).PushInt(0);
    DailyTask::Init(Process());
    EXPECT_EQ(Ids(), first);
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);

    Relaunch();
    Rows(0, 5);
    clock->Advance(Module::TimeSpan::FromDays(1).Ticks());
    DailyTask::Init(Process());
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 0);
    // The new day's tasks replace the old rows; adding to them would leave six.
    EXPECT_EQ(Saves().size(), 3u);
}

// The redraw during play must also store the new day. Otherwise the restart at 08:00 on 2 March
// would take the tasks for yesterday's and draw again, losing the count of 1.
TEST_F(DailyTaskTest, MidnightInPlayDrawsAndASameDayRestartRestores) {
    Rows(0, 5);
    SetClock(2024, 3, 1, 23, 59, 50);
    DailyTask::Init(Process());
    Module::EventCenter::Dispatch(EventKey::BulletCreat, 1);
    SetClock(2024, 3, 2, 0, 0, 1);
    DailyTask::OnNewDay();
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 0);
    // Progress is made before the second OnNewDay so that an unwanted redraw would be visible as a
    // count falling back to 0.
    Module::EventCenter::Dispatch(EventKey::BulletCreat, 1);
    DailyTask::OnNewDay();  // the mark is set: nothing is drawn again
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);
    Relaunch();
    Rows(0, 5);
    SetClock(2024, 3, 2, 8, 0, 0);
    DailyTask::Init(Process());
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);
}

// Four must-show rows make Init draw four tasks, one more than usual. The later draw of three has
// to delete the fourth save row, or the restart on the same day would bring it back.
TEST_F(DailyTaskTest, FourTasksThenThreeLeaveThreeRows) {
    Rows(4, 2);
    DailyTask::Init(Process());
    EXPECT_EQ(Saves().size(), 4u);
    DailyTask::RefreshNewTask(3, 0);
    EXPECT_EQ(Saves().size(), 3u);
    Relaunch();
    Rows(4, 2);
    DailyTask::Init(Process());
    EXPECT_EQ(DailyTask::dailyTask().size(), 3u);
}

TEST_F(DailyTaskTest, CountingStopsAtTheTargetAndAPlainClaimPaysOnce) {
    Rows(0, 3);
    DailyTask::RefreshNewTask(3, 1);
    DailyTask& task = *DailyTask::dailyTask()[0];
    // Four events are sent to a task whose target is 2, so the last two must be ignored and leave
    // the count at the target.
    for (int i = 0; i < 4; ++i) Module::EventCenter::Dispatch(EventKey::BulletCreat, 1);
    EXPECT_EQ(task.currentCount(), 2);
    EXPECT_EQ(task.station(), TaskStation::CompleteUnReward);
    EXPECT_TRUE(task.redPointIsOn());
    EXPECT_EQ(task.GetReward(1, Module::RewardFlag{}), 1.0f);
    EXPECT_EQ(task.station(), TaskStation::Rewarded);
    EXPECT_EQ(task.GetReward(1, Module::RewardFlag{}), 0.0f);
    // The claim has to reach the save row as well as the task in memory, or a restart could offer
    // the reward again.
    EXPECT_EQ(Saves()[0]->targetStation, 2);
}

// Both tasks hear the same OnWeaponFire event and filter it by the weapon's bulletType. Each shot
// must therefore move one count and leave the other alone.
TEST_F(DailyTaskTest, BulletConsumeCountsPistolsAndBulletConsume1Shotguns) {
    auto& rows = Table<Module::DailyTaskData>();
    rows.clear();
    rows.push_back(Row(1, "BulletConsume"));
    rows.push_back(Row(2, "BulletConsume1"));
    DailyTask::RefreshNewTask(3, 1);
    ASSERT_EQ(DailyTask::dailyTask().size(), 2u);
    Weapon pistol;
    pistol.bulletType = BulletType::Pistol;
    Weapon shotgun;
    shotgun.bulletType = BulletType::ShotGun;
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, &pistol);
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);
    EXPECT_EQ(DailyTask::dailyTask()[1]->currentCount(), 0);
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, &shotgun);
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);
    EXPECT_EQ(DailyTask::dailyTask()[1]->currentCount(), 1);
    // The exact kind: feeding BulletConsume does not count for BulletConsume1.
    DailyTask::TryAchieve("BulletConsume", 1, {});
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 2);
    EXPECT_EQ(DailyTask::dailyTask()[1]->currentCount(), 1);
}

// The first extra argument says whether the attack killed. With false the amount of 1 is
// discarded.
TEST_F(DailyTaskTest, AStealthAttackCountsOnlyWhenItKills) {
    auto& rows = Table<Module::DailyTaskData>();
    rows.clear();
    rows.push_back(Row(1, "AssDailyTask"));
    DailyTask::RefreshNewTask(3, 1);
    DailyTask::TryAchieve("AssDailyTask", 1, {std::any(false)});
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 0);
    DailyTask::TryAchieve("AssDailyTask", 1, {std::any(true)});
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);
}

// Two ways for GetTask to return null. With weights "0_0" there is nothing to draw from. With
// "1_1" a draw of 1.5 selects index 1, for which the row's other lists have no entry.
TEST_F(DailyTaskTest, ARowWithoutPositiveWeightsOrWithShortListsIsSkipped) {
    auto zero = Row(1, "BulletCreator");
    zero->rate = "0_0";
    EXPECT_EQ(DailyTask::GetTask(zero, 0), nullptr);
    auto shortList = Row(2, "BulletCreator");
    shortList->rate = "1_1";
    random->PushFloat(1.5f);
    EXPECT_EQ(DailyTask::GetTask(shortList, 0), nullptr);
}

// No KillMonster kind is available here, so row 1 yields no task. The draw must carry on with row
// 2 rather than stop or leave an empty slot.
TEST_F(DailyTaskTest, AMissingKindIsSkipped) {
    auto& rows = Table<Module::DailyTaskData>();
    rows.clear();
    rows.push_back(Row(1, "KillMonster"));
    rows.push_back(Row(2, "BulletCreator"));
    DailyTask::RefreshNewTask(3, 1);
    EXPECT_EQ(Ids(), std::vector<int32_t>{2});
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// An AdsWatch task listens to the reward bag event, so a redraw has to remove that handler along
// with the task. The event must be empty afterwards, and invoking it must leave the new task's
// count at 0.
TEST_F(DailyTaskTest, AnOldAdsWatchIsDeafAfterARedraw) {
    auto& rows = Table<Module::DailyTaskData>();
    rows.clear();
    rows.push_back(Row(1, "AdsWatch"));
    DailyTask::RefreshNewTask(3, 1);
    ASSERT_EQ(DailyTask::dailyTask().size(), 1u);
    rows.clear();
    rows.push_back(Row(2, "BulletCreator"));
    DailyTask::RefreshNewTask(3, 0);
    EXPECT_TRUE(RewardBag::OnGetRewardBag().Empty());
    RewardBag::OnGetRewardBag().Invoke(nullptr);
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 0);
}

}  // namespace
}  // namespace Game
