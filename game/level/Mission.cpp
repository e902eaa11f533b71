/*
 * Drives a mission through its states and mirrors them in the progress table. Init builds the list
 * and opens the first mission; from there RunningMission, Unlocked and Complete change the state
 * in memory, raise the red-dot delegate through station() and then write the row. Winning a
 * Running mission unlocks the missions that name it. For a run, LoadEditor reads the level graph,
 * which the mission owns until it is replaced or released.
 */
#include "game/level/Mission.h"

#include <any>

#include "framework/actor/GlobleTrigger.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/StringFormat.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "game/commerce/Commercialize.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

Module::SqlService<Module::MissionSaveData>& Progress() {
    return Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>();
}

// Rows are matched by missionID, not by their own ID. Callers treat null as a mission without
// stored progress.
std::shared_ptr<Module::MissionSaveData> ProgressRow(int32_t missionId) {
    return Progress().Where([missionId](const Module::MissionSaveData& row) { return row.missionID == missionId; });
}

}  // namespace

// The row must not be null, as it is read at once. The stored station is set directly, so
// construction raises no delegate.
Mission::Mission(std::shared_ptr<Module::MissionData> row) : m_dbData(std::move(row)) {
    m_difficulte = static_cast<GameDifficulte>(m_dbData->difficulte);
    if (const auto progress = ProgressRow(m_dbData->ID)) m_station = static_cast<CommonStation>(progress->station);
}

std::vector<std::unique_ptr<Mission>>& Mission::missionList() {
    static std::vector<std::unique_ptr<Mission>> list;
    return list;
}

Module::AsyncLoadProcessPtr Mission::Init(Module::AsyncLoadProcessPtr process) {
    auto& list = missionList();
    // This destroys every Mission, so pointers from Find, FirstMission or an event payload must
    // not be kept across a new Init.
    list.clear();
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::MissionData>().tableList())
        list.push_back(std::make_unique<Mission>(row));
    Mission* first = FirstMission();
    // Only a Locked first mission is opened; one restored as Running or completed keeps its stored
    // progress.
    if (first && first->station() == CommonStation::Locked) first->RunningMission();
    return process;
}

// An unlockMission of 0 means that no other mission has to be won first.
Mission* Mission::FirstMission() {
    for (const auto& mission : missionList())
        if (mission->dbData().unlockMission == 0) return mission.get();
    return nullptr;
}

Mission* Mission::Find(int32_t id) {
    for (const auto& mission : missionList())
        if (mission->id() == id) return mission.get();
    return nullptr;
}

// Changes memory only. Callers store the row afterwards, so a listener that reads time() during
// the call still gets the previous value.
void Mission::station(CommonStation value) {
    m_station = value;
    m_onSwitchRedPointStation.Invoke();
}

std::string Mission::des() const { return Module::Language::GetContent(m_dbData->des); }

float Mission::time() const {
    const auto row = ProgressRow(id());
    return row ? row->crossTime : 0.0f;
}

// The flag is kept apart from the pointer so that a lookup which found nothing is remembered too
// and not repeated.
std::shared_ptr<IRewardBag> Mission::unlockIap() {
    if (!m_unlockIapLooked) {
        m_unlockIapLooked = true;
        m_unlockIap = Commercialize::GetRewardBag(m_dbData->unlockIap);
    }
    return m_unlockIap;
}

void Mission::Unlocked(bool trigger) {
    if (m_station != CommonStation::Locked) return;
    station(CommonStation::Unlocked);
    auto row = std::make_shared<Module::MissionSaveData>();
    row->missionID = id();
    row->station = static_cast<int32_t>(CommonStation::Unlocked);
    if (const auto existing = ProgressRow(id())) {
        // Reusing the table ID makes the update hit the existing row.
        row->ID = existing->ID;  // replaces it: the best time goes back to 0
        Progress().Update(std::vector<std::shared_ptr<Module::MissionSaveData>>{row});
    } else {
        Progress().Insert(std::move(row));
    }
    // Normal missions leave no trigger. The payload is a raw pointer, valid only while the mission
    // stays in the list.
    if (m_difficulte != GameDifficulte::Normal && trigger)
        Module::GlobleTrigger::AddTrigger(std::string(MissionCompleteTrigger), {std::any(this)});
}

