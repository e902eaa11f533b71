/*
 * Awake installs the hooks other systems call back through, and Start then runs the step table,
 * handing one load process from step to step. The last step, StartGame, loads the UI scene, passes
 * the two gate steps in sequence and opens the first window before it reports completion.
 * Callbacks that may outlive the component hold a Ref to it and do nothing once it is gone. After
 * start-up the component handles the frame tick, the back key and pausing, and OnDestroy clears
 * the static state that would otherwise reach a later start-up.
 */
#include "game/shell/GamePlay.h"

#include <any>
#include <functional>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "framework/assets/Config.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/audio/Setting.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/SqlData.h"
#include "framework/data/GameInfo.h"
#include "framework/data/LocalSave.h"
#include "framework/data/PlayerInfo.h"
#include "framework/native/Analytics.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/native/CommonBase.h"
#include "framework/native/SDKMgr.h"
#include "framework/net/Platform.h"
#include "framework/shell/AntiaddictionGate.h"
#include "framework/shell/GameScene.h"
#include "framework/time/RunTimeAction.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/Loading.h"
#include "framework/ui/ScreenOrientationListener.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/GameService.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/level/PropEntity.h"
#include "game/level/SystemUpdate.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/WeaponManager.h"
#include "game/progression/Achievement.h"
#include "game/progression/Collection.h"
#include "game/progression/DailyTask.h"
#include "game/progression/TeachingManager.h"
#include "game/screens/GameUI.h"

