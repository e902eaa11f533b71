/*
 * Answers port questions by exact name from the node's own lists and leaves connection lookups to
 * the owning graph.
 */
#include "engine/graph/GraphNode.h"

#include <algorithm>

#include "engine/graph/NodeGraph.h"

namespace engine {

bool GraphNode::HasInput(std::string_view port) const {
    return std::find(inputs_.begin(), inputs_.end(), port) != inputs_.end();
}

bool GraphNode::HasOutput(std::string_view port) const {
    return std::find(outputs_.begin(), outputs_.end(), port) != outputs_.end();
}

std::vector<GraphNode*> GraphNode::GetConnected(std::string_view outputPort) const {
    // A node not yet added to a graph has no connections, so the result is empty.
    return graph_ ? graph_->GetConnected(this, outputPort) : std::vector<GraphNode*>{};
}

bool GraphNode::ReadFields(const Json&, std::string&) { return true; }

}  // namespace engine
