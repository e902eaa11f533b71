#include "game/level/Mission.h"

#include "framework/core/StringFormat.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"

namespace Game {
namespace {

Module::SqlService<Module::MissionSaveData>& Progress() {
    return Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>();
}

std::shared_ptr<Module::MissionSaveData> ProgressRow(int32_t missionId) {
    return Progress().Where([missionId](const Module::MissionSaveData& row) { return row.missionID == missionId; });
}

}  // namespace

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
    list.clear();
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::MissionData>().tableList())
        list.push_back(std::make_unique<Mission>(row));
    Mission* first = FirstMission();
    if (first && first->station() == CommonStation::Locked) first->RunningMission();
    return process;
}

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

void Mission::station(CommonStation value) {
    m_station = value;
    onSwitchRedPointStation.Invoke();
}

void Mission::RunningMission() {
    station(CommonStation::Running);
    constexpr int32_t running = static_cast<int32_t>(CommonStation::Running);
    if (const auto row = ProgressRow(id())) {
        const int32_t missionId = id();
        Progress().Update([missionId](const Module::MissionSaveData& r) { return r.missionID == missionId; }, "station",
                          Module::SqlValue(running));
        return;
    }
    auto row = std::make_shared<Module::MissionSaveData>();
    row->missionID = id();
    row->station = running;
    Progress().Insert(std::move(row));
}

void Mission::LoadEditor(EnterNodeType type, const std::function<void(MissionGraph*)>& callback) {
    m_editorData = MissionGraph::Read(Module::StringFormat::Format(EditorAddress, id()));
    if (m_editorData) {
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
