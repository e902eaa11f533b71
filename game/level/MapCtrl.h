#pragma once
// MapCtrl: the minimap battle system. Its "InitMap" step loads the areas ("Map/MapConfig.asset"),
// files the level's prop spawners into them (collectables by area, doors by door id, the first
// spawner of a door id kept), restores the explored cells of a continued run and switches to the
// running node's area. Every frame the player reveals cells of the current area; a task node
// entered switches the area to the node's own. The explored cells are saved as one entry
// ("Map"/"MapCtrl"): for every area in load order its key, "_", its cells and "|"
// ("0_1100|1_0000|").
//
// The map screen reads currentID, doorDic, GetCurrentMap, GetPlayerPos and GetMapProgress.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/math/Vector2.h"
#include "framework/data/ILocalSave.h"
#include "game/level/BattleSystem.h"
#include "game/level/MapConfig.h"
#include "game/level/MapEntity.h"

namespace Game {

class PropsCreator;

class MapCtrl final : public BattleSystem, public Module::ILocalSave {
public:
    // Ends a chain step by its tag (the run controller's NextFinishAction).
    using Report = std::function<void(const std::string& tag)>;
    static constexpr const char* SaveGroup = "Map";
    static constexpr const char* SaveKey = "MapCtrl";
    static constexpr const char* StepTag = "InitMap";

    // report: how the step ends (empty: through the running run controller).
    explicit MapCtrl(Report report = nullptr);

    // Creates the "initMap" step.
    void StartBattle(EnterNodeType type) override;
    // Once the areas are built: the node's area becomes current.
    void OnNodeEnter(NodeBase* node, EnterNodeType type) override;
    // The player reveals cells of the current area.
    void OnUpdate() override;
    // Writes the explored cells.
    void Save() override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // An empty id logs "未指定节点MapID", an id that is no area "未找到节点配置MapID"; both keep
    // the current area.
    void ChangeMap(const std::string& mapID);
    // Restores the explored cells from the save entry; nothing without one.
    void ReadData();
    // The area under that key; null when none.
    MapEntity* GetMap(std::string_view key) const;
    // The current area; null when currentID names none.
    MapEntity* currentMap() const { return GetMap(currentID); }

    // --- for the map screen ---
    // The current area's mask, refreshed; null without a current area.
    std::shared_ptr<engine::Texture2D> GetCurrentMap();
    std::shared_ptr<engine::Texture2D> GetMaskTex() { return GetCurrentMap(); }
    // The player's place in the current area, each 0 to 1: x along the columns, y along the rows;
    // (0, 0) without a player or a current area.
    engine::Vector2 GetPlayerPos() const;
    // The share of the current area's props taken (0 to 1); 0 without a current area.
    float GetMapProgress();
    float GetProgress() { return GetMapProgress(); }

    // --- ILocalSave ---
    std::string localGroup() const override { return SaveGroup; }
    std::string localUid() const override { return SaveKey; }
    std::string GetWriteDate() override;

    std::string configPath = std::string(MapConfig::Path);
    std::shared_ptr<MapConfig> mapConfig;
    // The areas by key, in load order.
    std::vector<std::pair<std::string, std::unique_ptr<MapEntity>>> mapDic;
    // The door spawners by door id.
    std::map<std::string, engine::Ref<PropsCreator>, std::less<>> doorDic;
    // The current area's key.
    std::string currentID = "0";
    // The areas are built.
    bool dicInit = false;
    // The pending chain step (null while none is pending).
    std::shared_ptr<Module::RunTimeAction> initMap;

private:
    // Builds the areas from the loaded configuration and files the spawners.
    void Build(EnterNodeType type);
    // The running procedure's current node's area key; empty without one.
    static std::string CurrentNodeMapId();

    Report m_report;
    // Read by the configuration load, which may end after this system is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
