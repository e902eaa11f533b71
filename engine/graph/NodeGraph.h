#pragma once
// A node graph: nodes in authoring order and the connections between their ports, in order.
//
// JSON form:
//   {"nodes": [{"kind": "TaskStart", "name": "Start", "fields": {...}}, ...],
//    "connections": [{"from": 0, "output": "outPort", "to": 1, "input": "inPort"}, ...]}
// Nodes are made by their registered kind name (NodeRegistry) and read their own "fields";
// connections name nodes by their index in "nodes". An unknown kind, a port the node's kind does
// not declare, an index out of range or fields that do not fit fail the whole load.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/graph/GraphNode.h"

namespace engine {

class NodeGraph {
public:
    // One connection from an output port to an input port.
    struct Connection {
        GraphNode* from = nullptr;
        std::string output;
        GraphNode* to = nullptr;
        std::string input;
    };

    NodeGraph() = default;
    virtual ~NodeGraph() = default;
    NodeGraph(const NodeGraph&) = delete;
    NodeGraph& operator=(const NodeGraph&) = delete;

    // Replaces the nodes and connections with the document's and checks the graph type's rules
    // (OnLoaded); on failure the graph is empty and error tells why.
    bool Load(const Json& document, std::string& error);
    // The document of the nodes' kinds, names and connections (fields are left to the kinds).
    Json ToJson() const;

    const std::vector<std::unique_ptr<GraphNode>>& nodes() const { return nodes_; }
    const std::vector<Connection>& connections() const { return connections_; }
    // The nodes connected to the node's output port, in connection order.
    std::vector<GraphNode*> GetConnected(const GraphNode* node, std::string_view output) const;
    // Adds a node made in code; the graph owns it.
    GraphNode* Add(std::unique_ptr<GraphNode> node, std::string kind, std::string name);
    // Connects an output of one node to an input of another; false when either port is missing.
    bool Connect(GraphNode* from, std::string_view output, GraphNode* to, std::string_view input);
    // Drops every node and connection (a graph type drops what it derived from them too).
    virtual void Clear();

protected:
    // Called after the nodes and connections loaded; a graph type checks its own rules here and
    // fails the load by returning false with error set.
    virtual bool OnLoaded(std::string& error);

private:
    ptrdiff_t IndexOf(const GraphNode* node) const;

    std::vector<std::unique_ptr<GraphNode>> nodes_;
    std::vector<Connection> connections_;
};

// A node graph stored as an asset: the document, from which every Instantiate makes a fresh
// graph, so no state of one user reaches the next.
class NodeGraphAsset final : public Asset {
public:
    NodeGraphAsset(std::string address, Json document) : Asset(std::move(address)), document_(std::move(document)) {}
    const Json& document() const { return document_; }

    // A new graph of type G loaded from the document; null with error set when it does not load.
    template <class G>
    std::unique_ptr<G> Instantiate(std::string& error) const {
        auto graph = std::make_unique<G>();
        if (!graph->Load(document_, error)) return nullptr;
        return graph;
    }

    static std::shared_ptr<NodeGraphAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    Json document_;
};

}  // namespace engine
