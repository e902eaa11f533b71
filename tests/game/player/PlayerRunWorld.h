#pragma once
// Real level runs of the first level with every system of the game: the player loaded by the
// player battle system, its death and the revival offer's box.
#include <functional>

#include "engine/ui/Button.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/BattleController.h"
#include "game/level/LevelRunWorld.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"

namespace Game::Testing {

class PlayerRunWorld : public LevelRunWorld {
public:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
    }
    void TearDown() override {
        Player::reliveOffer() = nullptr;
        LevelRunWorld::TearDown();
    }
    // Enters the first level with every system of the game and runs until the fight started.
    bool Run(EnterNodeType type) {
        BattleController& run = BattleController::Instance();
        run.SetSystemMaker(nullptr);
        run.EnterBattle(Mission::Find(17001), type);
        return RunUntil([&run] { return run.ctrlProcedure() && run.ctrlProcedure()->isStartFight; });
    }
    PlayerCtrl* Ctrl() const { return BattleController::GetCtrl<PlayerCtrl>(); }
    Player* Hero() const { return Ctrl() ? Ctrl()->player.Get() : nullptr; }
    // Kills the player with a hit of no monster and waits for the revival offer.
    bool Die() {
        Player* p = Hero();
        if (!p) return false;
        p->OnHurt(nullptr, Module::Damage::GetPlayerDamage({Module::DamageInfo::None, 1000}, {}, Module::WeaponType::Empty), 1, 0, false);
        return RunUntil([] { return Module::CommonPopup::isPopup; });
    }
    static void Press(size_t option) { Module::CommonPopup::Instance()->buttons[option].button->Press(); }
};

}  // namespace Game::Testing
