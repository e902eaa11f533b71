#pragma once
// NavMeshBake: a scene's navmesh from its colliders. A scene takes part when one of its roots has
// a NavMeshSurface; the bake builds it headless in a world of its own (surfaces load nothing
// there, and component types nobody registered are left out of the build instead of logged),
// takes every enabled solid collider on an active object whose layer is walkable, leaves out the
// colliders of objects under a NavMeshObstacle and hands the obstacles' boxes (disabled ones
// too: a door may start open) to NavMeshBuilder.
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSettings.h"

namespace engine {

class World;

class NavMeshBake {
public:
    // A root of the stored scene has a NavMeshSurface.
    static bool HasSurface(const Json& scene);
    // Bakes what is built in the world.
    static bool BakeWorld(World& world, const NavigationSettings& settings, NavMeshData& out, std::string& error);
    // Builds the scene file at `address` in a world of its own (no other world may be alive) and
    // bakes it; false with `error` set when it does not load or has nothing walkable.
    static bool BakeScene(std::string_view address, const NavigationSettings& settings, NavMeshData& out, std::string& error);
    // The bytes of a ".navmesh" file: the same data gives the same bytes.
    static std::string FileBytes(const NavMeshData& data);
};

}  // namespace engine