namespace Game {
namespace {

using Module::AsyncLoadProcessPtr;
using Module::StartUpStep;

void OpenMainUI() {
    if (std::function<void()> standIn = std::exchange(GamePlay::mainUIStandIn(), nullptr)) {
        standIn();
        return;
    }
    Module::UIController::Instance().Open(std::string(GamePlay::MainUI), Module::UITweenType::Fade);
}

// The style and key must be those the first start-up step opened the loading screen with.
void CloseLoading() { Module::Loading::Close(GamePlay::LoadingStyle, GamePlay::LoadingKey); }

// The configuration drives the channel (Config::globleConfig hands it on) and the analytics
// back ends.
void ApplyConfig() {
    // Without a configuration the analytics back ends stay as they are.
    const std::shared_ptr<Module::Config> config = Module::Config::globleConfig();
    if (!config) return;
    std::vector<Module::SDK::E_AnalyticsType> backEnds;
    // The two enums are converted by number, so their values must stay in step; a value added to
    // one alone would select the wrong back end or none.
    for (Module::E_AnalyticsType type : config->analystic)
        backEnds.push_back(static_cast<Module::SDK::E_AnalyticsType>(static_cast<int32_t>(type)));
    Module::Analytics::SetBackEnds(std::move(backEnds));
}

// Lists the descendants depth first, each parent before its children, and leaves out `node`
// itself.
void CollectBelow(engine::Transform* node, std::vector<engine::Transform*>& out) {
    for (int32_t i = 0; i < node->childCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        out.push_back(child);
        CollectBelow(child, out);
    }
}

}  // namespace

// The function-local static is built at the first call, so it can be set before any GamePlay
// exists. The caller gets a reference and assigns through it.
std::function<void()>& GamePlay::mainUIStandIn() {
    static std::function<void()> standIn;
    return standIn;
}

Module::Delegate<const Module::StartUpProgress&>& GamePlay::onStartUpProgress() {
    static Module::Delegate<const Module::StartUpProgress&> progress;
    return progress;
}

void GamePlay::Awake() {
    GameEntry::Awake();
    OnGameUpdate.Add(Module::Bind(Module::ScreenOrientationListener::Instance(),
                                  &Module::ScreenOrientationListener::CheckScreenOrientation));
    firstGame = true;
    GMUI = false;
    // These hooks live outside the component. With the Ref they answer false once the entry is
    // destroyed, instead of reading a dead object.
    engine::Ref<GamePlay> entry(this);
    BagPackCtrl::developerMode() = [entry] { return entry && entry->GMUI; };
    Pharaonic::developerPanel() = [entry] { return entry && entry->GMUI; };
    // Runs in Awake so that the back ends are chosen before Start reaches the "Analytics.Init"
    // step.
    ApplyConfig();
    InstallGateHooks();
    hudWeaponBtn_ = GameUI::onWeaponButton().Subscribe([entry](engine::Button* button) {
        if (GamePlay* self = entry.Get()) self->hudWeaponBtn = engine::Ref<engine::Button>(button);
    });
}

void GamePlay::Start() {
    startRoutine_ = StartRoutine(RunStartSteps(StartSteps(), [](const Module::StartUpProgress& progress) {
        Module::Delegate<const Module::StartUpProgress&>& listeners = onStartUpProgress();
        if (!listeners.Empty()) listeners.Invoke(progress);
    }));
}

// Each step receives the process and returns the one to wait for. Plain function pointers serve
// the static Inits; the lambdas reach singletons or this component. Moving a row changes what is
// ready when the later Inits run.
std::vector<StartUpStep> GamePlay::StartSteps() {
    engine::Ref<GamePlay> self(this);
    return {
        {"Setting.Init",
         [](AsyncLoadProcessPtr process) {
             // The SDKs are initialised before MyCommon is asked for. The loading screen opens in
             // this first step, so it covers all the steps that follow.
             engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
             Module::SDK::SDKMgr::GetInstance().InitALLSDK();
             if (auto common = Module::SDK::SDKMgr::GetInstance().MyCommon()) common->HideSplash();
             Module::Loading::Open(LoadingStyle, LoadingKey);
             return Module::Setting::Init(std::move(process));
         }},
        {"DataMgr.Init", [](AsyncLoadProcessPtr p) { return Module::DataMgr::Instance().Init(std::move(p)); }},
        {"PlayerInfo.Init", &Module::PlayerInfo::Init},
        {"Language.Init", &Module::Language::Init},
        {"Analytics.Init", &Module::Analytics::Init},
        {"GameInfo.Init", &Module::GameInfo::Init},
        {"Commercialize.Init", &Commercialize::Init},
        {"SpriteLoader.Init", &Module::SpriteLoader::Init},
        {"Mission.Init", &Mission::Init},
        {"PropEntity.Init", &PropEntity::Init},
        {"LocalSave.Init", &Module::LocalSave::Init},
        {"GameService.Init", &GameService::Init},
        {"Platform.Init", [](AsyncLoadProcessPtr p) { return Module::SDK::Platform::Instance().Init(std::move(p)); }},
        {"WeaponManager.Init", &WeaponManager::Init},
        {"Collection.Init", &Collection::Init},
        {"DailyTask.Init", &DailyTask::Init},
        {"Achievement.Init", &Achievement::Init},
        {"TeachingManager.Init", &TeachingManager::Init},
        {"GamePlay.StartGame",
         [self](AsyncLoadProcessPtr process) {
             GamePlay* entry = self.Get();
             // With the entry gone, the process goes back unchanged, still complete from the step
             // before, so the routine does not wait for a scene nobody will load.
             return entry ? entry->StartGame(std::move(process)) : process;
         }},
    };
}

AsyncLoadProcessPtr GamePlay::StartGame(AsyncLoadProcessPtr process) {
    // The process arrives complete from the previous step. Without the reset the routine would
    // take this step as finished before the scene and the gate are done.
    process->Reset();
    engine::Ref<GamePlay> self(this);
    Module::GameScene::Load(UIScene, [self, process](const engine::SceneRef&) {
        GamePlay* entry = self.Get();
        if (!entry) return;
        auto seq = std::make_shared<Module::RunTimeSequence>();
        // gate_ is what keeps the sequence alive after this callback returns. The actions hold
        // only a weak pointer to it, because a shared one would make the sequence own itself
        // through its actions and never be freed.
        entry->gate_ = seq;
        std::weak_ptr<Module::RunTimeSequence> weak = seq;
        seq->Add(std::make_shared<Module::RunTimeAction>([self, weak] {
            GamePlay* e = self.Get();
            if (auto s = weak.lock(); s && e) e->ShiMing(s);
        }));
        seq->Add(std::make_shared<Module::RunTimeAction>([self, weak] {
            GamePlay* e = self.Get();
            if (auto s = weak.lock(); s && e) e->FangChenMi(s);
        }));
        // Reached when both steps have answered: NextAction below starts ShiMing, its answer
        // starts FangChenMi, and that answer ends the sequence. If a step never answers, the
        // process stays incomplete and so does the start-up.
        seq->OnComplete([self, process] {
            GamePlay* e = self.Get();
            if (!e) return;
            // On the first-game path the loading screen is not closed here; only the direct way to
            // the main window closes it at this point.
            if (e->firstGame) {
                e->AppStartUI();
            } else {
                OpenMainUI();
                CloseLoading();
            }
            process->SetComplete();
        });
        // Must come after both Add calls and OnComplete, since a step may answer at once and run
        // the sequence to its end within this call.
        seq->NextAction();
    });
    // Usually returned before the work is done; the callbacks above share the same process and
    // complete it later.
    return process;
}

// The gate keeps the callback for as long as it needs. An answer that comes after the sequence was
// released finds the weak pointer empty and is dropped.
void GamePlay::ShiMing(const std::shared_ptr<Module::RunTimeSequence>& seq) {
    std::weak_ptr<Module::RunTimeSequence> weak = seq;
    Module::AntiaddictionGate::RealNameStep([weak] {
        if (auto s = weak.lock()) s->NextAction();
    });
}

void GamePlay::FangChenMi(const std::shared_ptr<Module::RunTimeSequence>& seq) {
    std::weak_ptr<Module::RunTimeSequence> weak = seq;
    Module::AntiaddictionGate::PlayTimeStep([weak] {
        if (auto s = weak.lock()) s->NextAction();
    });
}

void GamePlay::AppStartUI() {
    // The explicit std::function type matters: std::any stores the exact type, and passing
    // OpenMainUI directly would store a function pointer, which an any_cast to
    // std::function<void()> would not match.
    const std::function<void()> openMain = OpenMainUI;
    Module::UIController::Instance().Open(std::string(OpenAppUI), Module::UITweenType::None, {std::any(openMain)});
}

// The gate belongs to the framework and reaches the game's loading screen and popup through these
// hooks. They capture nothing of this component; a notice becomes a popup with a single option
// that carries the given button text and action.
void GamePlay::InstallGateHooks() {
    Module::AntiaddictionGate::Hooks hooks;
    hooks.closeLoading = CloseLoading;
    hooks.showNotice = [](const std::string& title, const std::string& text, const std::string& button,
                          std::function<void()> action) {
        Module::CommonPopup::Popup(title, text, nullptr, {Module::PupupOption(std::move(action), button)});
    };
    Module::AntiaddictionGate::SetHooks(std::move(hooks));
}

void GamePlay::Update() {
    GameEntry::Update();
    SystemUpdate::Update();
#ifndef NDEBUG
    DeveloperKeys();
#endif
}

void GamePlay::DeveloperKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::T)) {
        Module::UIController::Instance().Popup("AdsFail", Module::UITweenType::None);
    } else if (Input::GetKeyDown(KeyCode::U)) {
        // Only the change from on to off hides anything; switching the flag on leaves the objects
        // as they are.
        const bool wasOn = GMUI;
        GMUI = !GMUI;
        if (wasOn && !GMUI) HideDeveloperDisplays();
    } else if (Input::GetKeyDown(KeyCode::Y)) {
        Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::ThreeDay, {}, true);
        if (engine::Button* weaponBtn = hudWeaponBtn.Get()) weaponBtn->Press();
    }
}

