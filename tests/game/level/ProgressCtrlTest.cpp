// The run's objectives: collected from the monster and then the prop spawners, numbered ones only,
// sorted by number (equal numbers in registration order); a done objective stops being current;
// a run without objectives is complete.
#include "game/level/ProgressCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/SaveTestFolder.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/Iap.h"
#include "game/commerce/RewardBag.h"

namespace Game {
namespace {

// Objective whose number is fixed at construction and whose completion is the public flag done,
// which the tests flip between calls. It names no scene object, so the checks rest on key, number
// and flag alone.
class FakeSpawner final : public IProgressOption {
public:
    FakeSpawner(std::string key, int32_t index) : m_key(std::move(key)) { m_option.index = index; }
    std::string progressKey() const override { return m_key; }
    engine::SceneObject* gameObject() const override { return nullptr; }
    const ProgressOption& progressOption() const override { return m_option; }
    bool progressIsComplete() const override { return done; }
    engine::Vector3 GetTipsPos() const override { return {}; }

    bool done = false;

private:
    std::string m_key;
    ProgressOption m_option;
};

class ProgressCtrlTest : public ::testing::Test {
protected:
    // The spawner sources are static, so they outlive each fixture, and the lists made by Of point
    // at spawners local to a test body that are gone by now. Clearing both also lets
    // NoObjectivesIsComplete start without a source, although it sets none.
    ~ProgressCtrlTest() override {
        ProgressCtrl::SetMonsterSpawners(nullptr);
        ProgressCtrl::SetPropSpawners(nullptr);
    }
    // Spawners of one kind, registered in this order.
    static ProgressCtrl::SpawnerList Of(std::vector<FakeSpawner*> list) {
        // Captures the pointers by value but not the spawners, which must stay alive as long as
        // the source may be called.
        return [list] { return std::vector<IProgressOption*>(list.begin(), list.end()); };
    }
    // Restarts the run and runs its step.
    void Collect() {
        ctrl.OnRestart(EnterNodeType::Restart);
        ASSERT_NE(ctrl.sortProgress, nullptr);
        // Held in a local because sortProgress is null once the step has run, as the first test
        // checks, so the call does not hang on a member that gets cleared.
        const auto step = ctrl.sortProgress;
        step->BeginAction();
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const IProgressOption* option : ctrl.allProgress()) keys.push_back(option->progressKey());
        return keys;
    }

    std::vector<std::string> reports;
    // Declared after reports, which its callback fills through this: members are built in order
    // and destroyed in reverse, so the vector exists for the whole life of ctrl.
    ProgressCtrl ctrl{[this](const std::string& tag) { reports.push_back(tag); }};
};

TEST_F(ProgressCtrlTest, AMonsterNumberedOneComesBeforeAPropNumberedThree) {
    // The prop source is set first and holds the spawner numbered -1, so the expected list shows
    // that neither the order of the setters nor an unnumbered spawner counts.
    FakeSpawner prop("prop", 3), monster("monster", 1), none("none", -1);
    ProgressCtrl::SetPropSpawners(Of({&prop, &none}));
    ProgressCtrl::SetMonsterSpawners(Of({&monster}));
    Collect();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"monster", "prop"}));
    EXPECT_EQ(reports, std::vector<std::string>{"sortProgress"});
    EXPECT_EQ(ctrl.sortProgress, nullptr);
    EXPECT_FALSE(ctrl.isComplete());
}

TEST_F(ProgressCtrlTest, EqualNumbersKeepMonstersFirstThenRegistrationOrder) {
    // Collected as monsterA 2, monsterB 0, propA 2, propB 2. Zero is a valid number and sorts
    // first, then the three twos keep their collected order, which needs a stable sort.
    FakeSpawner propA("propA", 2), propB("propB", 2), monsterA("monsterA", 2), monsterB("monsterB", 0);
    ProgressCtrl::SetPropSpawners(Of({&propA, &propB}));
    ProgressCtrl::SetMonsterSpawners(Of({&monsterA, &monsterB}));
    Collect();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"monsterB", "monsterA", "propA", "propB"}));
}

