#pragma once
// A node of the level graph: the nodes that follow it (linked from its "outPort" when a run
// starts) and whether an event loses the level or leads into it.
#include <string>
#include <vector>

#include "engine/graph/GraphNode.h"
#include "game/level/PredicateType.h"

namespace Game {

class NodeBase : public engine::GraphNode {
public:
    static constexpr const char* InPort = "inPort";
    static constexpr const char* OutPort = "outPort";

    // The nodes that follow this one, in connection order (set by MissionGraph::InitNodeStation).
    std::vector<NodeBase*> nextNode;

    // True when the event loses the level while this node runs.
    virtual bool IsFail(PredicateType type, const std::vector<std::string>& args) const;
    // True when the event leads into this node from one before it.
    virtual bool IsSuccess(PredicateType type, const std::vector<std::string>& args) const;
};

// The graph's entry: an output only, never matched by an event.
class TaskStart final : public NodeBase {
public:
    TaskStart() { AddOutput(OutPort); }
};

}  // namespace Game
