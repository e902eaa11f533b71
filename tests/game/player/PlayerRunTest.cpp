// The player in real level runs of the first level: loaded with its rig and cameras, placed at
// the entered node's spawn point, counted and saved after its weapons; then death and the
// revival offer (accepted, a failed advertisement, declined to the failure screen) and a run
// restored from a save taken while dead.
#include <gtest/gtest.h>

#include "PlayerRunWorld.h"

#include <functional>
#include <memory>
#include <string>

#include "framework/core/LocalFileMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "engine/ui/Button.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/level/NodeParent.h"
#include "game/level/TaskNode.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerCreator.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

using PlayerRunTest = Testing::PlayerRunWorld;

TEST_F(PlayerRunTest, TheRunLoadsThePlayerPlacesItAtTheNodeAndCountsAndSavesAfterTheWeapons) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    PlayerCtrl* ctrl = Ctrl();
    ASSERT_NE(ctrl, nullptr);
    Player* p = Hero();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Player::player(), p);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
    EXPECT_EQ(ctrl->loadPlayer, nullptr);
    EXPECT_EQ(ctrl->bronPlayer, nullptr);
    const PlayerCreator* spawn = procedure()->currentNode->nodeParent->playerCreator();
    ASSERT_NE(spawn, nullptr);
    engine::Vector3 offset = p->transform()->position() - spawn->transform()->position();
    offset.y = 0;  // it may have settled onto the floor since
    EXPECT_LT(offset.magnitude(), 0.01f);
    GameWeaponManager* rig = GameWeaponManager::Current();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->weaponList.empty());
    EXPECT_TRUE(rig->ownWeapon.empty()) << "a fresh player owns no weapon of the rig";
    EXPECT_TRUE(Module::LocalFileMgr::ContainKey(PlayerCtrl::SuxingKey)) << "the first game's awakening was due";

    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, static_cast<Weapon*>(nullptr));
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, static_cast<Weapon*>(nullptr));
    Module::EventCenter::Dispatch(EventKey::OnPlayerDeath);
    EXPECT_EQ(ctrl->fireCount, 2);
    EXPECT_EQ(ctrl->deathCount, 1);
    ctrl->Save();
    EXPECT_EQ(Module::LocalSave::Read("PlayerCtrl"), std::optional<std::string>("2|1"));
    EXPECT_TRUE(Module::LocalSave::Read(p->localUid()).has_value()) << "the player's entry is written too";
}

TEST_F(PlayerRunTest, AnAcceptedOfferRevivesThePlayerAtTheSpawnPointAndTheRunGoesOn) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    bool asked = false;
    Player::reliveOffer() = [&asked](std::function<void(bool)> answer) {
        asked = true;
        answer(true);
    };
    ASSERT_TRUE(Die());
    Player* p = Hero();
    EXPECT_TRUE(p->ContainStation(S::Death));
    EXPECT_TRUE(p->waitAD);
    EXPECT_TRUE(Module::TimeHelper::isPause()) << "the run waits for the answer";
    Press(1);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    ASSERT_TRUE(RunUntil([p] { return !p->ContainStation(S::Death); }));
    EXPECT_FLOAT_EQ(p->hp, p->maxHp);
    EXPECT_FALSE(p->inTimeline);
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_EQ(Ctrl()->deathCount, 1);
    EXPECT_FALSE(procedure()->isResult);
}

TEST_F(PlayerRunTest, AFailedAdvertisementLeavesTheFirstBoxOpenForAnotherTry) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    int asked = 0;
    Player::reliveOffer() = [&asked](std::function<void(bool)> answer) {
        ++asked;
        answer(asked > 1);
    };
    ASSERT_TRUE(Die());
    Press(1);
    Frames(10);
    EXPECT_TRUE(Module::CommonPopup::isPopup) << "the box stays";
    EXPECT_TRUE(Hero()->ContainStation(S::Death));
    Press(1);
    ASSERT_TRUE(RunUntil([this] { return !Hero()->ContainStation(S::Death); }));
    EXPECT_EQ(asked, 2);
}

TEST_F(PlayerRunTest, DecliningTwiceEndsTheRunWithTheFailureScreen) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    ASSERT_TRUE(Die());
    Press(0);
    ASSERT_TRUE(Module::CommonPopup::isPopup) << "the second box";
    Press(0);
    ASSERT_TRUE(RunUntil([] { return Module::CommonPopup::isPopup; })) << "back to the offer";
    Press(0);
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    Press(1);
    ASSERT_TRUE(RunUntil([this] { return procedure() && procedure()->isResult; }));
    EXPECT_TRUE(Hero()->ContainStation(S::Death));
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_EQ(Ctrl()->endAction != nullptr || !procedure()->isResult, true);
}

TEST_F(PlayerRunTest, ARunRestoredFromASaveTakenWhileDeadStartsDeadWithTheOffer) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    ASSERT_TRUE(Die());
    ASSERT_TRUE(Module::LocalSave::hasSave());
    ASSERT_TRUE(Leave(OutGameStation::Break));
    Module::CommonPopup::Close();
    ASSERT_TRUE(Run(EnterNodeType::FromSave));
    Player* p = Hero();
    ASSERT_NE(p, nullptr);
    EXPECT_LE(p->hp, 0);
    EXPECT_TRUE(p->ContainStation(S::Death));
    EXPECT_EQ(Ctrl()->deathCount, 1) << "restored from the save";
    EXPECT_TRUE(RunUntil([] { return Module::CommonPopup::isPopup; })) << "the offer";
}

}  // namespace
}  // namespace Game
