// Node graphs: kinds made by name, declared ports, ordered connections, the JSON form and its
// failures, and fresh graphs from one asset.
#include "engine/graph/NodeGraph.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/graph/NodeRegistry.h"

namespace engine {
namespace {

// Ports are declared in the constructor, so they exist by the time a loaded connection is checked
// against them.
class Source : public GraphNode {
public:
    Source() { AddOutput("out"); }
};

class Sink : public GraphNode {
public:
    Sink() {
        AddInput("in");
        AddOutput("out");
    }
    // Returning false with a reason makes the whole graph load fail, as the BadFields row shows.
    bool ReadFields(const Json& fields, std::string& error) override {
        // The type is tested first because value() converts the stored entry and throws when a
        // string is found where a number is asked for. A missing weight is fine and becomes 0.
        if (fields.contains("weight") && !fields["weight"].is_number()) {
            error = "weight is not a number";
            return false;
        }
        weight = fields.value("weight", 0);
        return true;
    }
    int weight = 0;
};

class NodeGraphTest : public ::testing::Test {
protected:
    // Runs before every test, so the same two names are registered repeatedly within one process.
    void SetUp() override {
        NodeRegistry::Register<Source>("Source");
        NodeRegistry::Register<Sink>("Sink");
    }

    static std::vector<std::string> Names(const std::vector<GraphNode*>& nodes) {
        std::vector<std::string> out;
        for (const GraphNode* n : nodes) out.push_back(n->name());
        return out;
    }
};

// Connections refer to nodes by their index in the list. The one to C comes before the one to B on
// purpose: it tells connection order apart from node order.
const char* kDocument = R"({
  "nodes": [
    {"kind": "Source", "name": "A"},
    {"kind": "Sink", "name": "B", "fields": {"weight": 3}},
    {"kind": "Sink", "name": "C"}
  ],
  "connections": [
    {"from": 0, "output": "out", "to": 2, "input": "in"},
    {"from": 0, "output": "out", "to": 1, "input": "in"}
  ]
})";

TEST_F(NodeGraphTest, LoadsNodesByKindWithTheirFieldsAndConnectionsInOrder) {
    NodeGraph graph;
    std::string error;
    ASSERT_TRUE(graph.Load(Json::parse(kDocument), error)) << error;
    ASSERT_EQ(graph.nodes().size(), 3u);
    EXPECT_EQ(graph.nodes()[1]->kind(), "Sink");
    EXPECT_EQ(dynamic_cast<Sink*>(graph.nodes()[1].get())->weight, 3);
    EXPECT_EQ(Names(graph.nodes()[0]->GetConnected("out")), (std::vector<std::string>{"C", "B"}));
    // A declared port without connections and an undeclared name, below, both give an empty list
    // rather than an error.
    EXPECT_TRUE(graph.nodes()[1]->GetConnected("out").empty());
    EXPECT_TRUE(graph.nodes()[0]->GetConnected("missing").empty());
}

TEST_F(NodeGraphTest, TheJsonFormKeepsKindsNamesAndConnections) {
    NodeGraph graph;
    std::string error;
    ASSERT_TRUE(graph.Load(Json::parse(kDocument), error));
    const Json out = graph.ToJson();
    EXPECT_EQ(out["nodes"][2]["name"], "C");
    EXPECT_EQ(out["connections"][0]["to"], 2);
    EXPECT_EQ(out["connections"][1]["input"], "in");
}

struct BadCase {
    const char* name;
    const char* document;
    // A fragment that the error text must contain, so the full wording may change without breaking
    // the row.
    const char* why;
};

// Test names and failure messages show the row by name.
void PrintTo(const BadCase& row, std::ostream* os) { *os << row.name; }

// Inherits the fixture so that the node kinds are registered for the parameterized rows too;
// otherwise every kind would be unknown.
class NodeGraphBadTest : public NodeGraphTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(NodeGraphBadTest, FailsAndLeavesTheGraphEmpty) {
    NodeGraph graph;
    std::string error;
    EXPECT_FALSE(graph.Load(Json::parse(GetParam().document), error));
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
    // Holds even where the failure comes late: in the IndexOutOfRange row the node itself is valid
    // and the connection to index 4 fails, yet no node may remain.
    EXPECT_TRUE(graph.nodes().empty());
    EXPECT_TRUE(graph.connections().empty());
}

const BadCase kBad[] = {
    {"NoNodes", R"({})", "nodes"},
    {"UnknownKind", R"({"nodes": [{"kind": "Cloud"}]})", "unknown kind"},
    {"BadFields", R"({"nodes": [{"kind": "Sink", "fields": {"weight": "x"}}]})", "weight"},
    {"IndexOutOfRange", R"({"nodes": [{"kind": "Source"}], "connections": [{"from": 0, "output": "out", "to": 4, "input": "in"}]})",
     "names no node"},
    {"UndeclaredOutput", R"({"nodes": [{"kind": "Source"}, {"kind": "Sink"}], "connections": [{"from": 0, "output": "side", "to": 1, "input": "in"}]})",
     "port"},
    {"IntoAnOutput", R"({"nodes": [{"kind": "Sink"}, {"kind": "Source"}], "connections": [{"from": 0, "output": "out", "to": 1, "input": "in"}]})",
     "port"},
};

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Documents, NodeGraphBadTest, ::testing::ValuesIn(kBad),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(NodeGraphTest, EveryInstanceOfAnAssetIsAFreshGraph) {
    std::string error;
    auto asset = NodeGraphAsset::Read("Graphs/test.asset", kDocument, error);
    ASSERT_NE(asset, nullptr) << error;
    auto first = asset->Instantiate<NodeGraph>(error);
    auto second = asset->Instantiate<NodeGraph>(error);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Alters and then empties the first graph. The second still reads 3 and a third instance still
    // has 3 nodes, so instances share no nodes with each other or with the asset.
    dynamic_cast<Sink*>(first->nodes()[1].get())->weight = 9;
    first->Clear();
    EXPECT_EQ(dynamic_cast<Sink*>(second->nodes()[1].get())->weight, 3);
    EXPECT_EQ(asset->Instantiate<NodeGraph>(error)->nodes().size(), 3u);
}

TEST_F(NodeGraphTest, AnAssetThatIsNotAGraphDoesNotRead) {
    std::string error;
    // Valid JSON of the wrong shape, followed by text that does not parse: both give null instead
    // of an exception.
    EXPECT_EQ(NodeGraphAsset::Read("x", "[1, 2]", error), nullptr);
    EXPECT_EQ(NodeGraphAsset::Read("x", "{", error), nullptr);
}

}  // namespace
}  // namespace engine
