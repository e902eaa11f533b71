#pragma once
// NavMeshWorld: the navigation of one World (it owns one, as its TweenManager): one Detour
// navmesh holding every added NavMeshData as a tile layer of its own, the query, the enabled
// agents and obstacles. Tiles share no links, so no path crosses from one data to another.
//
// The World runs Update in its agent phase, right after the tweens: obstacles that moved or were
// resized shut the polygons under their new box; then every enabled agent, in the
// order it was enabled, plans a deferred request, plans again when an obstacle changed a
// polygon of its corridor (or a data came or went), then moves at speed x Time::deltaTime.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

class NavMeshWorld {
public:
    // Datas loaded at once, and polygons in one planned path.
    static constexpr int32_t kMaxDatas = 32;
    static constexpr int32_t kMaxPathPolygons = 256;

    // An empty mesh (every query fails until a data is added).
    NavMeshWorld();
    // Frees the mesh and its datas.
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // The current world's navigation, or null without a world.
    static NavMeshWorld* Current();

    // Adds the data; a handle above 0, or 0 (logged) when it is malformed or no slot is free.
    int32_t AddData(const NavMeshData& data);
    // Takes the data out; agents on it lose their place. False for an unknown handle.
    bool RemoveData(int32_t handle);
    int32_t dataCount() const;

    // Plans from source to target over the areas of the mask (NavMeshAreas); false, and an
    // invalid path, when the source is off the mesh.
    bool CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path);

    // Engine setting: SetDestination only records the request, and the agent phase of the next
    // frame plans it (pathPending meanwhile). Off by default: planning happens inside the call.
    void SetDeferredPlanning(bool deferred) { deferredPlanning_ = deferred; }
    bool deferredPlanning() const { return deferredPlanning_; }
    // Whether NavMeshSurface components add their data (the bake builds scenes without).
    void SetSurfacesLoad(bool load) { surfacesLoad_ = load; }
    bool surfacesLoad() const { return surfacesLoad_; }

    // The agent phase.
    void Update();

    // Counts every change of the mesh's polygons (data added or removed, obstacle flags).
    uint64_t version() const { return version_; }

    // For agents and obstacles.
    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }
    // How far from a point the nearest polygon is looked for (Detour's half extents).
    const float* searchExtents() const { return extents_; }
    // The polygon nearest the point (Detour space) within the search extents, 0 when none;
    // `nearest` gets the closest point on it.
    uint32_t FindNearest(const float* point, float* nearest) const;
    // The polygon exists and the agents' filter lets it through.
    bool PolygonPasses(uint32_t ref) const;
    // Agents join while enabled, in the order of the agent phase.
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    // An enabled obstacle shuts the obstacle-area polygons under its box; a disabled one opens them.
    void SetObstacle(NavMeshObstacle* obstacle, const Bounds& box, bool enabled);

    // A plan in Detour space: the polygons from start to end and the end point reached.
    struct Plan {
        NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
        uint32_t polygons[kMaxPathPolygons];
        int32_t count = 0;
        float start[3] = {0, 0, 0};
        float end[3] = {0, 0, 0};
    };
    // Plans from the source to the target (Detour space) with the filter; invalid when the
    // source is off the mesh; partial to the reachable point nearest the target otherwise.
    void PlanPath(const float* source, const float* target, const dtQueryFilter& filter, Plan& plan) const;
    // A plan buffer for the agents (one plan at a time).
    Plan& scratch() { return *scratch_; }

private:
    struct Obstacle {
        NavMeshObstacle* owner;
        Bounds box;
        std::vector<uint32_t> polygons;  // those it excludes
    };
    void ApplyObstacle(Obstacle& obstacle);
    void Move(Obstacle& obstacle, const Bounds& box);
    void ReleaseObstacle(const Obstacle& obstacle);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    std::unique_ptr<Plan> scratch_;
    uint32_t slots_[kMaxDatas] = {};  // the tile reference of each used layer, 0 when free
    int32_t slotSerial_[kMaxDatas] = {};
    float extents_[3] = {0.5f, 2.0f, 0.5f};
    std::vector<NavMeshAgent*> agents_;
    std::vector<Obstacle> obstacles_;
    uint64_t version_ = 0;
    bool deferredPlanning_ = false;
    bool surfacesLoad_ = true;
    bool updating_ = false;
};

}  // namespace engine
