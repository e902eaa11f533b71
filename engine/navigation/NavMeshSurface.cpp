/*
 * Adds the scene's baked navmesh to the world's navigation while the surface is enabled, and
 * removes it by its handle.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/AssetField.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAsset.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

std::string NavMeshSurface::dataPath() const {
    if (!navMeshData.empty()) return navMeshData;
    const Scene* scene = gameObject()->scene();
    return PathForScene(scene ? scene->name() : std::string());
}

void NavMeshSurface::OnEnable() {
    NavMeshWorld& nav = world().navigation();
    if (!nav.surfacesLoad()) return;
    // Kept after disabling, so a changed navMeshData has no effect once an asset has loaded.
    if (!asset_) asset_ = Assets::Load<NavMeshAsset>(AssetAddress(dataPath()));
    if (asset_) handle_ = nav.AddData(asset_->data());
}

void NavMeshSurface::OnDisable() {
    // Zero means nothing was added.
    if (handle_ != 0) world().navigation().RemoveData(handle_);
    handle_ = 0;
}

}  // namespace engine
