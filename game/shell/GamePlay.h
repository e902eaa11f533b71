#pragma once
// GamePlay: the entry component, on the scene object "GamePlay" of the boot scene. It runs the
// start-up (every manager's Init in its fixed order, then the scene "UIScene", the real-name and
// play-time gate and the first window), forwards each frame to the system tick, turns the
// application's pause and focus changes into the run's pause key "ApplicationPause", and routes
// the hardware back key to the window manager.
//
// The start routine is the one registry of managers. A manager that does not exist in this build
// has its place in the table with no Init: its step leaves the process as it was (done from the
// step before), so start-up goes straight on.
//
// Developer keys (debug builds): T pops up "AdsFail"; U toggles GMUI (switching it off hides the
// HUD's developer objects); Y reports ThreeDay and clicks the HUD's weapon button. Only the first
// of T, U, Y that went down in a frame acts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/RendererData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/assets/IConfig.h"
#include "framework/core/Delegate.h"
#include "framework/shell/GameEntry.h"
#include "framework/shell/StartUpRoutine.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/time/RunTimeSequence.h"

namespace Game {

class GamePlay final : public Module::GameEntry<GamePlay>, public Module::IConfig {
public:
    static constexpr std::string_view UIScene = "UIScene";
    static constexpr std::string_view LoadingStyle = "uiLoading";
    static constexpr std::string_view LoadingKey = "AppStart";
    static constexpr std::string_view PauseKey = "ApplicationPause";
    static constexpr std::string_view OpenAppUI = "OpenAppUI";
    static constexpr std::string_view MainUI = "MainUI";

    // The forward renderer's settings (set in the scene); the stealth view switches its features.
    std::shared_ptr<engine::RendererData> renderData;
    // True from creation until the awakening cut-scene plays in a level; selects the first window.
    bool firstGame = true;
    // The developer display flag (debug key U).
    bool GMUI = false;
    // The HUD's weapon button, set by the HUD while it exists (debug key Y clicks it).
    engine::Ref<engine::Button> hudWeaponBtn;

    std::shared_ptr<Module::Config> config() const override { return GameEntry::config(); }

    // The last start-up step: loads "UIScene", runs the gate, opens the first window, and only
    // then marks the process complete. Returns the same process.
    Module::AsyncLoadProcessPtr StartGame(Module::AsyncLoadProcessPtr process);
    // The real-name step of the gate sequence.
    void ShiMing(const std::shared_ptr<Module::RunTimeSequence>& seq);
    // The play-time step of the gate sequence.
    void FangChenMi(const std::shared_ptr<Module::RunTimeSequence>& seq);
    // Opens "OpenAppUI" (no transition) with one argument: the action that opens "MainUI" (fade).
    void AppStartUI();

    void Back() override;
    void OnPause() override;
    void OnContinue() override;
    // English <-> Chinese; any other language is left as it is.
    void ChangeLanguage();

    // A developer entry (the runner's --enter): while set, the game's first request for "MainUI"
    // calls it instead of opening the window, and empties it.
    static std::function<void()>& mainUIStandIn();

    // Hears every start-up step begin and end (the runner prints the progress). Static, so it can
    // be subscribed to before the boot scene creates the entry.
    static Module::Delegate<const Module::StartUpProgress&>& onStartUpProgress();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The start-up steps in their fixed order (step 19, the routine's end, has no entry).
    std::vector<Module::StartUpStep> StartSteps();
    void DeveloperKeys();
    // Going from GMUI on to off: every object below the "GameUI" view but the view's own object
    // and those named "RightJoyStick" is deactivated, then each "RightJoyStick"'s parent shown.
    static void HideDeveloperDisplays();
    void InstallGateHooks();

    engine::RoutineHandle startRoutine_;
    std::shared_ptr<Module::RunTimeSequence> gate_;
    Module::Subscription hudWeaponBtn_;  // follows GameUI::onWeaponButton
};

}  // namespace Game
