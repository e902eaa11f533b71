#include "game/level/TaskNode.h"

#include "game/level/GraphFields.h"

namespace Game {

TaskNode::TaskNode() {
    AddInput(InPort);
    AddOutput(OutPort);
    successPredicate.tag = SuccessTag;
    failPredicate.tag = FailTag;
}

NodeBase* TaskNode::TryGetNextNode(PredicateType type, const std::vector<std::string>& args) {
    for (NodeBase* next : nextNode) {
        if (!next->IsSuccess(type, args)) continue;
        CompleteNode();
        return next;
    }
    return nullptr;
}

engine::Transform* TaskNode::GetPlayerFlashPoint(int32_t index) const {
    // The spawn points are the player spawner's; no stage has one in this build.
    (void)index;
    return nullptr;
}

std::string TaskNode::GetWriteDate() { return Module::EnumToString(station); }

bool TaskNode::ReadFields(const engine::Json& fields, std::string& error) {
    if (!GraphFields::ReadInt(fields, "id", id, error)) return false;
    if (const auto found = fields.find("nodeSetting"); found != fields.end() && !nodeSetting.Read(*found, error))
        return false;
    if (const auto found = fields.find("successPredicate");
        found != fields.end() && !successPredicate.Read(*found, error))
        return false;
    if (const auto found = fields.find("failPredicate"); found != fields.end() && !failPredicate.Read(*found, error))
        return false;
    return GraphFields::ReadMember(fields, "station", station, error) &&
           GraphFields::ReadText(fields, "mapID", mapID, error) &&
           GraphFields::ReadText(fields, "parentPrefab", parentPrefab, error);
}

}  // namespace Game
