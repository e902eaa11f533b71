/*
 * Connects a stage root with its player spawner and the stored-component registry, and gives the
 * level editor lookups that tolerate a missing world.
 */
#include "game/level/NodeParent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/player/PlayerCreator.h"

namespace Game {

PlayerCreator* NodeParent::playerCreator() const { return GetComponentInChildren<PlayerCreator>(true); }

void NodeParent::Register() { engine::ComponentRegistry::Register<NodeParent>("NodeParent").Field("prefab", &NodeParent::prefab); }

engine::SceneObject* NodeParent::lastEditorObj() {
    // The cached reference is tested on each call, so a destroyed object leads to a new search; a
    // failed search stores an empty reference and is repeated next time.
    static engine::Ref<engine::SceneObject> cached;
    if (engine::SceneObject* found = cached.Get()) return found;
    engine::World* world = engine::World::Current();
    engine::SceneObject* found = world ? world->Find(EditorPointName) : nullptr;
    cached = engine::Ref<engine::SceneObject>(found);
    return found;
}

NodeParent* NodeParent::CreatParent() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (NodeParent* existing = world->FindObjectOfType<NodeParent>(true)) return existing;
    return world->CreateObject(EditorObjectName)->AddComponent<NodeParent>();
}

}  // namespace Game
