// The level's limited offers: the loading step builds one offer per in-level advertisement row
// named by a kind's common value (a missing value matches no row); nothing is asked while the
// level loads; the earlier offer wins a shared frame; an unseen offer waits without counting and
// blocks the others; a seen one counts down also while paused and is cleared once used up, after
// which the others are asked again.
#include "game/progression/LimitRewardCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "../commerce/MoneyWorld.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/BulletRewardBag.h"
#include "game/commerce/EnergyRewardBag.h"
#include "game/commerce/GiftRewardBag.h"
#include "game/commerce/IapResult.h"
#include "game/commerce/LifeRewardBag.h"
#include "game/commerce/WeaponUpdateRewardBag.h"
#include "game/level/EventKey.h"
#include "game/level/MainProcedure.h"
#include "game/player/Player.h"

namespace Game {
namespace {

class LimitRewardCtrlTest : public Testing::MoneyWorld {
protected:
    void SetUp() override {
        MoneyWorld::SetUp();
        player = world->CreateObject("Player")->AddComponent<Player>();
        player->SetEnabled(false);  // the vitals only; no movement
        player->playerAtt.hp = 100;
        player->hp = 100;
        player->energy = 100;
        events = Module::EventCenter::Subscribe(EventKey::LimitReward, [this](bool on) { sent.push_back(on); });
        dot = ctrl.onSwitchRedPointStation().Subscribe([this] { ++dots; });
    }
    void TearDown() override {
        events.Reset();
        dot.Reset();
        MoneyWorld::TearDown();
    }

    static std::shared_ptr<Module::AdsData> Row(int32_t id) {
        return Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereID(id);
    }
    // Runs the run's loading step.
    void Load() {
        ctrl.StartBattle(EnterNodeType::Restart);
        ASSERT_NE(ctrl.loadLimit, nullptr);
        const auto step = ctrl.loadLimit;
        step->BeginAction();
    }
    // Frames covering `seconds`, the controller updated each frame as the procedure does.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 30.0f + 0.5f); i < n; ++i) {
            Frames(1);
            ctrl.OnUpdate();
        }
    }
    CommonLimitRewardBag& Offer(size_t i) const { return *ctrl.limitReward().at(i); }
    // The low-health offer's condition (which also holds the energy offer's).
    void Weak() {
        player->hp = 10;
        player->energy = 0;
    }

    Player* player = nullptr;
    bool started = true;
    std::vector<std::string> reports;
    std::vector<bool> sent;
    int dots = 0;
    LimitRewardCtrl ctrl{[this](const std::string& tag) { reports.push_back(tag); }, [this] { return started; }};
    Module::Subscription events;
    Module::Subscription dot;
};

TEST_F(LimitRewardCtrlTest, TheStepBuildsTheFiveKindsInTableOrder) {
    Load();
    EXPECT_EQ(reports, std::vector<std::string>{"loadLimit"});
    EXPECT_EQ(ctrl.loadLimit, nullptr);
    ASSERT_EQ(ctrl.limitReward().size(), 5u);
    EXPECT_NE(dynamic_cast<LifeRewardBag*>(&Offer(0)), nullptr);
    EXPECT_NE(dynamic_cast<EnergyRewardBag*>(&Offer(1)), nullptr);
    EXPECT_NE(dynamic_cast<BulletRewardBag*>(&Offer(2)), nullptr);
    EXPECT_NE(dynamic_cast<WeaponUpdateRewardBag*>(&Offer(3)), nullptr);  // row 30010, common value 33010
    auto* gift = dynamic_cast<GiftRewardBag*>(&Offer(4));
    ASSERT_NE(gift, nullptr);
    EXPECT_FLOAT_EQ(gift->stopTime, 15);
    EXPECT_EQ(ctrl.reward(), nullptr);
    EXPECT_FALSE(ctrl.redPointIsOn());
}

TEST_F(LimitRewardCtrlTest, OtherPositionsUnnamedRowsAndMissingCommonValuesBuildNothing) {
    Row(30008)->showPosition = 1;
    auto& common = Module::DataMgr::Instance().GetSqlService<Module::TongYong>().tableList();
    std::erase_if(common, [](const auto& row) { return row->ID == 33009; });
    for (auto& row : common)
        if (row->ID == 33010) row->lockID = "30099";  // names no row
    Load();
    ASSERT_EQ(ctrl.limitReward().size(), 2u);
    EXPECT_NE(dynamic_cast<LifeRewardBag*>(&Offer(0)), nullptr);
    EXPECT_NE(dynamic_cast<GiftRewardBag*>(&Offer(1)), nullptr);
    EXPECT_EQ(reports, std::vector<std::string>{"loadLimit"});
}

