#pragma once
// The runner's narrator of level runs: it prints what each run does, whether the menu entered it
// or the developer entry (--enter: when the game first asks for the main menu, the runner enters
// the mission's level run instead, as the level select will), one line each: the run entered, the graph loaded, each node entered, each chain step ended, the
// fight started, the pause and its keys, each cut-scene played and ended, the result and the run
// left; each prop placed (id, model, flags) and each drop; each monster event (born, fight state,
// hit, stagger, paralysis, burning, death, bag, removal); what the kinds do (MonsterNarrator);
// each door opening, closing, locked or unlocked, each lever turned and each trigger fired; the
// player placed, each death and revival.
#include <cstdint>
#include <optional>
#include <string>

#include "MonsterNarrator.h"
#include "framework/core/Delegate.h"
#include "game/level/BattleSystem.h"

namespace Game {
class BattleProcedure;
}

namespace tomb {

class RunNarrator final : public Game::BattleSystem {
public:
    // With a mission: takes the game's first request for "MainUI" (GamePlay::mainUIStandIn) until
    // destroyed, and enters that mission's run.
    RunNarrator(std::optional<int32_t> missionId, bool fromSave);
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
    // After every frame: follows a run the game has entered since.
    void AfterFrame();

private:
    // Enters the run of the developer entry.
    void Enter();
    // Listens to the running procedure.
    void Attach(Game::BattleProcedure* procedure);
    // Takes this narrator out of the running procedure's list, when it is still there.
    void Detach();
    // The placed player, then each of its deaths and revivals.
    void PrintPlayer();

    std::optional<int32_t> m_entry;
    bool m_fromSave;
    // The procedure listened to (compared only, never followed: it may be gone).
    const Game::BattleProcedure* m_attached = nullptr;
    // The minimap area last printed (the area prints when it changes).
    std::string m_mapArea;
    Module::Subscription m_steps;
    Module::Subscription m_drops;
    Module::Subscription m_monsters;
    Module::Subscription m_cutPlayed;
    Module::Subscription m_cutEnded;
    MonsterNarrator m_kinds;
    Module::Subscription m_doors;
    Module::Subscription m_levers;
    Module::Subscription m_triggers;
    Module::Subscription m_death;
    Module::Subscription m_vitals;
};

}  // namespace tomb
