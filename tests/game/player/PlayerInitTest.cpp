// The player's one-time set-up against the shipped configuration and a player database: the
// base attribute set of the first player row, the extra maximum health, and a node entry.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// Each test first writes the bonus text into the database, then builds a bare Player and calls
// Init, and finally reads the resulting fields. That order matters, because the bonus is picked up
// during Init.
class PlayerInitTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
    }
    Player* MakePlayer() {
        engine::SceneObject* o = world->CreateObject("Player");
        auto* p = o->AddComponent<Player>();
        // The player is built from code, so its camera controller is wired by hand before Init,
        // which enters the player into that controller's _player.
        p->cameraCtrl = engine::Ref<GameCameraCtrl>(world->CreateObject("Rig", o->transform())->AddComponent<GameCameraCtrl>());
        return p;
    }
    static void SetBonus(const char* text) {
        auto& table = Module::DataMgr::Instance().GetSqlService<Module::PlayerSvaeDataAdd>();
        // The update below only changes rows it matches by ID 1, so a row is inserted first when
        // none exists.
        if (!table.WhereID(1)) table.Insert(std::make_shared<Module::PlayerSvaeDataAdd>());
        table.Update([](const Module::PlayerSvaeDataAdd& r) { return r.ID == 1; }, "arg1", std::string(text));
    }
};

TEST_F(PlayerInitTest, InitReadsTheFirstPlayerRowAndTheBonusAndANodeEntryFillsTheVitals) {
    SetBonus("25");
    Player* p = MakePlayer();
    p->Init();
    EXPECT_EQ(p->cameraCtrl->_player.Get(), p);
    EXPECT_EQ(p->maxHpUp, 25);
    EXPECT_FLOAT_EQ(p->playerBaseAtt.hp, 100);
    EXPECT_FLOAT_EQ(p->playerBaseAtt.meleeAtt, 35);
    EXPECT_FLOAT_EQ(p->playerBaseAtt.assDamage, 500);
    p->ShowPlayer(EnterNodeType::Restart);
    // Base health 100 plus the bonus 25 gives a maximum of 125, and the node entry fills hp up to
    // it.
    EXPECT_FLOAT_EQ(p->maxHp, 125);
    EXPECT_FLOAT_EQ(p->hp, 125);
    EXPECT_FLOAT_EQ(p->strength, 100);
    EXPECT_FLOAT_EQ(p->moveSpeed, 4.5f);
}

TEST_F(PlayerInitTest, ABonusThatIsNoIntegerCountsAsNone) {
    // The text column accepts words, and Init must turn one into 0 instead of failing.
    SetBonus("lots");
    Player* p = MakePlayer();
    p->Init();
    EXPECT_EQ(p->maxHpUp, 0);
}

}  // namespace
}  // namespace Game
