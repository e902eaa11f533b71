// The tutorial registry: creation order, the gates of unregistered and registered names, the step
// chain, the completion row and its reading at the next start-up.
#include "game/progression/TeachingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/progression/ProgressionTestFolder.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingTestKind.h"

namespace Game {
namespace {

using State = Teaching::TeachState;
using Testing::StepsTeaching;

// Tutorials made of journalled steps are registered, created by TeachingManager::Init and driven
// by hand, and the tests compare the journal, the announced completions and the saved rows. Kinds
// and any stored rows must be in place before Launch, because creation and the reading of earlier
// completions both happen there. The manager is static, so it is reset after each test and before
// a simulated restart, while the rows on disk carry over that restart.
class TeachingManagerTest : public Testing::ProgressionTestFolder {
protected:
    void TearDown() override {
        // Comes before the folder is torn down and while journal is alive, since the tutorials
        // keep a pointer to it.
        TeachingManager::Reset();
        ProgressionTestFolder::TearDown();
    }
    void Launch() { TeachingManager::Init(Process()); }
    // Acts as a restart of the game on the same save data. The manager forgets its kinds too, so a
    // test registers them again before the next Launch.
    void Relaunch() {
        TeachingManager::Reset();
        ProgressionTestFolder::Relaunch();
        journal.clear();
    }
    // Gives each row as "name|station" in table order, with an empty name for a missing one, so
    // that one comparison checks the number of rows and their contents.
    static std::vector<std::string> SavedRows() {
        std::vector<std::string> rows;
        for (const auto& row : Table<Module::TeachingSaveData>())
            rows.push_back(row->teachingName.value_or("") + "|" + std::to_string(row->station));
        return rows;
    }
    std::vector<std::string> journal;
};

// A gate that asks about a tutorial nobody registered stays open, both for "has it started" and
// for "is it complete".
TEST_F(TeachingManagerTest, EveryNameReadsTrueWhileNoTutorialIsRegistered) {
    Launch();
    EXPECT_TRUE(TeachingManager::teachingDic().empty());
    for (int32_t value = 0; value <= 10; ++value) {
        const auto name = static_cast<TeachingName>(value);
        EXPECT_TRUE(TeachingManager::TeachingIsStart(name)) << ToString(name);
        EXPECT_TRUE(TeachingManager::CompleteTeaching(name)) << ToString(name);
    }
}

TEST_F(TeachingManagerTest, InitCreatesInTheFixedOrderThenInitialisesInTheSameOrder) {
    // Registered in exactly the reverse of the expected order, so the result cannot come from the
    // order of registration.
    for (TeachingName name : {TeachingName::AssTeaching, TeachingName::WeaponFire, TeachingName::MoveTeaching})
        StepsTeaching::Register(name, 1, &journal);
    Launch();
    // The three creations all precede the first init, so every registered tutorial exists by the
    // time any InitTeaching runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"create MoveTeaching", "create WeaponFire", "create AssTeaching",
                                                 "init MoveTeaching", "init WeaponFire", "init AssTeaching"}));
    EXPECT_FALSE(TeachingManager::TeachingIsStart(TeachingName::WeaponFire));
    EXPECT_FALSE(TeachingManager::CompleteTeaching(TeachingName::WeaponFire));
    // This name was not registered, so it still reads as complete although other tutorials exist.
    EXPECT_TRUE(TeachingManager::CompleteTeaching(TeachingName::TipTeaching));
    EXPECT_EQ(TeachingManager::GetTeachingKey(*TeachingManager::Get(TeachingName::WeaponFire)), "TeachingWeaponFire");
}

