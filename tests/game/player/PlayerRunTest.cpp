// The player in real level runs of the first level: loaded with its rig and cameras, placed at
// the entered node's spawn point, counted and saved after its weapons; then death and the
// revival offer (accepted, a failed advertisement, declined to the failure screen) and a run
// restored from a save taken while dead.
#include <gtest/gtest.h>

#include "PlayerRunWorld.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/shell/GameScene.h"
#include "game/level/BlackMaskChange.h"
#include "game/level/Mission.h"
#include "game/level/PredicateType.h"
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

// Covers the whole start of a run: the player controller loads the player, it is placed at the
// spawn point of the entered node, and the weapon rig is ready. The events and the save at the end
// then check the controller's counters and the two entries it writes.
TEST_F(PlayerRunTest, TheRunLoadsThePlayerPlacesItAtTheNodeAndCountsAndSavesAfterTheWeapons) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    PlayerCtrl* ctrl = Ctrl();
    ASSERT_NE(ctrl, nullptr);
    Player* p = Hero();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Player::player(), p);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
    // Both loading members are empty again once the fight has started, so neither keeps hold of a
    // load that is over.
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

    // The cast makes the argument a Weapon*, where a bare nullptr would have a type of its own.
    // The counter works from the event alone and copes with a null weapon.
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, static_cast<Weapon*>(nullptr));
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, static_cast<Weapon*>(nullptr));
    // Only the event is sent and the player stays alive, so the death counter depends on the event
    // and not on the player's health.
    Module::EventCenter::Dispatch(EventKey::OnPlayerDeath);
    EXPECT_EQ(ctrl->fireCount, 2);
    EXPECT_EQ(ctrl->deathCount, 1);
    ctrl->Save();
    // The entry holds the fire count and the death count, in this order, parted by a bar: two
    // shots and one death give 2|1.
    EXPECT_EQ(Module::LocalSave::Read("PlayerCtrl"), std::optional<std::string>("2|1"));
    EXPECT_TRUE(Module::LocalSave::Read(p->localUid()).has_value()) << "the player's entry is written too";
}

TEST_F(PlayerRunTest, AnAcceptedOfferRevivesThePlayerAtTheSpawnPointAndTheRunGoesOn) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    bool asked = false;
    // This takes the place of the advertisement and answers inside the call. It refers to a local
    // variable, and the fixture's TearDown clears the hook so that it does not stay for a later
    // test.
    Player::reliveOffer() = [&asked](std::function<void(bool)> answer) {
        asked = true;
        answer(true);
    };
    ASSERT_TRUE(Die());
    Player* p = Hero();
    EXPECT_TRUE(p->ContainStation(S::Death));
    EXPECT_TRUE(p->waitAD);
    EXPECT_TRUE(Module::TimeHelper::isPause()) << "the run waits for the answer";
    // In the offer's first box option 1 accepts and option 0 declines.
    Press(1);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    // The box closes within the press, but the revival itself is awaited over further frames
    // before health and pause are checked.
    ASSERT_TRUE(RunUntil([p] { return !p->ContainStation(S::Death); }));
    EXPECT_FLOAT_EQ(p->hp, p->maxHp);
    EXPECT_FALSE(p->inTimeline);
    EXPECT_FALSE(Module::TimeHelper::isPause());
    // A revival does not take the death back: the count stays at 1 and the run has no result yet.
    EXPECT_EQ(Ctrl()->deathCount, 1);
    EXPECT_FALSE(procedure()->isResult);
}

TEST_F(PlayerRunTest, AFailedAdvertisementLeavesTheFirstBoxOpenForAnotherTry) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    int asked = 0;
    Player::reliveOffer() = [&asked](std::function<void(bool)> answer) {
        ++asked;
        // The first request fails and the second succeeds, so the same box has to be usable twice.
        answer(asked > 1);
    };
    ASSERT_TRUE(Die());
    Press(1);
    // Ten frames leave time for a box that closes late, or a late revival, to show itself before
    // the checks.
    Frames(10);
    EXPECT_TRUE(Module::CommonPopup::isPopup) << "the box stays";
    EXPECT_TRUE(Hero()->ContainStation(S::Death));
    Press(1);
    ASSERT_TRUE(RunUntil([this] { return !Hero()->ContainStation(S::Death); }));
    EXPECT_EQ(asked, 2);
}

// Walks through both boxes: declining the offer opens a second box, whose option 0 leads back to
// the offer and whose option 1 ends the run. The way back is taken once before the run is really
// given up.
TEST_F(PlayerRunTest, DecliningTwiceEndsTheRunWithTheFailureScreen) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    ASSERT_TRUE(Die());
    Press(0);
    // The second box is already open when the press returns, while the way back to the offer may
    // take some frames and is therefore waited for.
    ASSERT_TRUE(Module::CommonPopup::isPopup) << "the second box";
    Press(0);
    ASSERT_TRUE(RunUntil([] { return Module::CommonPopup::isPopup; })) << "back to the offer";
    Press(0);
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    Press(1);
    // The procedure is tested for null first, because this condition is asked on every frame while
    // the run is ending.
    ASSERT_TRUE(RunUntil([this] { return procedure() && procedure()->isResult; }));
    EXPECT_TRUE(Hero()->ContainStation(S::Death));
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_EQ(Ctrl()->endAction != nullptr || !procedure()->isResult, true);
}

