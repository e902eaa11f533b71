/*
 * Looks up the prop display point by path in the current world and keeps it in one reference
 * shared by all callers.
 */
#include "framework/ui/AEUICommpont.h"

#include "engine/core/World.h"

namespace Module {

engine::Transform* AEUICommpont::creatPoint3d() {
    static engine::Ref<engine::Transform> held;
    if (engine::Transform* t = held.Get()) return t;
    engine::World* world = engine::World::Current();
    engine::SceneObject* found = world ? world->Find(kCreatPoint3dPath) : nullptr;
    held = found ? found->transform() : nullptr;
    return held.Get();
}

}  // namespace Module
