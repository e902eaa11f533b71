#pragma once
// The procedure of one level run: owns the battle systems and broadcasts every phase to them in
// list order, walks the level graph node by node, runs the chain of loading steps at each node
// (each step ends when its tag is reported through NextFinishAction), keeps the run's game time,
// decides the result once and writes the run into the save.
//
// The chain: steps queued while a chain runs go behind the running ones; the chain's completion
// handlers run after the step sequence has cleared itself, so what they queue survives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/time/RunTimeSequence.h"
#include "game/level/BattleSystem.h"
#include "game/level/IBattleEvent.h"
#include "game/level/Mission.h"
#include "game/level/PredicateType.h"

namespace Game {

class TaskNode;

// How far a saved run went relative to a spawner's load, init and unload nodes.
enum class SaveStation : int32_t { None = 0, Unload = 1, Load = 2, Init = 3, UnActive = 4 };

class BattleProcedure : public IBattleEvent {
public:
    // What the procedure asks of the run controller; empty entries do nothing.
    struct Hooks {
        std::function<void()> save;                          // saves the run (no flag)
        std::function<void(OutGameStation)> exitBattle;      // leaves the run
        std::function<void(const std::string&)> pause;       // takes a pause key
        std::function<void(const std::string&)> resume;      // releases a pause key
    };
    static constexpr const char* GameTimeKey = "GameTime";
    static constexpr const char* BattleMissionKey = "BattleMission";
    static constexpr const char* MissionGroup = "MissionGroup";
    static constexpr const char* PopupKey = "CommonPopup";

    explicit BattleProcedure(Mission* mission, std::function<void()> callback = nullptr);
    ~BattleProcedure() override;

    void BattlePrepare(EnterNodeType type) override;
    void StartBattle(EnterNodeType type) override;
    void OnRestart(EnterNodeType type) override;
    void OnNodeExit(NodeBase* node) override;
    void OnNodeEnter(NodeBase* node, EnterNodeType type) override;
    void OnStartFight(NodeBase* node) override;
    void OnPlayerDead() override;
    void OnTaskResult(bool result) override;
    void OnContinue() override;
    void OnPause() override;
    void ExitBattle(OutGameStation station) override;
    void Save() override;
    void OnUpdate() override;

    // The game mode this procedure plays.
    virtual GameMode mode() const = 0;
    // Queues the result chain.
    virtual void SortResultAction(Mission* mission, bool result) = 0;
    // How far the saved run went for a spawner's nodes; None unless a mode knows.
    virtual SaveStation GetSaveStation(int32_t unloadId, int32_t loadId, int32_t initID) const;
    // Queues the loading chain of a node entry.
    virtual void SortAction() = 0;

    // Loses the run when the current node's fail predicate matches, else moves on when a next
    // node's success predicate does. Nothing once the result is decided or without a node;
    // AlwayTrue and AlwayFalse are refused (logged): they serve SkipNode.
    void TryNextNode(PredicateType predicate, const std::vector<std::string>& args);
    // Moves to the first next node the event leads into: the end wins, a task node is entered.
    void SkipNode(PredicateType predicate, EnterNodeType type, const std::vector<std::string>& args);

    // Appends a system the procedure owns (it lives as long as the procedure).
    IBattleEvent* AppendCtrl(std::unique_ptr<IBattleEvent> system);
    // Appends a system owned elsewhere.
    void AppendCtrl(IBattleEvent* system);
    // Queues a step of the chain under its tag; a null step is ignored.
    void AddAction(std::shared_ptr<Module::RunTimeAction> step, std::string tag);
    // Ends the running step when the tag is its tag and begins the next; otherwise logs an error
    // and changes nothing (false).
    bool NextFinishAction(const std::string& tag);
    // The tag of the running step; empty when no step runs.
    std::string runningTag() const;

    // The first system in list order that is a T; null when none (or after ExitBattle).
    template <class T>
    T* GetCtrl() const {
        for (IBattleEvent* system : battleCtrl)
            if (auto* found = dynamic_cast<T*>(system)) return found;
        return nullptr;
    }

    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Raised with the tag of every chain step that ended, before the next one begins.
    Module::Delegate<const std::string&> onStepEnded;

    std::vector<IBattleEvent*> battleCtrl;  // the systems in broadcast order
    std::vector<std::string> pauseList;      // pause keys held
    Mission* mission = nullptr;
    bool isResult = false;
    TaskNode* currentNode = nullptr;
    EnterNodeType enterType = EnterNodeType::Restart;
    std::function<void()> callback;          // after the first fight starts
    float gameTime = 0.0f;                   // seconds of play, carried across saves
    bool isStartFight = false;
    bool isPause = false;
    int32_t service = 0;                     // ServiceType bits granted for this run

    bool ContainService(int32_t type) const { return (service & type) == type; }
    void AddGlobalService(int32_t type) { service |= type; }
    void RemoveGlobalService(int32_t type) { service &= ~type; }

protected:
    // Calls the phase (a call on one system) on every system in list order, reading the list's
    // size afresh each step.
    template <class Phase>
    void RunMethod(Phase&& phase) {
        for (size_t i = 0; i < battleCtrl.size(); ++i) phase(*battleCtrl[i]);
    }
    // The frame profile's name of the system at `index` (a name that lives as long as the kind).
    virtual std::string_view ProfileName(size_t) const { return "battle: system"; }
    // Adds a handler run once when the current chain completes.
    void OnChainComplete(std::function<void()> handler) { m_onComplete.push_back(std::move(handler)); }
    // Begins the chain unless a step is running (then the new steps wait behind it).
    void BeginChain();
    MissionGraph* graph() const { return mission ? mission->editorData() : nullptr; }

private:
    void Step();
    void Call(const std::function<void()>& hook) const;

    Module::RunTimeSequence finishAction;
    std::vector<std::function<void()>> m_onComplete;
    std::vector<std::unique_ptr<IBattleEvent>> m_owned;
    Hooks m_hooks;
};

}  // namespace Game