// Dies, leaves the run and enters it again from the save. The death must come back from the save
// with its flag, its health and its count, and the offer must be made anew.
TEST_F(PlayerRunTest, ARunRestoredFromASaveTakenWhileDeadStartsDeadWithTheOffer) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    ASSERT_TRUE(Die());
    // The second run is built from this save, so its presence is checked before the first run is
    // left.
    ASSERT_TRUE(Module::LocalSave::hasSave());
    ASSERT_TRUE(Leave(OutGameStation::Break));
    // The popup state is shared by both runs. A box left open from the first one would satisfy the
    // last check without any new offer.
    Module::CommonPopup::Close();
    ASSERT_TRUE(Run(EnterNodeType::FromSave));
    Player* p = Hero();
    ASSERT_NE(p, nullptr);
    EXPECT_LE(p->hp, 0);
    EXPECT_TRUE(p->ContainStation(S::Death));
    // Exactly 1: the saved count is restored, and starting dead does not count as a second death.
    EXPECT_EQ(Ctrl()->deathCount, 1) << "restored from the save";
    EXPECT_TRUE(RunUntil([] { return Module::CommonPopup::isPopup; })) << "the offer";
}

// Wins the run as the first level's last node does.
void Win() {
    BattleController& run = BattleController::Instance();
    // The order matters: the node at hand is skipped first, and then the next node is tried with
    // the interactive condition and its argument.
    run.SkipCurrNode();
    run.TryNextNode(PredicateType::Intaractive, {"104"});
}

float MaskAlpha() {
    const BlackMaskChange* mask = BlackMaskChange::Instance();
    const engine::Image* image = mask ? mask->maskImage.Get() : nullptr;
    // Without a mask or an image the answer is -1, below any real alpha, so a search for the
    // darkest value passes over it.
    return image ? image->color.a : -1;
}

TEST_F(PlayerRunTest, AFailureShowsOnlyTheFailureScreenWithoutBlackingFirst) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    // The request for a result screen is recognised by an error in the log that names the screen,
    // so the capture has to begin before the result is given.
    engine::LogCapture log;
    procedure()->OnTaskResult(false);
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The condition is asked over and over while the run goes on, so this counts how long the
        // screen takes to be requested.
        ++frames;
        return log.HasError("FailUI");
    })) << "the result screen is asked for";
    EXPECT_LT(frames, 30) << "no second of cover first";
    EXPECT_TRUE(Hero()->gameObject()->activeSelf()) << "the level is not covered";
    EXPECT_FALSE(log.HasError("SuccessUI"));
    EXPECT_NE(Ctrl()->endAction, nullptr) << "waiting for the screen's answer";
}

TEST_F(PlayerRunTest, AWinCoversTheLevelPlaysTheEndCutSceneAndShowsTheSuccessScreen) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    engine::LogCapture log;
    Win();
    ASSERT_TRUE(procedure()->isResult);
    // Fifteen frames are less than the second for which the cover waits, so the player must still
    // be active here.
    Frames(15);
    EXPECT_TRUE(Hero()->gameObject()->activeSelf()) << "the cover waits a second of real time";
    float darkest = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The alpha is sampled before the log is looked at, so the frame in which the screen is
        // requested still counts towards the darkest value.
        darkest = std::max(darkest, MaskAlpha());
        return log.HasError("SuccessUI");
    }));
    EXPECT_FALSE(Hero()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(darkest, 1) << "blacked before the screen";
    EXPECT_EQ(Module::GameScene::Find("EndScene"), nullptr) << "the end scene is for the nightmare only";
}

TEST_F(PlayerRunTest, ANightmareWinLoadsTheEndSceneAndItsMusicBeforeTheSuccessScreen) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    // The mission is exchanged after the run has started: the first level is played, but its win
    // is handled as one of nightmare difficulty.
    procedure()->mission = Mission::Find(17003);
    ASSERT_EQ(procedure()->mission->difficulte(), GameDifficulte::Nightmare);
    engine::LogCapture log;
    bool sceneFirst = false;
    bool musicFirst = false;
    Win();
    ASSERT_TRUE(RunUntil([&] {
        // Leaves before the two flags are updated, so they can only hold what was seen in frames
        // before the screen was requested. That is what proves the order.
        if (log.HasError("SuccessUI")) return true;
        // Once true, the flag stays true, even if the scene were unloaded later. The scene is
        // looked up for null before its loaded state is asked.
        sceneFirst = sceneFirst || (Module::GameScene::Find("EndScene") && Module::GameScene::Find("EndScene")->isLoaded());
        const auto& music = Module::AudioPlay::musicQueue();
        // The queue is tested for emptiness first, because back() on an empty container is
        // undefined.
        musicFirst = musicFirst || (!music.empty() && music.back() == "BGM_aiji");
        return false;
    }, 1800));
    EXPECT_TRUE(sceneFirst);
    EXPECT_TRUE(musicFirst);
}

}  // namespace
}  // namespace Game
