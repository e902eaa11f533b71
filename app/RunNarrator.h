#pragma once
// The runner's developer entry (--enter): when the game first asks for the main menu, it enters
// the mission's level run instead, as the level select will, and prints what the run does, one
// line each: the run entered, the graph loaded, each node entered, each chain step ended, the
// fight started, the pause and its keys, each cut-scene played and ended, the result and the run
// left; each prop placed (id, model, flags) and each drop; each monster event (born, fight state,
// hit, stagger, paralysis, burning, death, bag, removal); the player placed, each death and revival.
#include <cstdint>

#include "framework/core/Delegate.h"
#include "game/level/BattleSystem.h"

namespace tomb {

class RunNarrator final : public Game::BattleSystem {
public:
    // Takes the game's first request for "MainUI" (GamePlay::mainUIStandIn) until destroyed.
    RunNarrator(int32_t missionId, bool fromSave);
    ~RunNarrator() override;
    RunNarrator(const RunNarrator&) = delete;
    RunNarrator& operator=(const RunNarrator&) = delete;

    void StartBattle(Game::EnterNodeType type) override;
    void OnNodeEnter(Game::NodeBase* node, Game::EnterNodeType type) override;
    void OnStartFight(Game::NodeBase* node) override;
    void OnTaskResult(bool result) override;
    void OnPause() override;
    void OnContinue() override;
    void ExitBattle(Game::OutGameStation station) override;

private:
    // Enters the run and listens to its procedure.
    void Enter();
    // Takes this narrator out of the running procedure's list, when it is still there.
    void Detach();
    // The placed player, then each of its deaths and revivals.
    void PrintPlayer();

    int32_t m_missionId;
    bool m_fromSave;
    Module::Subscription m_steps;
    Module::Subscription m_drops;
    Module::Subscription m_monsters;
    Module::Subscription m_cutPlayed;
    Module::Subscription m_cutEnded;
    Module::Subscription m_death;
    Module::Subscription m_vitals;
};

}  // namespace tomb
