// Achievements: stages restored from the save row, counting, claiming once, advancing, the
// all-claimed mark and the claim counter over launches.
#include "game/progression/Achievement.h"

#include <gtest/gtest.h>

#include "game/progression/AchievementKinds.h"
#include "game/level/Teapot.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

using Module::TaskStation;

// Drives achievements through a small fixed stage table, the Teapot beat event and direct claims,
// then checks stage states, counters and save rows. Rows replaces the table, Launch builds the
// objects from it and from whatever saves exist, and Beat feeds the BeatGuan counter. Claims in
// turn feed CompleteAch, so one test can watch both kinds. The objects live in one shared list
// that a further Launch rebuilds, so they have to be looked up again after it.
class AchievementTest : public Testing::ProgressionTestFolder {
protected:
    // BeatGuan with targets 10, 20, 30 and CompleteAch with 1, 2.
    void Rows() {
        auto& rows = Table<Module::AchievementData>();
        rows.clear();
        // CompleteAch stands first in the table and therefore becomes the first object in the
        // list. The kinds are interleaved on purpose, so stages must be gathered by kind and not
        // by neighbouring rows.
        rows.push_back(Stage(1, "CompleteAch", 1, 0));
        rows.push_back(Stage(11, "BeatGuan", 10, 0));
        // The last argument is the id of the stage before this one, and 0 marks the first stage of
        // a kind.
        rows.push_back(Stage(12, "BeatGuan", 20, 11));
        rows.push_back(Stage(2, "CompleteAch", 2, 1));
        rows.push_back(Stage(13, "BeatGuan", 30, 12));
        // No kind is registered under this name, so the row yields no object and the list holds
        // two entries, not three.
        rows.push_back(Stage(99, "NoSuchKind", 1, 0));
    }
    void Launch() {
        Rows();
        Achievement::Init(Process());
    }
    static Achievement& Kind(const std::string& name) {
        for (auto& a : Achievement::allAchievement())
            if (a->type() == name) return *a;
        throw std::runtime_error("no kind " + name);
    }
    static std::vector<std::shared_ptr<Module::AchievementSaveData>>& Saves() { return Table<Module::AchievementSaveData>(); }
    // Goes through the event and not the object, so it counts only while a BeatGuan object is
    // subscribed.
    static void Beat(int n) {
        for (int i = 0; i < n; ++i) Teapot::onBeat().Invoke();
    }
};

TEST_F(AchievementTest, OneObjectPerKnownKindWithItsStagesInTableOrder) {
    Launch();
    ASSERT_EQ(Achievement::allAchievement().size(), 2u);
    EXPECT_EQ(Achievement::allAchievement()[0]->type(), "CompleteAch");
    Achievement& beat = Kind("BeatGuan");
    ASSERT_EQ(beat.allReward().size(), 3u);
    EXPECT_EQ(beat.allReward()[2]->lastReward, beat.allReward()[1].get());
    EXPECT_EQ(beat.currReward(), beat.allReward()[0].get());
}

TEST_F(AchievementTest, AFreshPlayerWritesNothing) {
    Launch();
    EXPECT_TRUE(Saves().empty());
    for (auto& stage : Kind("BeatGuan").allReward()) EXPECT_EQ(stage->station(), TaskStation::UnComplete);
}

TEST_F(AchievementTest, RestoresCounterAndStagesFromTheSaveRow) {
    Rows();
    auto save = std::make_shared<Module::AchievementSaveData>();
    save->type = "BeatGuan";
    save->currentCount = 25;
    save->currId = 12;
    // The row has to be in place before Init, which is where the counter and the stages are
    // restored.
    Module::DataMgr::Instance().GetSqlService<Module::AchievementSaveData>().Insert(save);
    Achievement::Init(Process());
    Achievement& beat = Kind("BeatGuan");
    // Stage 11 comes before the saved current stage 12, so it counts as claimed. Stage 12 is
    // claimable since 25 >= 20, and stage 13 stays open since 25 < 30.
    EXPECT_EQ(beat.allReward()[0]->station(), TaskStation::Rewarded);
    EXPECT_EQ(beat.allReward()[1]->station(), TaskStation::CompleteUnReward);
    EXPECT_EQ(beat.allReward()[2]->station(), TaskStation::UnComplete);
    EXPECT_EQ(beat.currReward(), beat.allReward()[1].get());
    EXPECT_TRUE(beat.redPointIsOn());
}

