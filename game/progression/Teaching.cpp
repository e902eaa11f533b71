#include "game/progression/Teaching.h"

#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/Async.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/progression/TeachingMaskUI.h"

namespace Game {

namespace {

Module::SqlService<Module::TeachingSaveData>& Saves() {
    return Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>();
}

}  // namespace

Teaching::Teaching(TeachingName tName)
    : m_teachingName(tName),
      m_memberName(ToString(tName)),
      m_sequence(std::make_unique<Module::RunTimeSequence>()),
      m_waitOwner(Module::ObjectKey::NewToken()) {}

Teaching::~Teaching() { Module::Async::StopAsync(m_waitOwner); }

void Teaching::InitTeaching() {
    const auto row = Saves().Where([this](const Module::TeachingSaveData& r) { return r.teachingName == m_memberName; });
    if (row && row->station == 1) teachState = TeachState::Complete;
    m_sequence->OnComplete([this] { EndTeaching(); });
}

void Teaching::StartTeaching(bool pause) {
    teachState = TeachState::Ready;
    m_wantsPause = pause;
    TakeLevelLocks();
    m_sequence->NextAction();
}

void Teaching::NextTeachingStep(const std::string&) { m_sequence->NextAction(); }

bool Teaching::LevelRuns() {
    return BattleController::HasInstance() && BattleController::Instance().gameStation() == GameStation::Battle;
}

void Teaching::TakeLevelLocks() {
    if (m_locked || IsComplete() || !LevelRuns()) return;
    m_locked = true;
    TeachingManager::HoldBackKey(m_teachingName);
    if (m_wantsPause) {
        m_pausing = true;
        BattleController::Instance().Pause(m_memberName);
    }
}

void Teaching::SetTeachParent(engine::Transform* obj, engine::Transform* parent) {
    if (!obj || !parent) return;
    m_partTemp = obj->parent();
    m_childIndex = obj->GetSiblingIndex();
    obj->SetParent(parent, true);
    obj->SetSiblingIndex(0);
}

void Teaching::ReturnTeachParent(engine::Transform* obj) {
    engine::Transform* parent = m_partTemp.Get();
    if (!obj || !parent) return;
    obj->SetParent(parent, true);
    obj->SetSiblingIndex(m_childIndex);
}

void Teaching::SetMaskParent(engine::Transform* trans, engine::Transform* parent) {
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!mask || !trans || !parent) return;
    engine::Transform* self = mask->transform();
    self->SetParent(parent, true);
    const int32_t index = trans->GetSiblingIndex();
    // Directly beneath `trans` also when the mask was already an earlier sibling of it.
    const bool sibling = trans->parent() == parent;
    self->SetSiblingIndex(sibling && self->GetSiblingIndex() < index ? index - 1 : index);
}

void Teaching::ReturnMaskParent() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) mask->ReturnToPlace();
}

void Teaching::EndTeaching() {
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::CompleteTeach, m_memberName, true);
    teachState = TeachState::Complete;
    Module::EventCenter::Dispatch(EventKey::GameTeachComplete, m_teachingName);
    if (m_pausing && BattleController::HasInstance()) BattleController::Instance().Continue(m_memberName);
    m_pausing = false;
    m_locked = false;
    TeachingManager::ReleaseBackKey(m_teachingName);
    auto row = std::make_shared<Module::TeachingSaveData>();
    row->teachingName = m_memberName;
    row->station = 1;
    Saves().Insert(row);
}

}  // namespace Game