void GamePlay::HideDeveloperDisplays() {
    const auto& windows = Module::UIController::Instance().windows();
    // While the HUD window is not open there is nothing to hide, and the flag alone has changed.
    const auto found = windows.find(BattleController::GameUI);
    Module::UIViewBase* view = found == windows.end() ? nullptr : found->second->viewBase();
    if (!view) return;
    std::vector<engine::Transform*> below;
    CollectBelow(view->transform(), below);
    std::vector<engine::Transform*> sticks;
    for (engine::Transform* node : below) {
        // The stick itself is skipped, but its children are in the list too and are switched off.
        // For Panel > RightJoyStick > Knob, Panel and Knob go off, and the loop below then
        // switches Panel back on.
        if (node->gameObject()->name() == "RightJoyStick") {
            sticks.push_back(node);
            continue;
        }
        node->gameObject()->SetActive(false);
    }
    // Only the direct parent is switched on again, not the levels above it. For a stick directly
    // below the view, that parent is the view itself, which was never switched off.
    for (engine::Transform* stick : sticks)
        if (engine::Transform* parent = stick->parent()) parent->gameObject()->SetActive(true);
}

void GamePlay::Back() {
    Module::UIController& ui = Module::UIController::Instance();
    const Module::UIObjectPtr top = ui.currentUI();
    const Module::UIViewBase* view = top ? top->viewBase() : nullptr;
    // Both the top window and the controller must permit the hardware key. A refused press returns
    // here, so OnBack listeners hear only of presses that went through.
    if (!view || !view->canPhysicExit || !ui.canPhysiceback()) return;
    ui.Back();
    if (!OnBack.Empty()) OnBack.Invoke();
}

// OnContinue must pass the same key, as it names the pause to be lifted.
void GamePlay::OnPause() { BattleController::Instance().Pause(std::string(PauseKey)); }

void GamePlay::OnContinue() { BattleController::Instance().Continue(std::string(PauseKey)); }

void GamePlay::ChangeLanguage() {
    const int32_t current = Module::Language::currentLanguage();
    if (current == Module::Language::English) {
        Module::Language::ChangeLanguage(Module::Language::Chinese);
    } else if (current == Module::Language::Chinese) {
        Module::Language::ChangeLanguage(Module::Language::English);
    }
}

void GamePlay::OnDestroy() {
    GameEntry::OnDestroy();
    // The gate, the data manager and the two registries below are reached through statics and do
    // not end with this component, so each is cleared by hand.
    Module::AntiaddictionGate::Reset();
    Module::DataMgr::Instance().Dispose();
    // The table services and the save files the start-up registered belong to this game's data
    // folder and closed connections: a later start-up registers its own.
    Module::SqlData::Reset();
    Module::LocalSaveFile::Reset();
}

}  // namespace Game
