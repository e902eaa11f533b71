/*
 * Runs one level at a time, from entering through pausing and saving to the return to the UI
 * scene. EnterBattle creates the procedure and starts two loads in turn, the scene and then the
 * level graph, before StartBattle is called. ExitBattle marks the run as leaving, and the
 * procedure lives on until OnUISceneLoaded destroys it. Asynchronous callbacks carry the run's
 * serial and go through Running, so one that outlives its run finds nothing to act on. Pauses are
 * held by key in the procedure's list, so they end with the run.
 */
#include "game/level/BattleController.h"

#include <algorithm>
#include <any>

#include "engine/audio/AudioListener.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Group.h"
#include "framework/core/LevelRunHook.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/shell/GameScene.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/level/Mission.h"
#include "game/progression/TeachingManager.h"

namespace Game {
namespace {

// The saving notice: up at once, down after two real seconds, also while the clock is paused.
engine::Routine ShowSaveNotice() {
    Module::Loading::Open(BattleController::LoadingStyle, BattleController::SaveKey,
                          {std::any(Module::Language::GetContent(BattleController::SaveTitleId)),
                           std::any(Module::Language::GetContent(BattleController::SaveTextId))});
    co_await Module::Async::WaitforSecondsRealTime(BattleController::SaveNoticeSeconds);
    Module::Loading::Close(BattleController::LoadingStyle, BattleController::SaveKey);
}

}  // namespace

BattleController::BattleController() { Module::LevelRunHook::SetMissionIdSource(&RunningMissionId); }

// The missions may be gone already when the process ends: only Dispose touches them.
BattleController::~BattleController() { Module::LevelRunHook::SetMissionIdSource(nullptr); }

void BattleController::Dispose() {
    if (m_ctrlProcedure && m_ctrlProcedure->mission) m_ctrlProcedure->mission->ReleaseEditor();
    Singleton::Dispose();
}

// Asks HasInstance first, so the query gives 0 instead of relying on a controller that does not
// exist.
int32_t BattleController::RunningMissionId() { return HasInstance() ? Instance().missionId() : 0; }

BattleController* BattleController::Running(uint64_t serial) {
    if (!HasInstance()) return nullptr;
    BattleController& controller = Instance();
    // The serial tells runs apart: a callback of run 3 that arrives during run 4 gets null, as
    // does one that arrives when no run exists.
    return controller.m_ctrlProcedure && controller.m_serial == serial ? &controller : nullptr;
}

const std::vector<std::string>* BattleController::pauseList() const {
    return m_ctrlProcedure ? &m_ctrlProcedure->pauseList : nullptr;
}

int32_t BattleController::missionId() const {
    return m_ctrlProcedure && m_ctrlProcedure->mission ? m_ctrlProcedure->mission->id() : 0;
}

int32_t BattleController::watchAdsCount() {
    const auto& rows = Module::DataMgr::Instance().GetSqlService<Module::AdsSaveData>().tableList();
    return rows.empty() ? 0 : rows.front()->Count;
}

engine::Transform* BattleController::Lookup(engine::Ref<engine::Transform>& cache, const char* path) {
    // The cached Ref is used while it still yields an object. Otherwise the path is searched
    // again, and a miss is stored as an empty Ref, so the next call searches once more.
    if (engine::Transform* cached = cache.Get()) return cached;
    engine::World* world = engine::World::Current();
    engine::SceneObject* found = world ? world->Find(path) : nullptr;
    cache = found ? engine::Ref<engine::Transform>(found->transform()) : engine::Ref<engine::Transform>();
    return cache.Get();
}

engine::Transform* BattleController::root() { return Lookup(_root, RootPath); }
engine::Transform* BattleController::heroRoot() { return Lookup(m_heroTransform, HeroRootPath); }
engine::Transform* BattleController::timelineRoot() { return Lookup(m_timelineTransform, TimelineRootPath); }

void BattleController::EnterBattle(Mission* mission, EnterNodeType type) {
    // A second entry is ignored while a run exists, which includes a run still waiting for the UI
    // scene on its way out.
    if (m_ctrlProcedure || !mission) return;
    if (mission->gameMode() != GameMode::Main) {
        Module::GameDebug::LogErrorFormat("BattleController: mission {0} is a {1} mission, which has no level run",
                                          mission->id(), Module::EnumToString(mission->gameMode()));
        return;
    }
    Module::Loading::Open(LoadingStyle, EnterKey);
    Module::TimeHelper::ResetTimeScale();
    m_ctrlProcedure = std::make_unique<MainProcedure>(mission, nullptr, m_systemMaker);
    // Raised before any callback is made, so that those of earlier runs stop matching.
    const uint64_t serial = ++m_serial;
    m_leaving = false;
    BattleProcedure::Hooks hooks;
    hooks.save = [serial] {
        if (BattleController* self = Running(serial)) self->Save(SaveFlag::None);
    };
    hooks.exitBattle = [serial](OutGameStation station) {
        if (BattleController* self = Running(serial)) self->ExitBattle(station);
    };
    hooks.pause = [serial](const std::string& key) {
        if (BattleController* self = Running(serial)) self->Pause(key);
    };
    hooks.resume = [serial](const std::string& key) {
        if (BattleController* self = Running(serial)) self->Continue(key);
    };
    m_ctrlProcedure->SetHooks(std::move(hooks));

    Module::AudioPlay::StopPlayBGM();
    Module::TimeHelper::ChangeBattleScene();
    Module::UIController::Instance().ClearStack(true, true);
    // Subscribed after the old windows are cleared, so their closing is not taken for a window of
    // this run.
    m_openStart = Module::EventCenter::Subscribe(Module::FrameworkEventKey::UIOpenStart,
                                                 [this](const std::string& win) { OnOpenUI(win); });
    m_closeStart = Module::EventCenter::Subscribe(Module::FrameworkEventKey::UICloseStart,
                                                  [this](const std::string& win) { OnCloseUI(win); });
    // Runs before the scene load is requested; StartBattle follows only when both the scene and
    // the graph are there.
    m_ctrlProcedure->BattlePrepare(type);
    Module::GameScene::Load(BattleScene, [serial, type](const engine::SceneRef& scene) {
        BattleController* self = Running(serial);
        // The run may have been left while the scene was loading; going on would start a level
        // that is being taken down.
        if (!self || self->m_leaving) return;
        if (!scene) {
            self->Abandon("the scene \"Battle\" did not load");
            return;
        }
        self->OnBattleSceneLoaded(serial, type);
    });
}

void BattleController::OnBattleSceneLoaded(uint64_t serial, EnterNodeType type) {
    // Not null, since EnterBattle refuses a null mission before it creates the procedure.
    Mission* mission = m_ctrlProcedure->mission;
    mission->LoadEditor(type, [serial, type](MissionGraph* graph) {
        BattleController* self = Running(serial);
        if (!self || self->m_leaving) return;
        if (!graph) {
            self->Abandon("the level graph did not load");
            return;
        }
        self->m_ctrlProcedure->StartBattle(type);
    });
}

void BattleController::Abandon(const char* why) {
    Module::GameDebug::LogErrorFormat("BattleController: mission {0}: {1}; the run is left", missionId(), why);
    // Uses the normal exit, so a failed load is cleaned up like any other run. Break also leaves
    // the save file in place.
    ExitBattle(OutGameStation::Break);
}

bool BattleController::ExitBattle(OutGameStation station) {
    if (!m_ctrlProcedure || m_leaving) return false;
    // Set before anything else, because the procedure still exists until the UI scene is loaded.
    // In that time the flag turns away a second exit, saves and node changes.
    m_leaving = true;
    // Both subscriptions end before the stack is cleared; otherwise the closing windows would
    // release their pause keys in a run that is ending.
    m_openStart.Reset();
    m_closeStart.Reset();
    Module::Loading::Open(LoadingStyle, ExitKey);
    Module::TimeHelper::ChangeBattleScene();
    TeachingManager::OnLevelExit();
    Module::UIController::Instance().ClearStack(true, true);
    if (engine::AudioListener* listener = Module::AudioPlay::defaultListener()) listener->SetEnabled(true);
    Module::Group::ChangeBattleScene();
    m_ctrlProcedure->ExitBattle(station);
    const uint64_t serial = m_serial;
    Module::GameScene::Load(UIScene, [serial, station](const engine::SceneRef&) {
        if (BattleController* self = Running(serial)) self->OnUISceneLoaded(serial, station);
    });
    return true;
}

void BattleController::OnUISceneLoaded(uint64_t, OutGameStation station) {
    // Moved out first, so that Running and missionId already report no run while the mission and
    // the procedure are torn down.
    std::unique_ptr<BattleProcedure> procedure = std::move(m_ctrlProcedure);
    m_leaving = false;
    // The mission is reached through the procedure, so its editor has to be released before the
    // reset.
    if (procedure->mission) procedure->mission->ReleaseEditor();
    procedure.reset();
    Module::TimeHelper::ResetTimeScale();
    Module::UIController::Instance().Open(MainUI, Module::UITweenType::Fade);
    Module::Loading::Close(LoadingStyle, ExitKey);
    // A won or lost run has nothing to continue, so its save is deleted; after Break the file
    // stays for a later continue.
    if (station == OutGameStation::Win || station == OutGameStation::Fail) Module::LocalSave::DeleteFile();
}

void BattleController::Pause(const std::string& key) {
    if (!m_ctrlProcedure) return;
    std::vector<std::string>& keys = m_ctrlProcedure->pauseList;
    // A key is held once, however often it is paused, so a single Continue releases it.
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.push_back(key);
    // Only the first key stops the clock and tells the others. With windows A and B open, closing
    // A leaves B's key and the pause; closing B resumes. If the clock was already stopped, the key
    // is just recorded.
    if (keys.size() != 1 || Module::TimeHelper::isPause()) return;
    Module::TimeHelper::Pause();
    Module::EventCenter::Dispatch(EventKey::GamePause, true);
    m_ctrlProcedure->OnPause();
}

void BattleController::Continue(const std::string& key) {
    if (!m_ctrlProcedure) return;
    std::vector<std::string>& keys = m_ctrlProcedure->pauseList;
    const auto held = std::find(keys.begin(), keys.end(), key);
    if (!Module::TimeHelper::isPause()) {
        // The clock was continued behind the run's back; the key stays held.
        if (held != keys.end())
            Module::GameDebug::LogErrorFormat("BattleController: \"{0}\" is held but the clock runs", key);
        return;
    }
    // A key that was never held cannot end a pause that others hold.
    if (held == keys.end()) return;
    keys.erase(held);
    if (!keys.empty()) return;
    Module::TimeHelper::Continue();
    Module::EventCenter::Dispatch(EventKey::GamePause, false);
    m_ctrlProcedure->OnContinue();
    engine::AudioListener::SetPause(false);
}

void BattleController::OnOpenUI(const std::string& window) {
    // Each window pauses under its own name, which OnCloseUI releases again. GameUI is left out,
    // so the level runs while it is open.
    if (window != GameUI) Pause(window);
}

void BattleController::OnCloseUI(const std::string& window) {
    if (window != GameUI) Continue(window);
}

void BattleController::TryNextNode(PredicateType predicate, const std::vector<std::string>& args) {
    if (m_ctrlProcedure && !m_leaving) m_ctrlProcedure->TryNextNode(predicate, args);
}

void BattleController::SkipCurrNode() {
    // AlwayTrue with no arguments asks for the move without a condition, where TryNextNode passes
    // on the caller's predicate.
    if (m_ctrlProcedure && !m_leaving) m_ctrlProcedure->SkipNode(PredicateType::AlwayTrue, EnterNodeType::SkipNode, {});
}

void BattleController::Save(SaveFlag flag) {
    // A run being left has dropped its systems: a save now would write part of it.
    if (!m_ctrlProcedure || m_leaving) return;
    m_ctrlProcedure->Save();
    // Tests the Loading bit, so the notice also shows when the flag is combined with others. The
    // routine is not awaited, and Save does not wait for the notice to close.
    if ((static_cast<int32_t>(flag) & static_cast<int32_t>(SaveFlag::Loading)) != 0) ShowSaveNotice();
}

void BattleController::NextFinishAction(const std::string& tag) {
    if (m_ctrlProcedure) m_ctrlProcedure->NextFinishAction(tag);
}

void BattleController::OnUpdate() {
    if (m_ctrlProcedure) m_ctrlProcedure->OnUpdate();
#ifndef NDEBUG
    DeveloperTap();
#endif
}

void BattleController::DeveloperTap() {
    // The time runs from the last counted tap, not from the first, so a series may take longer
    // than TapWindowSeconds as long as no single gap reaches it.
    if (mouseCount > 0) {
        mouseTime += Module::TimeHelper::deltaTime();
        if (mouseTime >= TapWindowSeconds) mouseCount = 0;
    }
    // Began holds only when the first finger goes down, so a held finger counts once.
    const bool pressed = engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (!pressed || !m_hooks.tapReady || !m_hooks.tapReady()) return;
    ++mouseCount;
    mouseTime = 0.0f;
    // If tapRay answers false the count is kept, so the next tap within the window tries again
    // without a new series.
    if (mouseCount >= TapCount && m_hooks.tapRay && m_hooks.tapRay()) mouseCount = 0;
}

}  // namespace Game
