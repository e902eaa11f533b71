/*
 * Loads a mission's level graph, checks it and prepares it for a run. Read instantiates the asset,
 * and OnLoaded collects the nodes as NodeBase pointers and rejects graphs that could not be
 * played. InitNodeStation must come next: it fills the nextNode lists that GetFirstNode and
 * GetRunningNode walk, and it sets the task states for the entry type. LoadEditor then creates the
 * scene root of each task that names a prefab. Debug builds can also list the numbered objectives
 * below those roots.
 */
#include "game/level/MissionGraph.h"

#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/NodeRegistry.h"
#include "framework/core/GameDebug.h"
#include "framework/data/LocalSave.h"
#include "game/level/BattleController.h"
#include "game/level/IMissionEditor.h"
#include "game/level/IProgressOption.h"

namespace Game {

MissionGraph::MissionGraph() { RegisterKinds(); }

// The static initialiser runs its body once per process, so both the constructor and Read can call
// this freely.
void MissionGraph::RegisterKinds() {
    static const bool registered = [] {
        engine::NodeRegistry::Register<TaskStart>("TaskStart");
        engine::NodeRegistry::Register<TaskNode>("TaskNode");
        engine::NodeRegistry::Register<TaskEnd>("TaskEnd");
        return true;
    }();
    (void)registered;
}

std::unique_ptr<MissionGraph> MissionGraph::Read(std::string_view address) {
    // Read has no graph object yet, so the kinds are registered here before the asset is turned
    // into nodes.
    RegisterKinds();
    const auto asset = engine::Assets::Load<engine::NodeGraphAsset>(address);
    if (!asset) {
        Module::GameDebug::LogErrorFormat("MissionGraph: no level graph at {0}", address);
        return nullptr;
    }
    std::string error;
    auto graph = asset->Instantiate<MissionGraph>(error);
    if (!graph) Module::GameDebug::LogErrorFormat("MissionGraph {0}: {1}", address, error);
    return graph;
}

void MissionGraph::Clear() {
    // These are raw pointers to the base graph's nodes, so they are dropped before the base class
    // clears them.
    m_nodes.clear();
    NodeGraph::Clear();
}

// Fails with a text in error at the first broken rule: every node is a NodeBase, each task has a
// unique id of 0 or more, and some start node connects directly to a task.
bool MissionGraph::OnLoaded(std::string& error) {
    m_nodes.clear();
    std::set<int32_t> ids;
    for (const auto& node : nodes()) {
        auto* level = dynamic_cast<NodeBase*>(node.get());
        if (!level) {
            error = "node \"" + node->name() + "\" is no level-graph node";
            return false;
        }
        m_nodes.push_back(level);
        const auto* task = dynamic_cast<const TaskNode*>(level);
        if (!task) continue;
        if (task->id < 0) {
            error = "task node \"" + task->name() + "\" has no id";
            return false;
        }
        // insert reports false in second when the id is already in the set. Unique ids matter
        // because FindTask returns the first match.
        if (!ids.insert(task->id).second) {
            error = "task node id " + std::to_string(task->id) + " is repeated";
            return false;
        }
    }
    // One start leading to a task is enough; other starts may lead nowhere.
    for (const NodeBase* node : m_nodes) {
        if (!dynamic_cast<const TaskStart*>(node)) continue;
        for (const engine::GraphNode* next : node->GetConnected(NodeBase::OutPort))
            if (dynamic_cast<const TaskNode*>(next)) return true;
    }
    error = "no start node leads to a task node";
    return false;
}

// Returns the first start in node order, which need not be the one that leads to a task;
// GetFirstNode therefore tries them all.
TaskStart* MissionGraph::startNode() const {
    for (NodeBase* node : m_nodes)
        if (auto* start = dynamic_cast<TaskStart*>(node)) return start;
    return nullptr;
}

TaskNode* MissionGraph::FindTask(int32_t id) const {
    for (NodeBase* node : m_nodes)
        if (auto* task = dynamic_cast<TaskNode*>(node); task && task->id == id) return task;
    return nullptr;
}

void MissionGraph::InitNodeStation(EnterNodeType type) {
    for (NodeBase* node : m_nodes) {
        if (!node->HasOutput(NodeBase::OutPort)) continue;
        // Cleared first so that a second call does not append the same links again.
        node->nextNode.clear();
        for (engine::GraphNode* next : node->GetConnected(NodeBase::OutPort))
            node->nextNode.push_back(static_cast<NodeBase*>(next));
    }
    // Entry types other than FromSave and Restart only get their links; the task states stay as
    // loaded.
    if (type == EnterNodeType::FromSave) {
        for (NodeBase* node : m_nodes) {
            auto* task = dynamic_cast<TaskNode*>(node);
            if (!task) continue;
            const auto saved = Module::LocalSave::Read(*task);
            // A task without a saved entry keeps its state from the asset, whereas a saved name
            // that matches no NodeStation makes it Locked.
            if (!saved || saved->empty()) continue;
            task->station = Module::EnumFromName<NodeStation>(*saved).value_or(NodeStation::Locked);
        }
    } else if (type == EnterNodeType::Restart) {
        for (NodeBase* node : m_nodes) {
            if (!dynamic_cast<TaskStart*>(node)) continue;
            for (NodeBase* next : node->nextNode) {
                if (auto* task = dynamic_cast<TaskNode*>(next)) {
                    task->RunningNode();
                    // Only the first task found behind a start is set running; the return stops
                    // further branches or starts from running too.
                    return;
                }
            }
        }
    }
}

void MissionGraph::LoadEditor(EnterNodeType type) {
    // Without a battle controller the roots are created with no parent.
    LoadEditor(type, BattleController::HasInstance() ? BattleController::Instance().root() : nullptr);
}

void MissionGraph::LoadEditor(EnterNodeType type, engine::Transform* parent) {
    for (NodeBase* node : m_nodes) {
        auto* task = dynamic_cast<TaskNode*>(node);
        // A task without a prefab is valid and simply gets no root.
        if (!task || task->parentPrefab.empty()) continue;
        engine::SceneObject* made = engine::Assets::Instantiate(task->parentPrefab, parent);
        if (!made) {
            Module::GameDebug::LogErrorFormat("MissionGraph: the root of node {0} ({1}) did not load", task->id,
                                              task->parentPrefab);
            // A root that fails to load is logged and skipped, so the remaining tasks still get
            // theirs.
            continue;
        }
        NodeParent* root = made->GetComponent<NodeParent>();
        // The prefab may already carry a NodeParent; one is added only when it does not, so the
        // root is not given a second.
        if (!root) root = made->AddComponent<NodeParent>();
        root->node = task;
        root->prefab = task->parentPrefab;
        task->nodeParent = root;
        // Called after the root and the task point at each other, so an editor can reach its task
        // from here.
        for (IMissionEditor* editor : made->GetComponentsInChildren<IMissionEditor>(true)) editor->OnEnterBattle(type);
    }
}

#ifndef NDEBUG
namespace {

// The numbered objectives below every stage root, in node order, then object order.
std::vector<IProgressOption*> Objectives(const std::vector<NodeBase*>& nodes) {
    std::vector<IProgressOption*> found;
    for (NodeBase* node : nodes) {
        const auto* task = dynamic_cast<const TaskNode*>(node);
        const NodeParent* root = task ? task->nodeParent.Get() : nullptr;
        if (!root) continue;
        // An index of -1 marks an objective without a number, which is left out.
        for (IProgressOption* option : root->gameObject()->GetComponentsInChildren<IProgressOption>(true))
            if (option->progressOption().index != -1) found.push_back(option);
    }
    return found;
}

std::string ObjectName(const IProgressOption& option) {
    const engine::SceneObject* object = option.gameObject();
    return object ? object->name() : std::string();
}

}  // namespace

void MissionGraph::CheckProgress(int32_t index) const {
    for (const IProgressOption* option : Objectives(m_nodes))
        if (option->progressOption().index == index)
            engine::Log::Info(Module::StringFormat::Format("MissionGraph: objective {0}: {1}", index, ObjectName(*option)));
}

// Sorts by index and writes one line per objective to the file, returning false when the write
// fails.
bool MissionGraph::CheckProgress() const {
    std::vector<IProgressOption*> objectives = Objectives(m_nodes);
    // The stable sort keeps objectives with the same index in node order, so duplicates appear
    // next to each other in the list.
    std::stable_sort(objectives.begin(), objectives.end(), [](const IProgressOption* a, const IProgressOption* b) {
        return a->progressOption().index < b->progressOption().index;
    });
    std::string text;
    for (const IProgressOption* option : objectives)
        text += std::to_string(option->progressOption().index) + " ==> " + option->progressKey() + "  " + ObjectName(*option) + "\n";
    const std::filesystem::path file = engine::Paths::PersistentData() / "工具" / "progress.txt";
    std::string error;
    if (!engine::AtomicFile::Write(file, text, &error)) {
        Module::GameDebug::LogErrorFormat("MissionGraph: the objectives were not written: {0}", error);
        return false;
    }
    engine::Log::Info(Module::StringFormat::Format("MissionGraph: {0} objectives written to {1}", objectives.size(), file.string()));
    return true;
}
#endif

// Depends on nextNode, so before InitNodeStation the lists it walks are not filled. Starts are
// tried in node order until one leads to a running task.
TaskNode* MissionGraph::GetFirstNode() const {
    for (NodeBase* node : m_nodes) {
        if (!dynamic_cast<TaskStart*>(node)) continue;
        if (TaskNode* running = GetRunningNode(node->nextNode)) return running;
    }
    return nullptr;
}

// Follows completed tasks until a running one is met. If the list holds A (Complete) and A leads
// to B (Locked) and C (Running), the first pass moves on to A's list, and the second skips B and
// returns C.
TaskNode* MissionGraph::GetRunningNode(const std::vector<NodeBase*>& list) const {
    std::set<const NodeBase*> visited;
    // Points at the lists instead of copying them, so they must not change during the walk.
    const std::vector<NodeBase*>* current = &list;
    while (current) {
        const std::vector<NodeBase*>* next = nullptr;
        for (NodeBase* node : *current) {
            auto* task = dynamic_cast<TaskNode*>(node);
            // Nodes that are not tasks are skipped along with locked ones, so the walk does not
            // pass through them.
            if (!task || task->station == NodeStation::Locked) continue;
            if (task->station == NodeStation::Running) return task;
            // Complete: on into its own next nodes (the rest of this list is left), once.
            if (!visited.insert(task).second) return nullptr;
            next = &task->nextNode;
            break;
        }
        // When the list held no completed task, next is still null and the walk ends without a
        // result.
        current = next;
    }
    return nullptr;
}

}  // namespace Game
