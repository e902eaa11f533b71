/*
 * Carries one tutorial from its saved completion row to the storing of a new one. InitTeaching
 * reads the row, asks for the hint panel and lets the subclass fill the sequence; StartTeaching
 * and NextTeachingStep advance it, and its completion callback is EndTeaching. DisarmAtLevelExit
 * puts hints, lifts, moved widgets and locks back and rebuilds the chain. Work that finishes later
 * reaches the tutorial through m_alive, which the destructor empties.
 */
#include "game/progression/Teaching.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/Async.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"

namespace Game {

namespace {

Module::SqlService<Module::TeachingSaveData>& Saves() {
    return Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>();
}

// Begins the rebuilt chain once the frame that ended the level run is over.
engine::Routine RestartNextFrame(std::weak_ptr<Teaching*> alive, Module::ObjectKey owner) {
    // TeachingManager::OnLevelExit clears and closes the mask right after disarming the tutorials.
    // A first step begun at once could lose its arming to that, so it waits for the end of the
    // frame.
    co_await Module::Async::WaitForEndOfFrame(owner);
    if (const auto self = alive.lock(); self && *self) (*self)->sequence().NextAction();
}

}  // namespace

Teaching::Teaching(TeachingName tName)
    : m_teachingName(tName),
      m_memberName(ToString(tName)),
      m_sequence(std::make_unique<Module::RunTimeSequence>()),
      m_waitOwner(Module::ObjectKey::NewToken()),
      m_alive(std::make_shared<Teaching*>(this)) {}

// The pointer inside m_alive is nulled, not just released: a holder that has already locked it
// keeps the shared cell alive, and must then read null instead of a destroyed tutorial.
Teaching::~Teaching() {
    *m_alive = nullptr;
    Module::Async::StopAsync(m_waitOwner);
}

Module::Delegate<const Teaching&>& Teaching::onStarted() {
    static Module::Delegate<const Teaching&> delegate;
    return delegate;
}

Module::Delegate<const Teaching&, int32_t>& Teaching::onHintShown() {
    static Module::Delegate<const Teaching&, int32_t> delegate;
    return delegate;
}

void Teaching::InitTeaching() {
    const auto row = Saves().Where([this](const Module::TeachingSaveData& r) { return r.teachingName == m_memberName; });
    // Station 1 is the value EndTeaching stores. A tutorial completed in an earlier session loads
    // no panel and gets no steps.
    if (row && row->station == 1) teachState = TeachState::Complete;
    m_sequence->OnComplete([this] { EndTeaching(); });
    if (IsComplete()) return;
    LoadPanel();
    AppendSteps();
}

void Teaching::RebuildChain() {
    m_sequence->Clear();
    m_sequence->OnComplete([this] { EndTeaching(); });
    AppendSteps();
}

// Stores the wish for a pause before trying the locks. Outside a running level TakeLevelLocks does
// nothing, and m_wantsPause keeps the wish for the step that calls it later.
void Teaching::StartTeaching(bool pause) {
    teachState = TeachState::Ready;
    m_wantsPause = pause;
    TakeLevelLocks();
    onStarted()(*this);
    m_sequence->NextAction();
}

void Teaching::NextTeachingStep(const std::string&) { m_sequence->NextAction(); }

bool Teaching::LevelRuns() {
    // Until the fight starts the run is still coming in (the entrance's cut-scene, the HUD
    // opening): a pause then would hold what the first step waits for.
    if (!BattleController::HasInstance()) return false;
    const BattleController& run = BattleController::Instance();
    return run.gameStation() == GameStation::Battle && run.ctrlProcedure() && run.ctrlProcedure()->isStartFight;
}

// Steps may call this repeatedly: m_locked lets only the first call in a run act, while a call
// made too early leaves it false so that a later one can still succeed. The back key is held in
// either case, the pause only when it was asked for.
void Teaching::TakeLevelLocks() {
    if (m_locked || IsComplete() || !LevelRuns()) return;
    m_locked = true;
    TeachingManager::HoldBackKey(m_teachingName);
    if (m_wantsPause) {
        m_pausing = true;
        BattleController::Instance().Pause(m_memberName);
    }
}

// m_pausing pairs Continue with this tutorial's own Pause. It may run with nothing taken, since
// ReleaseBackKey ignores a name that holds nothing. m_wantsPause is left alone, so a tutorial that
// stays Ready can pause the next run too.
void Teaching::ReleaseLocks() {
    if (m_pausing && BattleController::HasInstance()) BattleController::Instance().Continue(m_memberName);
    m_pausing = false;
    m_locked = false;
    TeachingManager::ReleaseBackKey(m_teachingName);
}

// Both handlers and m_windowFlags keep `open` as a raw pointer, so it must live as long as the
// tutorial does, as a field of the subclass would.
void Teaching::TrackWindow(std::string name, bool* open) {
    m_windowFlags.push_back(open);
    Listen(Module::FrameworkEventKey::Event_OpenUI, [name, open](const std::string& win) {
        if (win == name) *open = true;
    });
    Listen(Module::FrameworkEventKey::Event_CloseUI, [name, open](const std::string& win) {
        if (win == name) *open = false;
    });
}

Module::UIViewBase* Teaching::WindowView(const std::string& name) {
    const auto record = Module::UIController::Instance().Get(name);
    return record ? record->viewBase() : nullptr;
}

GameUI* Teaching::GameUIView() { return dynamic_cast<GameUI*>(WindowView(GameUI::WindowName)); }

Player* Teaching::CurrentPlayer() {
    PlayerCtrl* ctrl = PlayerCtrl::Current();
    return ctrl ? ctrl->player.Get() : nullptr;
}

bool Teaching::PlayerIn(PlayerStation station) {
    const Player* player = CurrentPlayer();
    return player && player->ContainStation(station);
}

// There is room for one moved widget: a second call overwrites the stored parent and index, so
// return the first widget before moving another.
void Teaching::SetTeachParent(engine::Transform* obj, engine::Transform* parent) {
    if (!obj || !parent) return;
    m_partTemp = obj->parent();
    m_childIndex = obj->GetSiblingIndex();
    m_moved = obj;
    obj->SetParent(parent, true);
    obj->SetSiblingIndex(0);
}

void Teaching::ReturnTeachParent(engine::Transform* obj) {
    engine::Transform* parent = m_partTemp.Get();
    if (!obj || !parent) return;
    obj->SetParent(parent, true);
    obj->SetSiblingIndex(m_childIndex);
    if (m_moved.Get() == obj) m_moved = nullptr;
}

void Teaching::SetMaskParent(engine::Transform* trans, engine::Transform* parent) {
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!mask || !trans || !parent) return;
    engine::Transform* self = mask->transform();
    // Directly beneath `trans` also when the mask was already an earlier sibling of it.
    const bool earlier = self->parent() == parent && trans->parent() == parent && self->GetSiblingIndex() < trans->GetSiblingIndex();
    // Taking an earlier sibling out shifts `trans` down by one. With the mask at 1 and `trans` at
    // 3, the mask goes to 2 and `trans` ends at 3; with the mask at 5, it goes to 3 and pushes
    // `trans` to 4.
    mask->MoveUnder(parent, earlier ? trans->GetSiblingIndex() - 1 : trans->GetSiblingIndex());
}

