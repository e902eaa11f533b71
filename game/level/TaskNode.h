#pragma once
// One stage of a level: its scenes, music and fog, its minimap area, the root of its level
// objects, the events that lead into it and those that lose the level while it runs. Its state
// is a save entry: group "Task", key "node_" + id, the state's name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/data/ILocalSave.h"
#include "game/level/NodeBase.h"
#include "game/level/NodeParent.h"
#include "game/level/NodeSetting.h"
#include "game/level/NodeStation.h"
#include "game/level/TaskPredicate.h"

namespace Game {

class TaskNode final : public NodeBase, public Module::ILocalSave {
public:
    static constexpr const char* SuccessTag = "成功条件";
    static constexpr const char* FailTag = "失败条件";

    TaskNode();

    int32_t id = -1;                   // node id: distinct within a graph, save keys rely on it
    NodeSetting nodeSetting;           // scenes, music and fog of the stage
    TaskPredicate successPredicate;    // events that lead into this node from its predecessor
    TaskPredicate failPredicate;       // events that lose the level while this node runs
    NodeStation station = NodeStation::Locked;
    std::string mapID;                 // minimap area shown while the node runs
    std::string parentPrefab;          // address of the stage's root object, empty for none
    engine::Ref<NodeParent> nodeParent;  // the root made from parentPrefab for the run

    bool IsFail(PredicateType type, const std::vector<std::string>& args) const override {
        return MatchPredicate(failPredicate, type, args);
    }
    bool IsSuccess(PredicateType type, const std::vector<std::string>& args) const override {
        return MatchPredicate(successPredicate, type, args);
    }

    // The first next node, in list order, that the event leads into; this node is then
    // Complete. Null (state unchanged) when none matches.
    NodeBase* TryGetNextNode(PredicateType type, const std::vector<std::string>& args);
    void RunningNode() { station = NodeStation::Running; }
    void CompleteNode() { station = NodeStation::Complete; }
    // The index-th spawn point of the stage's player spawner; null without a spawner.
    engine::Transform* GetPlayerFlashPoint(int32_t index) const;

    std::string localGroup() const override { return "Task"; }
    std::string localUid() const override { return "node_" + std::to_string(id); }
    std::string GetWriteDate() override;

    // Reads {"id", "nodeSetting", "successPredicate", "failPredicate", "station", "mapID",
    // "parentPrefab"}.
    bool ReadFields(const engine::Json& fields, std::string& error) override;
};

}  // namespace Game
