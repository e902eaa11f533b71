/*
 * Keeps the minimap areas of a run, ties objectives and doors to them, and uncovers the current
 * one as the player moves. StartBattle only creates the loading step; when it is run and the asset
 * arrives, Build fills the lists and sets dicInit, and until then OnNodeEnter and OnUpdate do
 * nothing. Areas are found by their index as decimal text, and currentID selects the one the
 * getters read. GetWriteDate and ReadData must agree on the save text.
 */
#include "game/level/MapCtrl.h"

#include "engine/core/Transform.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"
#include "framework/data/LocalSave.h"
#include "game/level/BattleController.h"
#include "game/level/ChainReport.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/level/TaskNode.h"
#include "game/player/Player.h"

namespace Game {

MapCtrl::MapCtrl(Report report) : m_report(report ? std::move(report) : Report(&ReportChainStep)) {}

void MapCtrl::StartBattle(EnterNodeType type) {
    initMap = std::make_shared<Module::RunTimeAction>([this, type] {
        // The callback clears initMap, which may hold the last reference to this very action. If
        // the asset answers at once, the local copy keeps the action alive until the function
        // returns.
        const auto running = initMap;  // the step outlives its own clearing
        Module::AssetLoad::PreloadAsset<MapConfig>(
            configPath, [this, type, alive = std::weak_ptr<bool>(m_alive)](const Module::AssetHandle<MapConfig>& handle) {
                // The load may finish after the controller is gone. This test has to come before
                // any use of the captured this.
                if (alive.expired()) return;
                mapConfig = handle.Result();
                if (!mapConfig) Module::GameDebug::LogError("MapCtrl: no map areas at " + configPath);
                Build(type);
                // The step is cleared before it is reported, so whatever the report sets off no
                // longer sees it as pending. A missing config is reported too, and loading goes on
                // without areas.
                initMap.reset();
                m_report(StepTag);
            });
    });
}

// The order matters: areas must exist before objectives are attached, saved cells restored or the
// current area chosen. dicInit is set last to open the per-frame and node handlers.
void MapCtrl::Build(EnterNodeType type) {
    mapDic.clear();
    doorDic.clear();
    if (mapConfig) {
        for (const MapEditorInfo& info : mapConfig->editorInfos) {
            std::string key = std::to_string(info.index);
            if (GetMap(key)) {
                Module::GameDebug::LogError("MapCtrl: area " + key + " is listed twice; the first is kept");
                continue;
            }
            auto area = std::make_unique<MapEntity>(info);
            area->Init();
            mapDic.emplace_back(std::move(key), std::move(area));
        }
    }
    for (PropsCreator* spawner : PropsCreator::editorList()) {
        if (!spawner) continue;
        const MapType kind = spawner->mapType();
        const std::string id = spawner->mapId();
        // An id of "2|7" puts an objective in area 2 and names door 7. Without a bar the whole id
        // serves as the area key or the door id.
        const size_t bar = id.find('|');
        if (HasFlag(kind, MapType::Main) && spawner->canAddMap()) {
            if (MapEntity* area = GetMap(bar == std::string::npos ? id : id.substr(0, bar))) area->AddProp(spawner);
        }
        if (HasFlag(kind, MapType::Door)) {
            std::string door = bar == std::string::npos ? id : id.substr(bar + 1);
            doorDic.try_emplace(std::move(door), spawner);  // the first spawner of a door id stays
        }
    }
    if (type == EnterNodeType::FromSave) ReadData();
    ChangeMap(CurrentNodeMapId());
    dicInit = true;
}

std::string MapCtrl::CurrentNodeMapId() {
    if (!BattleController::HasInstance()) return {};
    const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    return procedure && procedure->currentNode ? procedure->currentNode->mapID : std::string();
}

// A node entered before Build is not lost, since Build picks the area from the procedure's current
// node. A node that is no TaskNode uses that same fallback.
void MapCtrl::OnNodeEnter(NodeBase* node, EnterNodeType) {
    if (!dicInit) return;
    const auto* task = dynamic_cast<const TaskNode*>(node);
    ChangeMap(task ? task->mapID : CurrentNodeMapId());
}

// An empty or unknown id is logged and the previous area stays current.
void MapCtrl::ChangeMap(const std::string& mapID) {
    if (mapID.empty()) {
        Module::GameDebug::LogError("未指定节点MapID");
        return;
    }
    if (!GetMap(mapID)) {
        Module::GameDebug::LogError("未找到节点配置MapID");
        return;
    }
    currentID = mapID;
}

void MapCtrl::OnUpdate() {
    if (!dicInit) return;
    Player* player = Player::player();
    MapEntity* area = currentMap();
    if (player && area) area->UpdateGrid(player->transform().Get());
}

// The pointer is good until the next Build, which clears the list and destroys its areas.
MapEntity* MapCtrl::GetMap(std::string_view key) const {
    for (const auto& [name, area] : mapDic)
        if (name == key) return area.get();
    return nullptr;
}

std::shared_ptr<engine::Texture2D> MapCtrl::GetCurrentMap() {
    MapEntity* area = currentMap();
    return area ? area->GetMaskTex() : nullptr;
}

engine::Vector2 MapCtrl::GetPlayerPos() const {
    MapEntity* area = currentMap();
    Player* player = Player::player();
    if (!area || !player) return engine::Vector2::zero();
    const engine::Vector3 place = area->GetPlayerPos(player->transform().Get());
    return {place.x, place.z};
}

float MapCtrl::GetMapProgress() {
    MapEntity* area = currentMap();
    return area ? area->GetProgress() : 0.0f;
}

// Each area writes its key, an underscore, its cells and a closing bar, so areas 0 and 1 give
// "0_cells|1_cells|".
std::string MapCtrl::GetWriteDate() {
    std::string text;
    for (const auto& [key, area] : mapDic) {
        text += key;
        text += '_';
        text += area->GetSaveData();
        text += '|';
    }
    return text;
}

void MapCtrl::Save() { Module::LocalSave::Write(*this); }

void MapCtrl::ReadData() {
    const std::optional<std::string> saved = Module::LocalSave::Read(*this);
    if (!saved) return;
    size_t from = 0;
    // The closing bar leaves one empty last piece, which is skipped; from then passes the size and
    // ends the loop. Taking the smaller of find's result and the size also lets a text without a
    // closing bar be read to its end.
    while (from <= saved->size()) {
        const size_t bar = std::min(saved->find('|', from), saved->size());
        const std::string piece = saved->substr(from, bar - from);
        from = bar + 1;
        if (piece.empty()) continue;
        // Only the first underscore splits, so the cells may contain more of them. A key with no
        // matching area in the config is passed over.
        const size_t mark = piece.find('_');
        const std::string key = piece.substr(0, mark);
        const std::string cells = mark == std::string::npos ? std::string() : piece.substr(mark + 1);
        if (MapEntity* area = GetMap(key)) area->StringToGrid(cells);
    }
}

// Hands out the address of the field, not a copy, so the caller sees whichever step is set at the
// time it looks.
std::shared_ptr<Module::RunTimeAction>* MapCtrl::StepField(std::string_view field) {
    return field == "initMap" ? &initMap : nullptr;
}

}  // namespace Game
