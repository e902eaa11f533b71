#pragma once
// The level run controller: starts a run of a mission, ends it with a result, pauses and
// continues it under named keys, saves it, forwards level events to the running procedure and
// hands out the run's battle systems by type. Outside a run it holds nothing and every operation
// but EnterBattle does nothing.
//
// Entering: the loading screen ("uiLoading", "EnterBattle"), a MainProcedure for the mission,
// the music stopped, the clock reset, the window stack emptied, the window listeners, the
// prepare phase, then the scene "Battle" alone, the mission's level graph with its node roots
// under root(), and StartBattle, which drives the rest. Leaving: the listeners go, the loading
// screen ("uiLoading", "ExitBattle"), the stack emptied, the default listener enabled, the
// groups emptied, the exit phase, then "UIScene" alone; once it is loaded the procedure is
// forgotten, "MainUI" opens and the loading screen closes; a won or lost run deletes the save.
//
// The framework reads the running mission through Module::LevelRunHook::missionId(): the
// controller installs its source while it exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Delegate.h"
#include "framework/core/Singleton.h"
#include "game/level/BattleProcedure.h"
#include "game/level/EnterNodeType.h"
#include "game/level/MainProcedure.h"
#include "game/level/PredicateType.h"

namespace Game {

class Mission;

// Whether a level run exists.
enum class GameStation : int32_t { UI = 0, Battle = 1 };
// How a save is shown: Loading puts up the saving notice for two real seconds.
enum class SaveFlag : int32_t { None = 0, Loading = 1 };

class BattleController : public Module::Singleton<BattleController> {
public:
    // What the controller asks of systems built later; empty entries do nothing.
    struct Hooks {
        std::function<bool()> tapReady;  // the player battle system and the player exist
        std::function<bool()> tapRay;    // casts the developer ray; true when a monster toggled
    };

    static constexpr const char* GameUI = "GameUI";
    static constexpr const char* MainUI = "MainUI";
    static constexpr const char* BattleScene = "Battle";
    static constexpr const char* UIScene = "UIScene";
    static constexpr const char* LoadingStyle = "uiLoading";
    static constexpr const char* EnterKey = "EnterBattle";
    static constexpr const char* ExitKey = "ExitBattle";
    static constexpr const char* SaveKey = "Save";
    static constexpr const char* SaveTitleId = "2317";
    static constexpr const char* SaveTextId = "2318";
    static constexpr float SaveNoticeSeconds = 2.0f;
    static constexpr const char* RootPath = "BattleController";
    static constexpr const char* HeroRootPath = "BattleController/HeroRoot";
    static constexpr const char* TimelineRootPath = "BattleController/TimelineRoot";
    // Presses within this many game seconds of each other count towards the developer tap.
    static constexpr float TapWindowSeconds = 1.0f;
    static constexpr int32_t TapCount = 3;

    BattleController();
    ~BattleController() override;

    // The running procedure; null outside a run.
    BattleProcedure* ctrlProcedure() const { return m_ctrlProcedure.get(); }
    // The running procedure's pause keys; null outside a run.
    const std::vector<std::string>* pauseList() const;
    // Battle while a procedure exists, else UI.
    GameStation gameStation() const { return m_ctrlProcedure ? GameStation::Battle : GameStation::UI; }
    // The table ID of the running mission; 0 outside a run.
    int32_t missionId() const;
    // The watched-advertisement count (first AdsSaveData row); 0 without a row.
    static int32_t watchAdsCount();
    // True from ExitBattle until "UIScene" has loaded.
    bool isLeaving() const { return m_leaving; }

    // "BattleController": parent of the level graph's node roots; looked up again once destroyed.
    engine::Transform* root();
    // "BattleController/HeroRoot": parent of the player model.
    engine::Transform* heroRoot();
    // "BattleController/TimelineRoot": parent of loaded cut-scenes.
    engine::Transform* timelineRoot();

    // Starts a run of the mission (Restart: fresh; FromSave: the saved run). Nothing while a run
    // exists; a mission whose mode has no procedure is logged and changes nothing.
    void EnterBattle(Mission* mission, EnterNodeType type);
    // Ends the run; false (nothing changed) without a run or while it is being left.
    bool ExitBattle(OutGameStation station);

    // Holds the key; the first key (with the clock running) pauses the clock, raises "GamePause"
    // true and runs the procedure's pause phase. Nothing outside a run or when already held.
    void Pause(const std::string& key);
    // Releases the key while the clock is paused; the last key continues the clock, raises
    // "GamePause" false, runs the continue phase and un-pauses the global audio listener.
    void Continue(const std::string& key);
    // "UIOpenStart": pauses under the window's name, unless it is "GameUI".
    void OnOpenUI(const std::string& window);
    // "UICloseStart": continues under the window's name, unless it is "GameUI".
    void OnCloseUI(const std::string& window);

    // A level event for the running procedure (AlwayTrue and AlwayFalse are refused there).
    void TryNextNode(PredicateType predicate, const std::vector<std::string>& args);
    // Moves to the next node as if an AlwayTrue event had come, entering it with SkipNode.
    void SkipCurrNode();
    // Writes the run into the save file at once; with Loading also shows the saving notice
    // ("uiLoading", "Save", the texts of "2317" and "2318") for two real seconds.
    void Save(SaveFlag flag);
    // Ends the running chain step when the tag is its own.
    void NextFinishAction(const std::string& tag);

    // The first battle system of the running procedure, in list order, that is a T; null
    // outside a run or when none is.
    template <class T>
    static T* GetCtrl() {
        if (!HasInstance()) return nullptr;
        const BattleProcedure* procedure = Instance().ctrlProcedure();
        return procedure ? procedure->GetCtrl<T>() : nullptr;
    }

    // Once per frame (the system tick): the procedure's update and the developer tap.
    void OnUpdate();

    // Developer triple tap (debug builds): presses counted and game seconds since the last.
    int32_t mouseCount = 0;
    float mouseTime = 0.0f;

    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // Makes the systems of the next procedures in place of the registry's (tests, tools).
    void SetSystemMaker(MainProcedure::SystemMaker maker) { m_systemMaker = std::move(maker); }

private:
    static int32_t RunningMissionId();
    // The controller, when it still runs the run with that serial number.
    static BattleController* Running(uint64_t serial);
    engine::Transform* Lookup(engine::Ref<engine::Transform>& cache, const char* path);
    void OnBattleSceneLoaded(uint64_t serial, EnterNodeType type);
    void OnUISceneLoaded(uint64_t serial, OutGameStation station);
    void DeveloperTap();
    // Leaves the run that could not start (no graph or no node to resume): Break keeps the save.
    void Abandon(const char* why);

    Hooks m_hooks;
    MainProcedure::SystemMaker m_systemMaker;
    std::unique_ptr<BattleProcedure> m_ctrlProcedure;
    uint64_t m_serial = 0;
    bool m_leaving = false;
    Module::Subscription m_openStart;
    Module::Subscription m_closeStart;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> m_heroTransform;
    engine::Ref<engine::Transform> m_timelineTransform;
};

}  // namespace Game
