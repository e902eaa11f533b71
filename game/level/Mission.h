#pragma once
// One playable level: its configuration row, the player's progress row, its state, and the
// level graph loaded for a run. The list of every mission is built once at start-up.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/core/EnumNames.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/time/AsyncLoadProcess.h"
#include "game/level/EnterNodeType.h"
#include "game/level/MissionGraph.h"
#include "game/level/NodeStation.h"

namespace Game {

// A mission's state; stored as its number in the progress row.
enum class CommonStation : int32_t { Locked = 0, Unlocked = 1, Running = 2, NewComplete = 3, Complete = 4 };
// The kind of level run a mission is.
enum class GameMode : int32_t { Main = 0, Speed = 1 };
// A mission's difficulty.
enum class GameDifficulte : int32_t { Normal = 0, Hard = 1, Nightmare = 2 };

// Member names of GameMode.
constexpr auto EnumMembers(GameMode) {
    using M = Module::EnumMember<GameMode>;
    return std::array{M{GameMode::Main, "Main"}, M{GameMode::Speed, "Speed"}};
}

class Mission {
public:
    // The address of a mission's level graph; {0} is its table ID.
    static constexpr const char* EditorAddress = "Assets/Bundles/LevelEditor/{0}.asset";

    // dbData = row, difficulte from the row, state from the progress row (Locked without one).
    explicit Mission(std::shared_ptr<Module::MissionData> row);

    // Every mission, in the order of the configuration table.
    static std::vector<std::unique_ptr<Mission>>& missionList();
    // Start-up step: one mission per configuration row; a Locked first mission becomes Running.
    // The process is returned untouched.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // The first mission in list order with no mission to unlock it; null when none.
    static Mission* FirstMission();
    // The mission with the table ID; null when none.
    static Mission* Find(int32_t id);
    // Forgets every mission (tests; a new process).
    static void Reset() { missionList().clear(); }

    const Module::MissionData& dbData() const { return *m_dbData; }
    int32_t id() const { return m_dbData->ID; }
    GameMode gameMode() const { return static_cast<GameMode>(m_dbData->mode); }
    GameDifficulte difficulte() const { return m_difficulte; }
    CommonStation station() const { return m_station; }
    // Sets the state and raises onSwitchRedPointStation.
    void station(CommonStation value);
    bool isComplete() const { return m_station == CommonStation::NewComplete || m_station == CommonStation::Complete; }

    // State Running, stored: the progress row is inserted with station 2, or updated to 2.
    void RunningMission();

    // Reads this mission's level graph freshly for a run, links it and sets its states for the
    // entry type, makes its node roots (MissionGraph::LoadEditor), keeps it as editorData and
    // calls back with it; a graph that is missing or does
    // not load is logged and the callback gets null.
    void LoadEditor(EnterNodeType type, const std::function<void(MissionGraph*)>& callback);
    // The level graph of the current run; null outside one.
    MissionGraph* editorData() const { return m_editorData.get(); }
    // Drops the run's level graph.
    void ReleaseEditor() { m_editorData.reset(); }
    // The state of the task node with the id in the loaded graph; Locked without graph or node.
    NodeStation GetNodeStation(int32_t id) const;

    // Raised after every change of state.
    Module::Delegate<> onSwitchRedPointStation;

private:
    std::shared_ptr<Module::MissionData> m_dbData;
    GameDifficulte m_difficulte = GameDifficulte::Normal;
    CommonStation m_station = CommonStation::Locked;
    std::unique_ptr<MissionGraph> m_editorData;
};

}  // namespace Game