// A time of 0 counts as no win yet. With a stored 80, a win in 90 returns early and one in 75
// replaces it; an equal time is not better.
void Mission::WriteWin(CommonStation reached, float winTime) {
    const auto existing = ProgressRow(id());
    if (existing && existing->crossTime != 0.0f && !(winTime < existing->crossTime)) return;  // not better
    auto row = std::make_shared<Module::MissionSaveData>();
    row->missionID = id();
    row->station = static_cast<int32_t>(reached);
    row->crossTime = winTime;
    if (existing) {
        row->ID = existing->ID;
        Progress().Update(std::vector<std::shared_ptr<Module::MissionSaveData>>{row});
    } else {
        Progress().Insert(std::move(row));
    }
}

void Mission::Complete(float winTime) {
    switch (m_station) {
        case CommonStation::Running: {
            station(CommonStation::NewComplete);
            WriteWin(CommonStation::NewComplete, winTime);
            // Unlocked ignores missions that are no longer Locked, so those already opened keep
            // their state and best time.
            for (const auto& next : missionList())
                if (next->dbData().unlockMission == id()) next->Unlocked(true);
            // Sent last, so listeners find the win stored and the following missions already
            // unlocked.
            Module::EventCenter::Dispatch(EventKey::CompleteMission, this);
            return;
        }
        // A repeated win unlocks nothing and sends no event; the first one did both.
        case CommonStation::NewComplete:
        case CommonStation::Complete:
            station(CommonStation::Complete);
            WriteWin(CommonStation::Complete, winTime);
            return;
        case CommonStation::Locked:
        case CommonStation::Unlocked:
            return;
    }
}

// Both arguments are ignored, and the result is 1 even when the state does not change.
float Mission::GetReward(float, Module::RewardFlag) {
    if (m_station == CommonStation::Locked || m_station == CommonStation::Unlocked) RunningMission();
    return 1.0f;
}

void Mission::GetIcon(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    Module::SpriteLoader::LoadIcon(m_dbData->icon, std::move(callback), true);
}

std::string Mission::GetText(std::string_view type) {
    if (type == Title) return Module::Language::GetContent(m_dbData->title);
    if (type == Des) return Module::Language::GetContent(m_dbData->des);
    if (type == unlockDes) return Module::Language::GetContent(m_dbData->unlockDes);
    return std::string();
}

void Mission::RunningMission() {
    station(CommonStation::Running);
    constexpr int32_t running = static_cast<int32_t>(CommonStation::Running);
    if (const auto row = ProgressRow(id())) {
        const int32_t missionId = id();
        // Updates only the station column, so a stored best time survives.
        Progress().Update([missionId](const Module::MissionSaveData& r) { return r.missionID == missionId; }, "station",
                          Module::SqlValue(running));
        return;
    }
    auto row = std::make_shared<Module::MissionSaveData>();
    row->missionID = id();
    row->station = running;
    Progress().Insert(std::move(row));
}

// The callback runs even when reading failed, with null. Assigning the new graph destroys the one
// from the previous run.
void Mission::LoadEditor(EnterNodeType type, const std::function<void(MissionGraph*)>& callback) {
    m_editorData = MissionGraph::Read(Module::StringFormat::Format(EditorAddress, id()));
    if (m_editorData) {
        // States and links are set first, because making the roots calls their editors, which may
        // look at the nodes.
        m_editorData->InitNodeStation(type);
        m_editorData->LoadEditor(type);
    }
    if (callback) callback(m_editorData.get());
}

NodeStation Mission::GetNodeStation(int32_t nodeId) const {
    const TaskNode* node = m_editorData ? m_editorData->FindTask(nodeId) : nullptr;
    return node ? node->station : NodeStation::Locked;
}

}  // namespace Game
