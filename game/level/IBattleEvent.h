#pragma once
// The phases of a level run, in broadcast order: every battle system and the procedure itself
// implement them.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"
#include "game/level/EnterNodeType.h"

namespace Game {

class NodeBase;

// How a run is left.
enum class OutGameStation : int32_t { Win = 0, Fail = 1, Break = 2 };

// Member names of OutGameStation.
constexpr auto EnumMembers(OutGameStation) {
    using M = Module::EnumMember<OutGameStation>;
    return std::array{M{OutGameStation::Win, "Win"}, M{OutGameStation::Fail, "Fail"}, M{OutGameStation::Break, "Break"}};
}

class IBattleEvent {
public:
    virtual ~IBattleEvent() = default;
    // The run is created, before the scene "Battle" loads.
    virtual void BattlePrepare(EnterNodeType type) = 0;
    // The scene and the level graph are loaded.
    virtual void StartBattle(EnterNodeType type) = 0;
    // Right after StartBattle, before the first node is entered.
    virtual void OnRestart(EnterNodeType type) = 0;
    // The current node is left.
    virtual void OnNodeExit(NodeBase* node) = 0;
    // A node is entered.
    virtual void OnNodeEnter(NodeBase* node, EnterNodeType type) = 0;
    // The first node's loading chain has finished.
    virtual void OnStartFight(NodeBase* node) = 0;
    // The player has died.
    virtual void OnPlayerDead() = 0;
    // The result is decided (true: won).
    virtual void OnTaskResult(bool result) = 0;
    // The last pause key was released.
    virtual void OnContinue() = 0;
    // The first pause key was taken.
    virtual void OnPause() = 0;
    // The run is being left.
    virtual void ExitBattle(OutGameStation station) = 0;
    // The run is being saved.
    virtual void Save() = 0;
    // Every frame.
    virtual void OnUpdate() = 0;
};

}  // namespace Game
