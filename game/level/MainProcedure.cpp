/*
 * Builds the battle systems of a run in a fixed order and strings their load steps into one queue.
 * The slot number ties it together: the constructor fills battleCtrl in slot order, and the chain
 * rows and the result step find systems by it, so moving an entry in Systems means renumbering
 * Chain and the 5 in SortResultAction. The systems own their steps and fill them before SortAction
 * reads them. GetSaveStation stands apart: it walks the task graph to tell how far a saved run has
 * come.
 */
#include "game/level/MainProcedure.h"

#include <array>
#include <set>
#include <string>

#include "game/level/BagPackCtrl.h"
#include "game/level/DropCtrl.h"
#include "game/level/MapCtrl.h"
#include "game/level/PropsCtrl.h"
#include "game/level/ProgressCtrl.h"
#include "game/level/SceneCtrl.h"
#include "game/level/TaskNode.h"
#include "game/level/TimelineCtrl.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/BulletCtrl.h"
#include "game/player/GiftCtrl.h"
#include "game/player/PlayerCtrl.h"
#include "game/progression/LimitRewardCtrl.h"

namespace Game {

const std::array<MainProcedure::SystemSlot, MainProcedure::SystemCount>& MainProcedure::Systems() {
    // Each system puts its maker here as it is built; an empty place stays a plain BattleSystem.
    static const std::array<SystemSlot, SystemCount> systems = {{
        {"SceneCtrl", [] { return std::make_unique<SceneCtrl>(); }},
        {"MonsterCtrl", [] { return std::make_unique<MonsterCtrl>(); }},
        {"BagPackCtrl", [] { return std::make_unique<BagPackCtrl>(); }},
        {"DropCtrl", [] { return std::make_unique<DropCtrl>(); }},
        {"BulletCtrl", [] { return std::make_unique<BulletCtrl>(); }},
        {"PlayerCtrl", [] { return std::make_unique<PlayerCtrl>(); }},
        {"GiftCtrl", [] { return std::make_unique<GiftCtrl>(); }},
        {"PropsCtrl", [] { return std::make_unique<PropsCtrl>(); }},
        {"ProgressCtrl", [] { return std::make_unique<ProgressCtrl>(); }},
        {"TimelineCtrl", [] { return std::make_unique<TimelineCtrl>(); }},
        {"MapCtrl", [] { return std::make_unique<MapCtrl>(); }},
        {"LimitRewardCtrl", [] { return std::make_unique<LimitRewardCtrl>(); }},
    }};
    return systems;
}

const std::array<MainProcedure::ChainRow, MainProcedure::ChainLength>& MainProcedure::Chain() {
    // Rows follow loading order, not slot order, and one system may appear several times: slot 5
    // supplies four steps. The field must match the name its system's StepField compares, while
    // the tag is spelled separately, as in "initMap" and "InitMap".
    static constexpr std::array<ChainRow, ChainLength> chain = {{
        {0, "loadScene", "loadScene"},
        {0, "unloadScene", "unloadScene"},
        {5, "loadPlayer", "LoadPlayer"},
        {10, "initMap", "InitMap"},
        {4, "initBullet", "initBullet"},
        {5, "bronPlayer", "BronPlayer"},
        {6, "initGift", "InitGift"},
        {1, "loadMonster", "loadMonster"},
        {7, "loadPros", "loadPros"},
        {8, "sortProgress", "sortProgress"},
        {11, "loadLimit", "loadLimit"},
        {0, "LoadComplete", "LoadComplete"},
        {5, "bronAnim", "BronAnim"},
        {5, "openGameUi", "openGameUi"},
    }};
    return chain;
}

// Every pass appends exactly one system, if need be an empty one, so that a system's position in
// battleCtrl equals its slot. The maker is asked first, then the slot's own function.
MainProcedure::MainProcedure(Mission* runMission, std::function<void()> onFight, const SystemMaker& maker)
    : BattleProcedure(runMission, std::move(onFight)) {
    for (size_t slot = 0; slot < SystemCount; ++slot) {
        const SystemSlot& entry = Systems()[slot];
        std::unique_ptr<BattleSystem> made = maker ? maker(slot, entry.name) : nullptr;
        if (!made) made = entry.make ? entry.make() : std::make_unique<BattleSystem>();
        AppendCtrl(std::unique_ptr<IBattleEvent>(std::move(made)));
    }
}

std::string_view MainProcedure::ProfileName(size_t index) const {
    // The names are built once and kept static because the function returns views into them. Index
    // 10 gives "battle: MapCtrl".
    static const std::array<std::string, SystemCount> names = [] {
        std::array<std::string, SystemCount> made;
        for (size_t i = 0; i < SystemCount; ++i) made[i] = "battle: " + std::string(Systems()[i].name);
        return made;
    }();
    return index < SystemCount ? std::string_view(names[index]) : std::string_view("battle: other");
}

BattleSystem* MainProcedure::system(size_t slot) const {
    return slot < battleCtrl.size() ? dynamic_cast<BattleSystem*>(battleCtrl[slot]) : nullptr;
}

// Must run after the systems have created their steps, as MapCtrl does in StartBattle. An unknown
// field gives a null pointer and an unused step an empty one; both are skipped, so the queue gets
// shorter and does not wait for them.
void MainProcedure::SortAction() {
    for (const ChainRow& row : Chain()) {
        BattleSystem* owner = system(row.slot);
        std::shared_ptr<Module::RunTimeAction>* field = owner ? owner->StepField(row.field) : nullptr;
        if (field && *field) AddAction(*field, std::string(row.tag));
    }
}

// The same end step is queued whether the run was won or lost.
void MainProcedure::SortResultAction(Mission*, bool) {
    BattleSystem* player = system(5);
    std::shared_ptr<Module::RunTimeAction>* field = player ? player->StepField("endAction") : nullptr;
    if (field && *field) AddAction(*field, "EndAction");
}

// Follows one path from the start node, taking the first running or completed task at each fork.
// With load 3, init 5 and unload 9, a path of 3 complete and 5 running gives Load, then Init, and
// stops; had 5 been complete and 9 reached, the answer would be Unload.
SaveStation MainProcedure::GetSaveStation(int32_t unloadId, int32_t loadId, int32_t initID) const {
    SaveStation result = SaveStation::None;
    const MissionGraph* level = graph();
    const TaskStart* start = level ? level->startNode() : nullptr;
    if (!start) return result;
    std::set<const NodeBase*> visited;
    const std::vector<NodeBase*>* list = &start->nextNode;
    while (list) {
        const TaskNode* node = nullptr;
        for (NodeBase* candidate : *list) {
            const auto* task = dynamic_cast<const TaskNode*>(candidate);
            if (task && (task->station == NodeStation::Running || task->station == NodeStation::Complete)) {
                node = task;
                break;
            }
        }
        // Ends the walk where no successor has been started, or where the graph loops back to a
        // task already seen.
        if (!node || !visited.insert(node).second) break;
        // Init counts only once Load has been reached, so passing initID earlier changes nothing.
        // When both ids are the same node, that node goes straight from None to Init.
        if (result == SaveStation::Load && node->id == initID) {
            result = SaveStation::Init;
        } else if (result == SaveStation::None && node->id == loadId) {
            result = node->id == initID ? SaveStation::Init : SaveStation::Load;
        }
        // Unload overrides any earlier result, even None, and nothing further along can undo it. A
        // running node is still checked against all three ids before the walk stops at it.
        if (node->id == unloadId) result = SaveStation::Unload;
        if (node->station == NodeStation::Running || result == SaveStation::Unload) break;
        list = &node->nextNode;
    }
    return result;
}

}  // namespace Game
