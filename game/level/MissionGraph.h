#pragma once
// The node graph of one level: a start node, task nodes (the stages) and an end node. A run
// owns a graph read freshly from the level's asset, links its nodes, sets their states (fresh
// or from the save) and asks it which node an event leads to.
//
// A graph loads only when its task-node ids are distinct and not below 0 and some start node
// leads to a task node; walks over it never visit a node twice, so a cycle of completed nodes
// ends the walk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/graph/NodeGraph.h"
#include "game/level/EnterNodeType.h"
#include "game/level/NodeBase.h"
#include "game/level/TaskEnd.h"
#include "game/level/TaskNode.h"

namespace Game {

class MissionGraph : public engine::NodeGraph {
public:
    MissionGraph();

    // Registers the level graph's node kinds (TaskStart, TaskNode, TaskEnd) by their names.
    static void RegisterKinds();
    // A fresh graph from the asset at address; null (logged) when it is missing or does not load.
    static std::unique_ptr<MissionGraph> Read(std::string_view address);

    // The nodes, in authoring order, as level-graph nodes.
    const std::vector<NodeBase*>& levelNodes() const { return m_nodes; }
    // The first start node; null without one.
    TaskStart* startNode() const;
    // The task node with the id; null without one.
    TaskNode* FindTask(int32_t id) const;

    // Links every node's nextNode from its "outPort", then: FromSave restores every task node's
    // state from its save entry (an unknown name gives Locked); Restart sets the first task node
    // after the first start node that leads to one Running.
    void InitNodeStation(EnterNodeType type);
    // Makes every task node's stage root from its parentPrefab under the level root
    // (BattleController::root()), in node order, and tells every IMissionEditor below each root,
    // inactive ones included, that the run begins. A prefab that does not load is logged.
    void LoadEditor(EnterNodeType type);
    // The same under `parent`.
    void LoadEditor(EnterNodeType type, engine::Transform* parent);
#ifndef NDEBUG
    // Developer aid: logs the object names of the objectives below the stage roots numbered
    // `index`.
    void CheckProgress(int32_t index) const;
    // Developer aid: writes every numbered objective below the stage roots, by number, as
    // "index ==> key  name" to "工具/progress.txt" in the persistent data folder and logs the path;
    // false when the file could not be written.
    bool CheckProgress() const;
#endif
    // The node a run starts or resumes at: for each start node in order, the running node
    // reached from its next nodes; null when none.
    TaskNode* GetFirstNode() const;
    // Walks the list: skips what is not a task node and Locked ones, returns a Running one,
    // continues into a Complete one's next nodes (leaving the rest of the list). Null when a list
    // runs out.
    TaskNode* GetRunningNode(const std::vector<NodeBase*>& list) const;

    void Clear() override;

protected:
    bool OnLoaded(std::string& error) override;

private:
    std::vector<NodeBase*> m_nodes;
};

}  // namespace Game
