#pragma once
// GameEntry<T>: the application shell, base of the one entry component (T is that component).
//
// How an entry component is written:
// - It derives from GameEntry<Itself>, sits on the scene object named "GamePlay" and implements
//   IConfig (returning config()). The shell sets its execution order to ExecutionOrder, so its
//   per-frame hook runs before every other component's.
// - Its Awake calls GameEntry::Awake() first (keep-alive objects, start time, the process).
// - Its Update calls GameEntry::Update() first (back key, OnGameUpdate, the network clients),
//   then the system tick.
// - Its OnDestroy calls GameEntry::OnDestroy().
// - It supplies Back, OnPause and OnContinue (OnPause / OnContinue may come twice in a row: one
//   transition can bring both a pause and a focus notification).
// - Its Start adopts the start routine: StartRoutine(RunStartSteps({...steps in order...})).
//
// The hook lists are Module::Delegate<>: an invocation walks the list as it stood when it began
// (a hook added meanwhile is first called in the next frame; one removed meanwhile is still
// called if it comes later). A failing hook ends that frame's invocation and is logged; the
// entry's own per-frame work after the shell (the system tick) still runs.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "framework/assets/IConfig.h"
#include "framework/core/Delegate.h"
#include "framework/core/MonoSingleton.h"
#include "framework/shell/StartUpRoutine.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

class NetWorkSocket;

// The parts of the shell that do not depend on the entry's type.
class GameEntryShell {
public:
    // Moves the network clients once per frame: the HTTP client when it exists, then `socket`
    // when one is in use (null: none). Each runs guarded.
    static void UpdateNet(NetWorkSocket* socket);
    // Marks every live entry to survive scene changes; empty and destroyed entries are skipped.
    static void KeepAlive(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    // The current time for m_record (local wall-clock ticks, 100 ns from year 1).
    static int64_t Now();
    // Teardown of the services the shell owns beyond itself, run at its destruction: the window
    // manager (UIController.Dispose) and the UI component registry (UICommpont.ClearList) are
    // released here once they exist.
    static void DisposeServices();
};

template <class T>
class GameEntry : public MonoSingleton<T> {
public:
    // The shell's per-frame hook runs before every other component's.
    static constexpr int32_t ExecutionOrder = -10000;

    // Set in the scene: every live entry is made to survive scene changes at creation.
    std::vector<engine::Ref<engine::SceneObject>> dontDestroy;
    // Set in the scene: the app's configuration asset; read via config().
    std::shared_ptr<Config> _config;
    // The shared start-up progress object, created at creation; lives as long as the entry (and
    // as long as anything still holds it).
    AsyncLoadProcessPtr process;
    // Invoked once per frame, after the back key.
    Delegate<> OnGameUpdate;
    // Invoked once per physics step.
    Delegate<> OnGameFixUpdate;
    // Only held here: the entry component invokes it after a back navigation.
    Delegate<> OnBack;
    // The TCP client in use, if any: its received messages are dispatched once per frame.
    std::shared_ptr<NetWorkSocket> socket;

    std::shared_ptr<Config> config() const { return _config; }

    // Renews m_record with the current time; the text is not kept.
    void Log(std::string_view content) {
        (void)content;
        m_record = GameEntryShell::Now();
    }

    // The back key (Escape) went down.
    virtual void Back() = 0;
    // The application was paused or lost focus.
    virtual void OnPause() = 0;
    // The application resumed or gained focus.
    virtual void OnContinue() = 0;

protected:
    GameEntry() { this->SetExecutionOrder(ExecutionOrder); }

    // The shell's creation, in place of the singleton's: keep-alive objects, the start time,
    // a new process (not done, counter 0).
    void Awake() override {
        GameEntryShell::KeepAlive(dontDestroy);
        m_record = GameEntryShell::Now();
        process = std::make_shared<AsyncLoadProcess>();
    }

    // The back key first (also when no hook is attached), then the hook list, then the network
    // clients (their completions and messages are raised from here).
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Guarded("GameEntry.Back", [this] { Back(); });
        if (!OnGameUpdate.Empty()) engine::Guarded("GameEntry.OnGameUpdate", [this] { OnGameUpdate.Invoke(); });
        GameEntryShell::UpdateNet(socket.get());
    }

    void FixedUpdate() override {
        if (!OnGameFixUpdate.Empty()) engine::Guarded("GameEntry.OnGameFixUpdate", [this] { OnGameFixUpdate.Invoke(); });
    }

    void OnDestroy() override {
        MonoSingleton<T>::OnDestroy();
        GameEntryShell::DisposeServices();
    }

    void OnApplicationPause(bool paused) override {
        if (paused) {
            OnPause();
        } else {
            OnContinue();
        }
    }

    void OnApplicationFocus(bool focused) override {
        if (focused) {
            OnContinue();
        } else {
            OnPause();
        }
    }

    // The start routine over the shared process; adopt it with StartRoutine.
    engine::Routine RunStartSteps(std::vector<StartUpStep> steps, StartUpRoutine::Observer observer = {}) {
        return StartUpRoutine::Run(process, std::move(steps), std::move(observer));
    }

    // When the shell was created, or Log last ran (wall-clock ticks).
    int64_t m_record = 0;
};

}  // namespace Module