void Teaching::ReturnMaskParent() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) mask->ReturnToPlace();
}

void Teaching::AddTeachCanvas(engine::SceneObject* o) {
    if (!o || o->IsDestroyed()) return;
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = LiftSortingOrder;
    m_lifts.emplace_back(canvas);
}

// Entries whose canvas is already gone are dropped whatever `o` is. DisarmAtLevelExit relies on
// this when it passes null for a dead entry, as its loop would not end otherwise.
void Teaching::RemoveTeachCanvas(engine::SceneObject* o) {
    for (auto it = m_lifts.begin(); it != m_lifts.end();) {
        engine::Canvas* canvas = it->Get();
        if (canvas && canvas->gameObject() != o) {
            ++it;
            continue;
        }
        if (canvas) canvas->gameObject()->world().DestroyImmediate(canvas);
        it = m_lifts.erase(it);
    }
}

void Teaching::ArmTap(engine::SceneObject* widget, int32_t child, std::function<void()> onTap) {
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!mask || !widget) return;
    mask->OpenMask();
    mask->AddClickAction(std::move(onTap), engine::RectTransform::Of(widget));
    ShowPanel(true);
    ShowHint(child, true);
    AddTeachCanvas(widget);
}

void Teaching::LoadPanel() {
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    // A panel that is there or on its way stops a second request, and so does a failed load, which
    // is not tried again because nothing resets m_panelMissing. Without a mask this returns, and
    // TeachingManager::OnMaskCreated calls it once there is one.
    if (IsComplete() || m_panelLoading || m_panelMissing || m_labelPre.Get() || !mask) return;
    m_panelLoading = true;
    const std::string path = Module::StringFormat::Format(PanelPath, m_memberName);
    const std::weak_ptr<Teaching*> alive = m_alive;
    Module::AssetLoad::Instantiate(path, mask->transform(), [alive](const Module::InstanceHandle& handle) {
        const auto self = alive.lock();
        engine::SceneObject* panel = handle.Succeeded() ? handle.Result().Get() : nullptr;
        if (!self || !*self) {
            // The tutorial went while its panel was loading, so nobody is left to own the
            // instance.
            if (panel) Module::AssetLoad::Destroy(panel);
            return;
        }
        Teaching& teaching = **self;
        teaching.m_panelLoading = false;
        if (!panel) {
            teaching.m_panelMissing = true;
            Module::GameDebug::LogErrorFormat(PanelMissing, teaching.m_memberName);
            return;
        }
        TeachingMaskUI* current = TeachingMaskUI::Instance();
        if (!current || panel->transform()->parent() != current->transform()) {
            // The mask it was asked for went meanwhile: the panel belongs under the new one.
            Module::AssetLoad::Destroy(panel);
            // m_panelLoading is already false here, so the call can ask again. If there is no mask
            // at this moment, the creation of the next one starts the load.
            teaching.LoadPanel();
            return;
        }
        panel->SetActive(false);
        for (engine::SceneObject* child : panel->children()) child->SetActive(false);
        teaching.m_labelPre = panel->transform();
    });
}