TEST_F(LimitRewardCtrlTest, NothingIsAskedWhileTheLevelLoads) {
    started = false;
    Load();
    Weak();
    Run(2);
    EXPECT_EQ(ctrl.reward(), nullptr);
    for (const auto& offer : ctrl.limitReward()) EXPECT_FALSE(offer->isTrigger);
    EXPECT_TRUE(sent.empty());
    started = true;
    Run(0.1f);
    EXPECT_EQ(ctrl.reward(), &Offer(0));
}

TEST_F(LimitRewardCtrlTest, TheEarlierOfferWinsASharedFrameAndTheOtherIsNotAsked) {
    Load();
    Weak();
    Run(1);
    EXPECT_EQ(ctrl.reward(), &Offer(0));
    EXPECT_TRUE(ctrl.redPointIsOn());
    EXPECT_FALSE(Offer(1).isTrigger) << "asked only after the first is cleared";
    EXPECT_EQ(sent, std::vector<bool>{true});
    EXPECT_EQ(dots, 1);
}

TEST_F(LimitRewardCtrlTest, AnUnseenOfferWaitsWithoutCountingUntilTheRunEnds) {
    Load();
    Weak();
    Run(90);  // past the 60-second window
    EXPECT_EQ(ctrl.reward(), &Offer(0));
    EXPECT_FLOAT_EQ(Offer(0).remainTime(), 60);
    EXPECT_FALSE(Offer(1).isTrigger);
    ctrl.ExitBattle(OutGameStation::Fail);
    EXPECT_EQ(ctrl.reward(), &Offer(0)) << "the run's end clears nothing";
    EXPECT_EQ(sent, std::vector<bool>{true});
}

TEST_F(LimitRewardCtrlTest, OpeningTheScreenOnceStartsACountdownThatRunsOutAlsoWhilePaused) {
    Load();
    Weak();
    Run(0.1f);
    ctrl.enterUI = true;  // the offer screen opened, and later closed again
    Module::TimeHelper::Pause();
    Run(30);
    EXPECT_NEAR(Offer(0).remainTime(), 30, 0.1f);
    Module::TimeHelper::Continue();
    Run(30.2f);
    EXPECT_EQ(ctrl.reward(), &Offer(1)) << "cleared, then the energy offer is asked and current";
    EXPECT_TRUE(Offer(0).hasShow);
    EXPECT_FALSE(ctrl.enterUI);
    EXPECT_EQ(sent, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(dots, 3);
}

TEST_F(LimitRewardCtrlTest, AnObtainedOfferIsClearedTheNextFrameAndTheOthersAreAskedAgain) {
    Load();
    player->energy = 0;  // the energy offer only
    Run(0.1f);
    ASSERT_EQ(ctrl.reward(), &Offer(1));
    ctrl.enterUI = true;
    Row(30008)->switchStation = 2;  // granted without an advertisement
    IapResultMessage answer = IapResultMessage::Fail;
    Offer(1).GetReward([&answer](const IapResultPtr& r) { answer = r->result; }, IapRewardFlag::None);
    Settle();
    ASSERT_EQ(answer, IapResultMessage::Success);
    ASSERT_TRUE(Offer(1).hasShow);
    ctrl.OnUpdate();
    EXPECT_EQ(ctrl.reward(), nullptr);
    EXPECT_FALSE(ctrl.redPointIsOn());
    EXPECT_EQ(sent, (std::vector<bool>{true, false}));
    player->hp = 10;
    ctrl.OnUpdate();
    EXPECT_EQ(ctrl.reward(), &Offer(0));
    EXPECT_EQ(sent, (std::vector<bool>{true, false, true}));
}

TEST_F(LimitRewardCtrlTest, TheMainProcedureMakesItAsItsLastSystem) {
    MainProcedure procedure(nullptr);
    EXPECT_NE(dynamic_cast<LimitRewardCtrl*>(procedure.system(MainProcedure::SystemCount - 1)), nullptr);
}

}  // namespace
}  // namespace Game
