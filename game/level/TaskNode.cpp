/*
 * Carries a level from one stage to the next and reads a stage from JSON. An event is offered to
 * the successors, whose own conditions decide; a match completes this node and hands the successor
 * back, without setting that one running.
 */
#include "game/level/TaskNode.h"

#include "framework/core/GameDebug.h"
#include "game/level/GraphFields.h"
#include "game/level/NodeParent.h"
#include "game/player/PlayerCreator.h"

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
        // Reached only after a match, so an event that fits no successor leaves the node as it was
        // for the next event.
        CompleteNode();
        return next;
    }
    return nullptr;
}

engine::Transform* TaskNode::GetPlayerFlashPoint(int32_t index) const {
    // The teleport points are the stage's player spawner's.
    const NodeParent* root = nodeParent.Get();
    const PlayerCreator* creator = root ? root->playerCreator() : nullptr;
    // With 3 flash points, 0 to 2 pass, while -1 and 3 are logged and give null, as does a stage
    // without root or spawner.
    if (!creator || index < 0 || static_cast<size_t>(index) >= creator->flashPoints.size()) {
        Module::GameDebug::LogErrorFormat("TaskNode: node {0} has no flash point {1}", id, index);
        return nullptr;
    }
    return creator->flashPoints[static_cast<size_t>(index)].Get();
}

std::string TaskNode::GetWriteDate() { return Module::EnumToString(station); }

bool TaskNode::ReadFields(const engine::Json& fields, std::string& error) {
    if (!GraphFields::ReadInt(fields, "id", id, error)) return false;
    // An absent section keeps its present value; a faulty one ends the read, with the fields
    // before it already changed.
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