TEST_F(ProgressCtrlTest, EveryRunCollectsAfresh) {
    FakeSpawner prop("prop", 1);
    ProgressCtrl::SetPropSpawners(Of({&prop}));
    Collect();
    Collect();
    // One key after two reports: the second run replaced the list instead of appending to it.
    EXPECT_EQ(Keys(), std::vector<std::string>{"prop"});
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ProgressCtrlTest, NoObjectivesIsComplete) {
    Collect();
    EXPECT_TRUE(ctrl.allProgress().empty());
    EXPECT_TRUE(ctrl.isComplete());
    EXPECT_EQ(ctrl.currProgress(), nullptr);
}

TEST_F(ProgressCtrlTest, CompleteOnceEveryObjectiveIsDone) {
    FakeSpawner a("a", 1), b("b", 2);
    ProgressCtrl::SetPropSpawners(Of({&a, &b}));
    Collect();
    a.done = true;
    // No restart or update lies between setting the flag and this check, so isComplete reads the
    // objectives as they are now.
    EXPECT_FALSE(ctrl.isComplete());
    b.done = true;
    EXPECT_TRUE(ctrl.isComplete());
}

// The hint offer of the shipped tables: common value 33001 names the free offer 30001.
class ProgressCtrlHintTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        ProgressCtrl::SetPropSpawners([this] { return std::vector<IProgressOption*>{&one, &two, &three}; });
        ctrl.OnRestart(EnterNodeType::Restart);
        const auto step = ctrl.sortProgress;
        step->BeginAction();
    }
    void TearDown() override {
        ProgressCtrl::SetPropSpawners(nullptr);
        // ctrl is a member and lives past TearDown, so its bag is released by hand before the
        // commerce state below is reset.
        ctrl.iapBag.reset();
        Iap::Reset();
        RewardBag::Reset();
        Commercialize::Reset();
        SaveTestFolder::TearDown();
    }

    FakeSpawner one{"one", 1}, two{"two", 2}, three{"three", 3};
    ProgressCtrl ctrl{[](const std::string&) {}};
    int shown = 0;
};

TEST_F(ProgressCtrlHintTest, TheHintOfferIsTheRowOfTheCommonValue) {
    ASSERT_NE(ctrl.iapBag, nullptr);
    EXPECT_EQ(ctrl.iapBag->ToString(), "30001");
    EXPECT_EQ(ctrl.iapBag->iapState(), IapState::Skip);  // free
}

TEST_F(ProgressCtrlHintTest, AClaimedHintPointsAtTheFirstObjectiveNotDone) {
    one.done = two.done = true;
    ctrl.ShowTips(false, [this] { ++shown; });
    EXPECT_EQ(ctrl.currProgress(), &three);
    EXPECT_EQ(shown, 1);
    ctrl.OnUpdate();
    EXPECT_EQ(ctrl.currProgress(), &three);
    three.done = true;
    ctrl.OnUpdate();
    EXPECT_EQ(ctrl.currProgress(), nullptr);  // done: no longer current
    EXPECT_TRUE(ctrl.isComplete());
    ctrl.ShowTips(true, [this] { ++shown; });
    EXPECT_EQ(ctrl.currProgress(), nullptr);  // every objective done: stays as it was
    EXPECT_EQ(shown, 2);
}

TEST_F(ProgressCtrlHintTest, AFailedOfferChangesNothing) {
    ctrl.ShowTips(true, [this] { ++shown; });
    ASSERT_EQ(ctrl.currProgress(), &one);
    // With one done, a successful claim would move on to two, so staying on one shows that the
    // failed offer left the choice alone. OnUpdate is not called here, since it would drop a done
    // objective.
    one.done = true;
    ctrl.iapBag = std::dynamic_pointer_cast<IapBag>(Commercialize::GetRewardBag(16006));  // an offer that always fails
    ASSERT_NE(ctrl.iapBag, nullptr);
    ASSERT_EQ(ctrl.iapBag->iapState(), IapState::Invalid);
    ctrl.ShowTips(false, [this] { ++shown; });
    EXPECT_EQ(ctrl.currProgress(), &one);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Game
