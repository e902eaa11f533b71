#pragma once
// One node of a node graph: a kind name, a name, named input and output ports declared by its
// kind, and the kind's own fields read from JSON. Nodes are owned by their NodeGraph.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class NodeGraph;

class GraphNode {
public:
    virtual ~GraphNode() = default;
    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;

    // The registered kind name it was made by.
    const std::string& kind() const { return kind_; }
    // The name given in the graph ("Entrance").
    const std::string& name() const { return name_; }
    // The graph that owns it; null until it is added to one.
    NodeGraph* graph() const { return graph_; }

    const std::vector<std::string>& inputs() const { return inputs_; }
    const std::vector<std::string>& outputs() const { return outputs_; }
    bool HasInput(std::string_view port) const;
    bool HasOutput(std::string_view port) const;
    // The nodes connected to the output port, in connection order; empty without such a port.
    std::vector<GraphNode*> GetConnected(std::string_view outputPort) const;

    // Reads the kind's fields from the node's "fields" object; false with error set when they do
    // not fit. The base has none.
    virtual bool ReadFields(const Json& fields, std::string& error);

protected:
    GraphNode() = default;
    // Declared by a kind in its constructor.
    void AddInput(std::string port) { inputs_.push_back(std::move(port)); }
    void AddOutput(std::string port) { outputs_.push_back(std::move(port)); }

private:
    friend class NodeGraph;
    std::string kind_;
    std::string name_;
    NodeGraph* graph_ = nullptr;
    std::vector<std::string> inputs_;
    std::vector<std::string> outputs_;
};

}  // namespace engine