TEST_F(TeachingManagerTest, StepsRunInOrderAndTheLastOneCompletesWithOneRow) {
    StepsTeaching::Register(TeachingName::TipTeaching, 2, &journal);
    Launch();
    std::vector<TeachingName> completed;
    auto sub = Module::EventCenter::Subscribe(EventKey::GameTeachComplete, [&](TeachingName n) { completed.push_back(n); });
    Teaching& tip = *TeachingManager::Get(TeachingName::TipTeaching);
    // Drops the "create" and "init" entries, leaving only steps to compare.
    journal.clear();

    tip.StartTeaching(true);
    EXPECT_EQ(tip.teachState, State::Ready);
    EXPECT_TRUE(TeachingManager::TeachingIsStart(TeachingName::TipTeaching));
    EXPECT_FALSE(TeachingManager::CompleteTeaching(TeachingName::TipTeaching));
    // With two steps the first call only moves the chain on: no announcement and no row yet. The
    // second call runs out of steps and completes the tutorial.
    tip.NextTeachingStep("Click TipBtn");
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(SavedRows().empty());
    tip.NextTeachingStep("Click PopBtn");

    EXPECT_EQ(journal, (std::vector<std::string>{"step TipTeaching 0", "step TipTeaching 1"}));
    EXPECT_TRUE(tip.IsComplete());
    EXPECT_TRUE(TeachingManager::CompleteTeaching(TeachingName::TipTeaching));
    EXPECT_EQ(completed, std::vector<TeachingName>{TeachingName::TipTeaching});
    EXPECT_EQ(SavedRows(), std::vector<std::string>{"TipTeaching|1"});
}

TEST_F(TeachingManagerTest, AStoredCompletionIsReadAtTheNextStartUpAndArmsNoSteps) {
    StepsTeaching::Register(TeachingName::RunTeaching, 1, &journal);
    Launch();
    TeachingManager::Get(TeachingName::RunTeaching)->StartTeaching(true);
    TeachingManager::Get(TeachingName::RunTeaching)->NextTeachingStep("Run");
    Relaunch();
    StepsTeaching::Register(TeachingName::RunTeaching, 1, &journal);
    Launch();
    Teaching& run = *TeachingManager::Get(TeachingName::RunTeaching);
    EXPECT_EQ(run.teachState, State::Complete);
    // StepsTeaching returns early from InitTeaching when the stored row already marks it complete,
    // so its chain stays empty.
    EXPECT_EQ(run.sequence().count(), 0);
    EXPECT_TRUE(TeachingManager::TeachingIsStart(TeachingName::RunTeaching));
    EXPECT_EQ(SavedRows(), std::vector<std::string>{"RunTeaching|1"});
}

TEST_F(TeachingManagerTest, OnlyTheFirstRowOfTheNameWithStationOneCountsAsComplete) {
    struct Case {
        TeachingName name;
        std::vector<std::pair<std::string, int32_t>> rows;
        bool complete;
    };
    // Station must equal 1: neither 0 nor 2 will do. MeleeAttack has a 0 row followed by a 1 row
    // and stays incomplete because the first row decides. GiftTeaching finds only a row of another
    // name, which does not count for it.
    const std::vector<Case> cases = {
        {TeachingName::CrouchTeaching, {}, false},
        {TeachingName::TipTeaching, {{"TipTeaching", 0}}, false},
        {TeachingName::RunTeaching, {{"RunTeaching", 2}}, false},
        {TeachingName::GiftTeaching, {{"MoveTeaching", 1}}, false},
        {TeachingName::MeleeAttack, {{"MeleeAttack", 0}, {"MeleeAttack", 1}}, false},
        {TeachingName::WeaponFire, {{"WeaponFire", 1}}, true},
    };
    auto& saves = Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>();
    // The rows are written before Launch, since a completion is read while the tutorials
    // initialise.
    for (const Case& c : cases) {
        for (const auto& [name, station] : c.rows) {
            auto row = std::make_shared<Module::TeachingSaveData>();
            row->teachingName = name;
            row->station = station;
            saves.Insert(row);
        }
        StepsTeaching::Register(c.name, 1, &journal);
    }
    Launch();
    for (const Case& c : cases) EXPECT_EQ(TeachingManager::CompleteTeaching(c.name), c.complete) << ToString(c.name);
}

TEST_F(TeachingManagerTest, OutsideALevelTheBackKeyStaysOn) {
    StepsTeaching::Register(TeachingName::GiftTeaching, 2, &journal);
    Launch();
    // Asks for a pause, yet outside a level the tutorial does not even become a holder of the back
    // key.
    TeachingManager::Get(TeachingName::GiftTeaching)->StartTeaching(true);
    EXPECT_TRUE(TeachingManager::backKeyHolders().empty());
    EXPECT_TRUE(Module::UIController::Instance().canPhysiceback());
}

}  // namespace
}  // namespace Game