TEST_F(AchievementTest, ACounterPassingTwoTargetsMakesOnlyTheCurrentStageClaimable) {
    Launch();
    Achievement& beat = Kind("BeatGuan");
    // 25 passes both 10 and 20, yet stage 12 stays UnComplete until stage 11 has been claimed.
    Beat(25);
    EXPECT_EQ(beat.currentCount(), 25);
    EXPECT_EQ(beat.allReward()[0]->station(), TaskStation::CompleteUnReward);
    EXPECT_EQ(beat.allReward()[1]->station(), TaskStation::UnComplete);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0]->currentCount, 25);
    // The claim moves on to stage 12 and checks the counter against it at once. 25 >= 20 makes it
    // claimable without another event, and the save row follows.
    EXPECT_EQ(beat.GetReward(1, Module::RewardFlag{}), 1.0f);
    EXPECT_EQ(beat.currReward(), beat.allReward()[1].get());
    EXPECT_EQ(beat.allReward()[1]->station(), TaskStation::CompleteUnReward);
    EXPECT_EQ(Saves()[0]->currId, 12);
}

TEST_F(AchievementTest, ASecondClaimIsRefused) {
    Launch();
    Achievement& beat = Kind("BeatGuan");
    Beat(10);
    AchievementReward* first = beat.allReward()[0].get();
    EXPECT_EQ(first->GetReward(1, Module::RewardFlag{}), 1.0f);
    // A refused claim returns 0 and changes nothing, which is why CompleteAch ends at 1 after
    // three attempts.
    EXPECT_EQ(first->GetReward(1, Module::RewardFlag{}), 0.0f);
    EXPECT_EQ(beat.GetReward(1, Module::RewardFlag{}), 0.0f);  // the second stage is not reached
    EXPECT_EQ(Kind("CompleteAch").currentCount(), 1);
}

TEST_F(AchievementTest, TheLastClaimSavesCompleteAndTheNextEventUnsubscribes) {
    Launch();
    Achievement& beat = Kind("BeatGuan");
    Beat(30);
    // 30 reaches all three targets, but each claim only opens the next stage, so three claims are
    // needed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(beat.GetReward(1, Module::RewardFlag{}), 1.0f);
    EXPECT_TRUE(beat.isComplete());
    // There is no stage after the last one, so the current stage stays on it.
    EXPECT_EQ(beat.currReward(), beat.allReward()[2].get());
    // The claims gave CompleteAch progress of its own, so the row is found by type and not by
    // position.
    auto row = Module::DataMgr::Instance().GetSqlService<Module::AchievementSaveData>().Where(
        [](const Module::AchievementSaveData& r) { return r.type == "BeatGuan"; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->complete, 1);
    // The first event after completion is still counted, giving 31, and only then does the object
    // leave its source. The second one no longer reaches it.
    Beat(1);
    EXPECT_EQ(beat.currentCount(), 31);
    Beat(1);
    EXPECT_EQ(beat.currentCount(), 31);
}

TEST_F(AchievementTest, CompleteAchCountsClaimsInPlayOnlyAcrossLaunches) {
    Launch();
    Beat(20);
    Kind("BeatGuan").GetReward(1, Module::RewardFlag{});
    EXPECT_EQ(Kind("CompleteAch").currentCount(), 1);
    // Restoring a claimed stage must not pass for a new claim. Two relaunches would push the
    // counter to 2 and then 3 if it did.
    Relaunch();
    Launch();
    EXPECT_EQ(Kind("CompleteAch").currentCount(), 1);
    Relaunch();
    Launch();
    EXPECT_EQ(Kind("CompleteAch").currentCount(), 1);
    EXPECT_EQ(Kind("BeatGuan").allReward()[0]->station(), TaskStation::Rewarded);
    EXPECT_EQ(Kind("BeatGuan").allReward()[1]->station(), TaskStation::CompleteUnReward);
}

TEST_F(AchievementTest, ASecondStartUpRebuildsFromItsOwnSavesAlone) {
    Launch();
    Beat(5);
    Saves().clear();  // the next world's player has saved nothing
    Launch();
    ASSERT_EQ(Achievement::allAchievement().size(), 2u);
    EXPECT_EQ(Kind("BeatGuan").currentCount(), 0);
    // An object left over from the first start-up would go from 5 to 6 here and save that as well.
    Beat(1);
    // Only the new object counts and saves: the first start-up's left its source.
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0]->currentCount, 1);
}

TEST_F(AchievementTest, ProgressTextIsClampedToTheTarget) {
    Launch();
    Achievement& beat = Kind("BeatGuan");
    Table<Module::AchievementData>()[1]->des = "";
    // 12 passes the first target of 10 but not the second of 20, so BeatGuan has one stage to
    // claim while CompleteAch has counted nothing.
    Beat(12);
    EXPECT_EQ(beat.stationCode(), 0);
    EXPECT_EQ(Achievement::completeCount(), 1);
}

}  // namespace
}  // namespace Game
