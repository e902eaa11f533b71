#pragma once
// The level runner: the mission of the running level run and pausing it by key.
//
// The level run itself (procedure, battle systems, phases) is built on this later. It pauses and
// continues the game clock (Module::TimeHelper) directly; what else it touches outside the
// runner goes through Hooks, whose empty entries do nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/core/Singleton.h"

namespace Game {

class BattleController : public Module::Singleton<BattleController> {
public:
    struct Hooks {
        std::function<void()> pauseRun;              // pauses the running level
        std::function<void()> continueRun;           // continues the running level
        std::function<void()> unpauseAudioListener;  // un-pauses the audio listener
    };

    // The window whose opening and closing never pause the run.
    static constexpr const char* GameUI = "GameUI";

    // Makes the framework's LevelRunHook read this runner's missionId while it exists, and
    // listens to the window events while it exists: "UIOpenStart" pauses the run under the
    // window's name, "UICloseStart" continues it, for every window but "GameUI".
    BattleController();
    ~BattleController() override;

    // The table ID of the running level run's mission; 0 when no level run is active.
    int32_t missionId() const { return m_missionId; }
    bool isRunning() const { return m_isRunning; }
    // Keys the running level is paused under, in the order they came.
    const std::vector<std::string>& pauseList() const { return m_pauseList; }

    // Marks a level run of the mission active.
    void EnterBattle(int32_t mission);
    // Ends the running level run and empties the level object groups (Group::ChangeBattleScene).
    // Without a run: nothing.
    void ExitBattle();

    // Adds key to the pause list of the running level run; the first key pauses the game clock
    // (TimeHelper::Pause, unless it already is paused), raises "GamePause" with true and pauses
    // the run. Without a run: nothing.
    void Pause(const std::string& key);
    // Takes key out of the pause list while the game clock is paused; the last key continues the
    // clock, raises "GamePause" with false, continues the run and un-pauses the audio listener.
    void Continue(const std::string& key);

    // The running level's per-frame step, called by SystemUpdate after the framework's services.
    void OnUpdate();

    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }

private:
    static int32_t RunningMissionId();
    // Pauses or continues the game clock and raises "GamePause".
    static void SetClockPaused(bool paused);
    static void Call(const std::function<void()>& hook);

    void OnWindowOpenStart(const std::string& win);
    void OnWindowCloseStart(const std::string& win);

    Hooks m_hooks;
    Module::Subscription m_openStart;
    Module::Subscription m_closeStart;
    int32_t m_missionId = 0;
    bool m_isRunning = false;
    std::vector<std::string> m_pauseList;
};

}  // namespace Game
