/*
 * Builds a graph from JSON in two passes, nodes first and then the connections that refer to them
 * by index, and answers lookups on the result. Loading goes through the same Add and Connect that
 * code can call, so ownership and port checks are the same either way. The graph owns its nodes;
 * connections hold plain pointers to them, valid until Clear. The asset part only parses and
 * checks the outline, leaving the full check to Load.
 */
#include "engine/graph/NodeGraph.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {
namespace {

// A missing key and a value that is not a string both read as an empty string, so the caller's own
// check decides whether that is an error.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

bool NodeGraph::Load(const Json& document, std::string& error) {
    Clear();
    // Every failure after this point leaves through here, so a half-built graph is never left
    // behind. On success error is not touched; callers must go by the return value.
    const auto fail = [this, &error](std::string why) {
        Clear();
        error = std::move(why);
        return false;
    };
    if (!document.is_object()) return fail("a graph is a JSON object");
    const auto nodes = document.find("nodes");
    if (nodes == document.end() || !nodes->is_array()) return fail("a graph needs a \"nodes\" list");
    for (size_t i = 0; i < nodes->size(); ++i) {
        const Json& entry = (*nodes)[i];
        if (!entry.is_object()) return fail("node " + std::to_string(i) + " is not an object");
        const std::string kind = Text(entry, "kind");
        std::unique_ptr<GraphNode> node = NodeRegistry::Create(kind);
        if (!node) return fail("node " + std::to_string(i) + ": unknown kind \"" + kind + "\"");
        const auto fields = entry.find("fields");
        std::string why;
        // Fields are read before the node is added, so graph() is still null inside ReadFields. A
        // node without "fields" gets an empty object.
        if (!node->ReadFields(fields != entry.end() ? *fields : Json::object(), why))
            return fail("node " + std::to_string(i) + " (" + kind + "): " + why);
        Add(std::move(node), kind, Text(entry, "name"));
    }
    const auto connections = document.find("connections");
    if (connections != document.end() && !connections->is_array()) return fail("\"connections\" is not a list");
    const size_t connectionCount = connections != document.end() ? connections->size() : 0;
    for (size_t i = 0; i < connectionCount; ++i) {
        const Json& entry = (*connections)[i];
        // Gives null for a missing, non-integer or out-of-range index. With two nodes, 0 and 1
        // resolve, while -1, 2 and 1.0 do not.
        const auto index = [&entry, this](const char* key) -> GraphNode* {
            const auto found = entry.find(key);
            if (found == entry.end() || !found->is_number_integer()) return nullptr;
            const auto at = found->get<int64_t>();
            return at >= 0 && static_cast<size_t>(at) < nodes_.size() ? nodes_[static_cast<size_t>(at)].get() : nullptr;
        };
        GraphNode* from = entry.is_object() ? index("from") : nullptr;
        GraphNode* to = entry.is_object() ? index("to") : nullptr;
        if (!from || !to) return fail("connection " + std::to_string(i) + " names no node");
        if (!Connect(from, Text(entry, "output"), to, Text(entry, "input")))
            return fail("connection " + std::to_string(i) + " names a port its node does not have");
    }
    std::string why;
    // Runs last, so a graph type's own rules see all nodes and connections; a refusal empties the
    // graph again.
    if (!OnLoaded(why)) return fail(std::move(why));
    return true;
}

bool NodeGraph::OnLoaded(std::string&) { return true; }

Json NodeGraph::ToJson() const {
    Json document = Json::object();
    Json nodes = Json::array();
    for (const auto& node : nodes_) nodes.push_back(Json{{"kind", node->kind()}, {"name", node->name()}});
    Json connections = Json::array();
    // Pointers turn back into positions in nodes_, which match the order of the "nodes" list
    // written above.
    for (const Connection& c : connections_)
        connections.push_back(Json{{"from", IndexOf(c.from)}, {"output", c.output}, {"to", IndexOf(c.to)}, {"input", c.input}});
    document["nodes"] = std::move(nodes);
    document["connections"] = std::move(connections);
    return document;
}

// Scans all connections, so the cost grows with the graph. A target connected twice to the same
// output appears twice.
std::vector<GraphNode*> NodeGraph::GetConnected(const GraphNode* node, std::string_view output) const {
    std::vector<GraphNode*> out;
    for (const Connection& c : connections_)
        if (c.from == node && c.output == output) out.push_back(c.to);
    return out;
}

// The node must not be null. The returned pointer stays valid as more nodes are added, since the
// vector moves only the owning pointers.
GraphNode* NodeGraph::Add(std::unique_ptr<GraphNode> node, std::string kind, std::string name) {
    node->kind_ = std::move(kind);
    node->name_ = std::move(name);
    node->graph_ = this;
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

bool NodeGraph::Connect(GraphNode* from, std::string_view output, GraphNode* to, std::string_view input) {
    // Both ends must belong to this graph; a pointer into another graph could outlive its node.
    if (!from || !to || from->graph_ != this || to->graph_ != this) return false;
    if (!from->HasOutput(output) || !to->HasInput(input)) return false;
    connections_.push_back({from, std::string(output), to, std::string(input)});
    return true;
}

void NodeGraph::Clear() {
    // Connections point into nodes_, so neither list may be cleared alone.
    connections_.clear();
    nodes_.clear();
}

ptrdiff_t NodeGraph::IndexOf(const GraphNode* node) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].get() == node) return static_cast<ptrdiff_t>(i);
    return -1;
}

std::shared_ptr<NodeGraphAsset> NodeGraphAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    Json document;
    if (!ParseJsonText(bytes, document, error)) return nullptr;
    // Only the presence of "nodes" is checked here; a wrong type or bad entry shows up when a
    // graph is instantiated.
    if (!document.is_object() || !document.contains("nodes")) {
        error = "not a node graph";
        return nullptr;
    }
    return std::make_shared<NodeGraphAsset>(std::move(address), std::move(document));
}

}  // namespace engine
