/*
 * Gathers colliders and obstacle boxes from a world and passes them to NavMeshBuilder. BakeWorld
 * does this for a world that is already built; BakeScene first reads a scene file, strips it with
 * StripUnknown, loads it into a temporary world and then calls BakeWorld. The load goes through
 * the shared state of Assets, so the registered copy and the latency are put back straight after
 * it.
 */
#include "engine/navigation/NavMeshBake.h"

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"

namespace engine {
namespace {

// The tree without the components of unregistered types.
void StripUnknown(Json& node) {
    // Rebuilds the component list with the entries whose type is registered, then does the same
    // for the children; entries without a string type are dropped too.
    if (!node.is_object()) return;
    if (node.contains("components") && node["components"].is_array()) {
        Json kept = Json::array();
        for (Json& c : node["components"])
            if (c.is_object() && c.contains("type") && c["type"].is_string() && ComponentRegistry::Find(c["type"].get<std::string>())) kept.push_back(std::move(c));
        node["components"] = std::move(kept);
    }
    if (node.contains("children") && node["children"].is_array())
        for (Json& child : node["children"]) StripUnknown(child);
}

}  // namespace

bool NavMeshBake::HasSurface(const Json& scene) {
    if (!scene.is_object() || !scene.contains("roots") || !scene["roots"].is_array()) return false;
    // Looks only at the components of the roots themselves, so a surface on a child does not
    // count.
    for (const Json& root : scene["roots"]) {
        if (!root.is_object() || !root.contains("components") || !root["components"].is_array()) continue;
        for (const Json& c : root["components"])
            if (c.is_object() && c.value("type", std::string()) == "NavMeshSurface") return true;
    }
    return false;
}

bool NavMeshBake::BakeWorld(World& world, const NavigationSettings& settings, NavMeshData& out, std::string& error) {
    std::vector<ColliderGeometry> shapes;
    for (ColliderGeometry& g : Colliders::Collect(world, settings.walkableLayers, false))
        if (!g.collider->GetComponentInParent<NavMeshObstacle>(true)) shapes.push_back(std::move(g));
    std::vector<Bounds> obstacles;
    // An obstacle's own colliders were skipped above, so its box does not become solid ground and
    // is only marked in the finished grid.
    for (const NavMeshObstacle* o : world.FindObjectsOfType<NavMeshObstacle>(true)) obstacles.push_back(o->worldBounds());
    return NavMeshBuilder::Build(settings, shapes, obstacles, out, error);
}

bool NavMeshBake::BakeScene(std::string_view address, const NavigationSettings& settings, NavMeshData& out, std::string& error) {
    auto bytes = Assets::ReadBytes(address, error);
    if (!bytes) return false;
    Json scene;
    if (!ParseJsonText(*bytes, scene, error)) return false;
    if (scene.contains("roots") && scene["roots"].is_array())
        for (Json& root : scene["roots"]) StripUnknown(root);

    // Built from a copy under an address of its own; the scene keeps its file name.
    const std::string_view file = address.substr(address.find_last_of('/') + 1);
    // For an address without a slash, npos + 1 wraps to 0 and the whole address is the file name.
    const std::string copy = "Assets/Bundles/NavMeshBake/" + std::string(file);
    World world;
    // Must come before the load, since surfaces come to life during it.
    world.navigation().SetSurfacesLoad(false);
    const int32_t latency = Assets::latency();
    // The handle is examined right after the call with no frame in between, so the load must not
    // be delayed.
    Assets::SetLatency(0);
    Assets::RegisterText(copy, scene.dump());
    auto handle = Assets::LoadSceneAsync(copy, LoadSceneMode::Single);
    Assets::Unregister(copy);
    // Restored before the result is tested, so that a failed load leaves the old latency in place
    // as well.
    Assets::SetLatency(latency);
    if (!handle.Succeeded()) {
        error = "the scene does not load";
        return false;
    }
    return BakeWorld(world, settings, out, error);
}

std::string NavMeshBake::FileBytes(const NavMeshData& data) { return data.ToJson().dump() + "\n"; }

}  // namespace engine
