#pragma once
// NavMeshSurface: the baked navmesh of a scene. Put on a root of the scene; while it is enabled
// its data ("Navigation/<scene>.navmesh", written by tools/bake_navmesh, or the bundle path in
// `navMeshData`) is part of the world's navigation.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class NavMeshAsset;

class NavMeshSurface : public Behaviour {
public:
    // The bundle path of the data; empty: "Navigation/<the scene's name>.navmesh".
    std::string navMeshData;

    // The bundle path the surface loads.
    std::string dataPath() const;
    // The data is in the world's navigation.
    bool isLoaded() const { return handle_ != 0; }

    // The default bundle path of a scene's navmesh.
    static std::string PathForScene(const std::string& scene) { return "Navigation/" + scene + ".navmesh"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const NavMeshAsset> asset_;
    int32_t handle_ = 0;
};

}  // namespace engine
