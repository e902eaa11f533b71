#pragma once
// The root object of one stage of a level: created from the task node's parentPrefab under the
// level root when a run begins, it holds the stage's level objects (prop, monster and player
// spawners) for the whole run.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game {

class PlayerCreator;
class TaskNode;

class NodeParent : public engine::Behaviour {
public:
    // The name of the level editor's placement object.
    static constexpr const char* EditorPointName = "CreatPoint";
    // The name of the object CreatParent makes.
    static constexpr const char* EditorObjectName = "Editor";

    // Registers the stored component "NodeParent" (field "prefab").
    static void Register();

    TaskNode* node = nullptr;  // the stage's task node (set when the run creates the root)
    std::string prefab;        // the address the root was made from

    // The player spawner below this root (inactive ones included); null when the stage has none.
    PlayerCreator* playerCreator() const;

    // Level editor: the scene object "CreatPoint", looked up on first use and again once gone.
    static engine::SceneObject* lastEditorObj();
    // Level editor: the scene's NodeParent, or a new object "Editor" carrying one.
    static NodeParent* CreatParent();
};

}  // namespace Game