void Teaching::ShowPanel(bool shown) {
    if (engine::Transform* panel = m_labelPre.Get()) panel->gameObject()->SetActive(shown);
}

void Teaching::ShowHint(int32_t child, bool shown) {
    engine::Transform* panel = m_labelPre.Get();
    // An index outside the panel is ignored and raises no onHintShown: with 3 children, only 0 to
    // 2 pass.
    if (!panel || child < 0 || child >= panel->childCount()) return;
    panel->GetChild(child)->gameObject()->SetActive(shown);
    if (shown) onHintShown()(*this, child);
}

void Teaching::DisarmAtLevelExit() {
    // Done before the state check, because a tutorial that has not started can be tracking windows
    // too.
    for (bool* open : m_windowFlags) *open = false;
    if (teachState == TeachState::None || IsComplete()) return;
    Module::Async::StopAsync(m_waitOwner);
    while (!m_lifts.empty()) {
        engine::Canvas* canvas = m_lifts.back().Get();
        RemoveTeachCanvas(canvas ? canvas->gameObject() : nullptr);
    }
    if (engine::Transform* moved = m_moved.Get()) ReturnTeachParent(moved);
    m_moved = nullptr;
    if (engine::Transform* panel = m_labelPre.Get()) {
        for (int32_t i = 0; i < panel->childCount(); ++i) panel->GetChild(i)->gameObject()->SetActive(false);
        ShowPanel(false);
    }
    ReleaseLocks();
    OnDisarm();
    teachingIndex = 0;
    RebuildChain();
    if (!StaysReadyOnExit()) {
        teachState = TeachState::None;
        return;
    }
    teachState = TeachState::Ready;
    RestartNextFrame(m_alive, m_waitOwner);
}

void Teaching::EndTeaching() {
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::CompleteTeach, m_memberName, true);
    // Set before the event goes out, so that listeners asking CompleteTeaching get true and
    // TakeLevelLocks can no longer take the locks again.
    teachState = TeachState::Complete;
    Module::EventCenter::Dispatch(EventKey::GameTeachComplete, m_teachingName);
    ReleaseLocks();
    auto row = std::make_shared<Module::TeachingSaveData>();
    row->teachingName = m_memberName;
    row->station = 1;
    Saves().Insert(row);
}

}  // namespace Game
