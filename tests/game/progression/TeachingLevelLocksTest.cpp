// The tutorials' hold on a level run: the pause under the tutorial's name, the back key off while
// any tutorial holds it, and a tutorial started outside a run taking its locks when a step arms.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/LevelRunWorld.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingManager.h"
#include "game/progression/TeachingTestKind.h"

namespace Game::Testing {
namespace {

// Each test registers counting tutorials, initialises the manager, enters a level and then reads
// the pause keys of BattleController and the back key of UIController after the moves that should
// change them. Registration has to come before TeachingManager::Init, which creates the tutorials
// from the registered kinds. The manager is static state and is reset after each test. The steps
// journal is filled only because the kind needs one; no test here reads it.
class TeachingLevelLocksTest : public LevelRunWorld {
protected:
    void TearDown() override {
        // The tutorials write into steps through a raw pointer, so they are dropped while the
        // fixture and its level still exist.
        TeachingManager::Reset();
        LevelRunWorld::TearDown();
    }
    // Boots, registers the kinds and enters the first level.
    void InLevel(std::initializer_list<TeachingName> names) {
        Booted();
        // One step each, so a single NextTeachingStep completes the tutorial.
        for (TeachingName name : names) StepsTeaching::Register(name, 1, &steps);
        TeachingManager::Init(std::make_shared<Module::AsyncLoadProcess>());
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    }
    static bool Paused(const std::string& key) {
        // The list can be null, which counts as not paused.
        const auto* keys = BattleController::Instance().pauseList();
        return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
    }
    static bool BackKey() { return Module::UIController::Instance().canPhysiceback(); }
    static Teaching& Get(TeachingName name) { return *TeachingManager::Get(name); }
    std::vector<std::string> steps;
};

TEST_F(TeachingLevelLocksTest, APausingTutorialHoldsTheLevelAndTheBackKeyUntilItCompletes) {
    InLevel({TeachingName::CrouchTeaching});
    Get(TeachingName::CrouchTeaching).StartTeaching(true);
    EXPECT_TRUE(Paused("CrouchTeaching"));
    EXPECT_FALSE(BackKey());
    Get(TeachingName::CrouchTeaching).NextTeachingStep("Click CrouchBtn");
    EXPECT_FALSE(Paused("CrouchTeaching"));
    EXPECT_TRUE(BackKey());
}

TEST_F(TeachingLevelLocksTest, ATutorialThatDoesNotPauseStillHoldsTheBackKey) {
    InLevel({TeachingName::WeaponFire});
    Get(TeachingName::WeaponFire).StartTeaching(false);
    EXPECT_FALSE(Paused("WeaponFire"));
    EXPECT_FALSE(BackKey());
    Get(TeachingName::WeaponFire).NextTeachingStep("Click FireBtn");
    EXPECT_TRUE(BackKey());
}

TEST_F(TeachingLevelLocksTest, TheBackKeyReturnsWhenTheLastHolderLetsGo) {
    InLevel({TeachingName::TipTeaching, TeachingName::RunTeaching});
    Get(TeachingName::TipTeaching).StartTeaching(true);
    Get(TeachingName::RunTeaching).StartTeaching(true);
    // Two tutorials hold the key here. Completing the first leaves one holder, so the key stays
    // off; only the second completion empties the set.
    Get(TeachingName::TipTeaching).NextTeachingStep("Click PopBtn");
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Paused("RunTeaching"));
    Get(TeachingName::RunTeaching).NextTeachingStep("Run");
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(TeachingManager::backKeyHolders().empty());
}

TEST_F(TeachingLevelLocksTest, AnotherPauseKeyKeepsTheLevelPausedAfterCompletion) {
    InLevel({TeachingName::CrouchTeaching});
    // The pause list is kept by key, so completion takes out the tutorial's own entry and leaves
    // "BagUI" in place.
    BattleController::Instance().Pause("BagUI");
    Get(TeachingName::CrouchTeaching).StartTeaching(true);
    Get(TeachingName::CrouchTeaching).NextTeachingStep("Click CrouchBtn");
    EXPECT_TRUE(Paused("BagUI"));
    EXPECT_FALSE(Paused("CrouchTeaching"));
}

TEST_F(TeachingLevelLocksTest, StartedOutsideARunTheLocksComeWhenAStepArmsInOne) {
    Booted();
    StepsTeaching::Register(TeachingName::GiftTeaching, 2, &steps);
    TeachingManager::Init(std::make_shared<Module::AsyncLoadProcess>());
    Get(TeachingName::GiftTeaching).StartTeaching(true);
    // Without a run there is nothing to lock, and entering a level later does not take the locks
    // by itself; TakeLevelLocks does.
    EXPECT_TRUE(BackKey());
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    EXPECT_FALSE(Paused("GiftTeaching"));
    Get(TeachingName::GiftTeaching).TakeLevelLocks();
    EXPECT_TRUE(Paused("GiftTeaching"));
    EXPECT_FALSE(BackKey());
    // Taking the locks twice must not call for two releases: one completion, reached after the two
    // steps, still frees both the pause and the back key.
    Get(TeachingName::GiftTeaching).TakeLevelLocks();
    Get(TeachingName::GiftTeaching).NextTeachingStep("Click studyBtn");
    Get(TeachingName::GiftTeaching).NextTeachingStep("Click studyBtn");
    EXPECT_FALSE(Paused("GiftTeaching"));
    EXPECT_TRUE(BackKey());
}

}  // namespace
}  // namespace Game::Testing
