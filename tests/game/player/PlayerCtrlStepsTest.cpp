// The player battle system's own rules without a run: the save text of its two counters, the
// node entries that place the player (and the awakening cut-scene of the first game, once per
// installation), and the queries for a weapon the player lacks.
#include "game/player/PlayerCtrl.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "framework/core/LocalFileMgr.h"

namespace Game {
namespace {

class PlayerCtrlStepsTest : public ::testing::Test {
protected:
    void TearDown() override {
        PlayerCtrl::entry() = {};
        engine::Prefs::Reset();
    }
    PlayerCtrl ctrl;
};

TEST_F(PlayerCtrlStepsTest, TheSaveTextHoldsShotsAndDeathsAndAShortEntryRestoresWhatItHas) {
    const struct {
        const char* text;
        int32_t shots, deaths;
    } cases[] = {{"12|3", 12, 3}, {"12", 12, 0}, {"", 0, 0}, {"|4", 0, 4}, {"x|2", 0, 2}};
    for (const auto& c : cases) {
        PlayerCtrl fresh;
        fresh.ReadSave(c.text);
        EXPECT_EQ(fresh.fireCount, c.shots) << c.text;
        EXPECT_EQ(fresh.deathCount, c.deaths) << c.text;
    }
    ctrl.fireCount = 37;
    ctrl.deathCount = 2;
    EXPECT_EQ(ctrl.GetWriteDate(), "37|2");
    EXPECT_EQ(ctrl.localGroup(), "Player");
    EXPECT_EQ(ctrl.localUid(), "PlayerCtrl");
}

TEST_F(PlayerCtrlStepsTest, OnlyAnEnteredRunPlacesThePlayerAndTheFirstGameAddsTheAwakeningOnce) {
    bool first = true;
    PlayerCtrl::entry().firstGame = [&first] { return first; };
    PlayerCtrl::entry().clearFirstGame = [&first] { first = false; };
    const struct {
        EnterNodeType type;
        bool placed;
    } cases[] = {{EnterNodeType::NextNode, false}, {EnterNodeType::SkipNode, false}, {EnterNodeType::Restart, true}, {EnterNodeType::FromSave, true}};
    for (const auto& c : cases) {
        PlayerCtrl run;
        run.OnNodeEnter(nullptr, c.type);
        EXPECT_EQ(run.bronPlayer != nullptr, c.placed) << static_cast<int>(c.type);
        EXPECT_EQ(run.bronAnim != nullptr, c.placed) << static_cast<int>(c.type);
    }
    PlayerCtrl run;
    run.OnNodeEnter(nullptr, EnterNodeType::Restart);
    ASSERT_NE(run.bronAnim, nullptr);
    const auto step = run.bronAnim;  // the step clears its field as it ends
    step->BeginAction();
    EXPECT_EQ(run.bronAnim, nullptr) << "no player: it ends at once";
    EXPECT_FALSE(first);
    EXPECT_TRUE(Module::LocalFileMgr::ContainKey(PlayerCtrl::SuxingKey));
    first = true;
    PlayerCtrl later;
    later.OnNodeEnter(nullptr, EnterNodeType::Restart);
    EXPECT_NE(later.bronPlayer, nullptr);
    EXPECT_EQ(later.bronAnim, nullptr) << "the key is stored";
}

TEST_F(PlayerCtrlStepsTest, AWeaponThePlayerLacksHasNoBulletsAndAnAllZeroAttributeSet) {
    EXPECT_EQ(ctrl.BulletCount(23002), 0);
    const Module::GameAttribute none = ctrl.WeaponAttribute(23002);
    EXPECT_FLOAT_EQ(none.gunAtt, 0);
    EXPECT_FLOAT_EQ(none.shotInterval, 0);
    EXPECT_EQ(ctrl.StepField("endAction"), &ctrl.endAction);
    EXPECT_EQ(ctrl.StepField("nothing"), nullptr);
}

}  // namespace
}  // namespace Game
