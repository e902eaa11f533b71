/*
 * Keeps one Detour mesh for a world, with each navmesh data in it as a tile layer, and plans paths
 * over it. Obstacles shut polygons by setting a flag that the query filters exclude, so opening or
 * closing a door needs no rebuild. Update first moves the obstacles' flags, then steps the agents,
 * so that they plan on the current state. Polygons are held by ref, and Detour's salt makes refs
 * into a removed tile invalid. version_ goes up whenever tiles or obstacle flags change. Planning
 * works in Detour's space, and CalculatePath converts at both ends.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <DetourNavMesh.h>
#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSpace.h"

namespace engine {
namespace {

// Every data is a tile layer at tile (0, 0): one tile spans the whole usable space.
constexpr float kTileSpan = 2.0e5f;
// Takes 15 bits of Detour's 32-bit refs, which leaves 17 for the tile index and the salt; init
// fails when fewer than 10 remain for the salt.
constexpr int kMaxPolygonsPerData = 1 << 15;
constexpr int kQueryNodes = 4096;
constexpr int kMaxStraightPath = NavMeshWorld::kMaxPathPolygons;
// Looked for when nothing lies near the target: the nearest polygon anywhere.
constexpr float kWideExtents[3] = {1.0e4f, 1.0e4f, 1.0e4f};
constexpr float kObstacleReach = 0.25f;

// The polygon nearest the point within the half extents. Detour clamps a query box to each tile's
// bounds, and every data is a tile spanning the whole space, so a point far off a data would get
// its border polygons: the nearest point must lie inside the box.
dtPolyRef NearestWithin(const dtNavMeshQuery& query, const float* point, const float* extents, const dtQueryFilter& filter,
                        float* nearest) {
    dtPolyRef ref = 0;
    if (dtStatusFailed(query.findNearestPoly(point, extents, &filter, &ref, nearest)) || ref == 0) return 0;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(nearest[i] - point[i]) > extents[i]) return 0;
    return ref;
}

}  // namespace

NavMeshWorld::NavMeshWorld() : filter_(std::make_unique<dtQueryFilter>()), scratch_(std::make_unique<Plan>()) {
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = -kTileSpan * 0.5f;
    params.tileWidth = params.tileHeight = kTileSpan;
    params.maxTiles = kMaxDatas;
    params.maxPolys = kMaxPolygonsPerData;
    if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        Log::Error("Navigation: Detour could not be set up");
    }
    // The low 15 bits let in areas 0 to 14 under the default flags. An obstacle polygon with flags
    // 0x0008 passes; at 0x8008 the exclude flag wins.
    filter_->setIncludeFlags(0x7fff);
    filter_->setExcludeFlags(NavMeshAreas::kExcludedFlag);
}

NavMeshWorld::~NavMeshWorld() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

NavMeshWorld* NavMeshWorld::Current() {
    World* world = World::Current();
    return world ? &world->navigation() : nullptr;
}

// ---- data ----

int32_t NavMeshWorld::AddData(const NavMeshData& data) {
    int32_t slot = 0;
    while (slot < kMaxDatas && slots_[slot] != 0) ++slot;
    if (slot == kMaxDatas) {
        Log::Error("Navigation: no room for another navmesh data (at most " + std::to_string(kMaxDatas) + ")");
        return 0;
    }
    std::string error;
    int32_t size = 0;
    unsigned char* bytes = data.BuildDetourData(slot, size, error);
    dtTileRef tile = 0;
    if (!bytes || dtStatusFailed(mesh_->addTile(bytes, size, DT_TILE_FREE_DATA, 0, &tile))) {
        // With DT_TILE_FREE_DATA the mesh frees the bytes once it has taken the tile; when addTile
        // fails they are still ours.
        if (bytes) dtFree(bytes);
        Log::Error("Navigation: the navmesh data cannot be added: " + (error.empty() ? std::string("Detour refused it") : error));
        return 0;
    }
    slots_[slot] = tile;
    ++slotSerial_[slot];
    extents_[0] = extents_[2] = std::max(extents_[0], data.agentRadius);
    extents_[1] = std::max(extents_[1], data.agentHeight);
    ++version_;
    // An obstacle enabled before this data arrived has to shut the new polygons as well.
    for (Obstacle& o : obstacles_) ApplyObstacle(o);
    // The serial makes a reused slot give a new handle, and the + 1 keeps 0 for failure. Were
    // kMaxDatas 8, serial 1 in slot 2 would give 11, and RemoveData would get back slot 10 % 8 = 2
    // and serial 10 / 8 = 1.
    return slotSerial_[slot] * kMaxDatas + slot + 1;
}

bool NavMeshWorld::RemoveData(int32_t handle) {
    if (handle <= 0) return false;
    const int32_t slot = (handle - 1) % kMaxDatas;
    // A handle already removed, or one whose slot has since been refilled, fails here and leaves
    // the present tile alone.
    if (slots_[slot] == 0 || slotSerial_[slot] != (handle - 1) / kMaxDatas) return false;
    mesh_->removeTile(slots_[slot], nullptr, nullptr);
    slots_[slot] = 0;
    ++version_;
    return true;
}

int32_t NavMeshWorld::dataCount() const {
    return static_cast<int32_t>(std::count_if(std::begin(slots_), std::end(slots_), [](uint32_t t) { return t != 0; }));
}

// ---- queries ----

uint32_t NavMeshWorld::FindNearest(const float* point, float* nearest) const {
    return NearestWithin(*query_, point, extents_, *filter_, nearest);
}

bool NavMeshWorld::PolygonPasses(uint32_t ref) const {
    unsigned short flags = 0;
    if (!mesh_->isValidPolyRef(ref) || dtStatusFailed(mesh_->getPolyFlags(ref, &flags))) return false;
    return (flags & filter_->getIncludeFlags()) != 0 && (flags & filter_->getExcludeFlags()) == 0;
}

// Fills plan with a polygon corridor and its two end points. Only a start off the mesh leaves it
// invalid; a target that cannot be reached gives a partial plan, down to the start polygon alone.
void NavMeshWorld::PlanPath(const float* source, const float* target, const dtQueryFilter& filter, Plan& plan) const {
    plan.status = NavMeshPathStatus::PathInvalid;
    plan.count = 0;
    const dtPolyRef start = NearestWithin(*query_, source, extents_, filter, plan.start);
    if (start == 0) return;
    dtPolyRef end = NearestWithin(*query_, target, extents_, filter, plan.end);
    // A target off the mesh is not reached: the path ends as near it as the mesh goes.
    const bool targetOnMesh = end != 0;
    // findNearestPoly can succeed with no polygon found, so end may still be 0 after this.
    if (end == 0 && dtStatusFailed(query_->findNearestPoly(target, kWideExtents, &filter, &end, plan.end))) end = 0;
    int count = 0;
    dtStatus status = DT_FAILURE;
    if (end != 0) status = query_->findPath(start, end, plan.start, plan.end, &filter, plan.polygons, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) {
        plan.polygons[0] = start;
        count = 1;
    }
    // Reaching the last polygon is not enough: a target off the mesh makes the plan partial even
    // when the corridor gets to end.
    const bool partial = !targetOnMesh || dtStatusDetail(status, DT_PARTIAL_RESULT) || plan.polygons[count - 1] != end;
    if (partial) {
        // The search visited every polygon reachable from the start: end at the point of those
        // nearest the target (Detour's own partial end is only the polygon its estimate liked).
        dtPolyRef best = plan.polygons[count - 1];
        query_->closestPointOnPoly(best, target, plan.end, nullptr);
        float bestDistance = dtVdistSqr(plan.end, target);
        if (dtStatusSucceed(status)) {
            const dtNodePool& pool = *query_->getNodePool();
            for (int i = 1, n = pool.getNodeCount(); i <= n; ++i) {
                const dtNode* node = pool.getNodeAtIdx(static_cast<unsigned int>(i));
                float point[3];
                if (!node || node->id == best || !(node->flags & DT_NODE_CLOSED)) continue;
                if (dtStatusFailed(query_->closestPointOnPoly(node->id, target, point, nullptr))) continue;
                const float d = dtVdistSqr(point, target);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = node->id;
                    dtVcopy(plan.end, point);
                }
            }
        }
        if (best != plan.polygons[count - 1]) {
            float reached[3];
            dtVcopy(reached, plan.end);
            // This search reuses the node pool and overwrites the corridor, so the scan above has
            // to be finished first.
            if (dtStatusFailed(query_->findPath(start, best, plan.start, reached, &filter, plan.polygons, &count, kMaxPathPolygons)) || count == 0) {
                plan.polygons[0] = start;
                count = 1;
                // Puts the end point back on the polygon the corridor now ends in.
                query_->closestPointOnPoly(start, target, plan.end, nullptr);
            }
        }
    }
    plan.count = count;
    plan.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool NavMeshWorld::CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path) {
    dtQueryFilter filter;
    // -1 (kAllAreas) becomes 0x7fff; a mask of 9 lets in flags 1 and 8, areas 0 and 3 by default.
    // Bit 15 is cut off since it belongs to kExcludedFlag.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0x7fffu));
    filter.setExcludeFlags(NavMeshAreas::kExcludedFlag);
    float from[3], to[3];
    navspace::ToDetour(source, from);
    navspace::ToDetour(target, to);
    Plan& plan = *scratch_;
    PlanPath(from, to, filter, plan);
    if (plan.status == NavMeshPathStatus::PathInvalid) {
        path.ClearCorners();
        return false;
    }
    float straight[kMaxStraightPath * 3];
    int count = 0;
    query_->findStraightPath(plan.start, plan.end, plan.polygons, plan.count, straight, nullptr, nullptr, &count, kMaxStraightPath, 0);
    std::vector<Vector3> corners;
    corners.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) corners.push_back(navspace::FromDetour(&straight[i * 3]));
    // A partial path also returns true; the caller tells it apart by the status.
    path.Set(plan.status, std::move(corners));
    return true;
}

// ---- agents ----

void NavMeshWorld::AddAgent(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent* agent) {
    auto it = std::find(agents_.begin(), agents_.end(), agent);
    if (it == agents_.end()) return;
    // During Update the entry is only emptied, because erasing would shift the next agent under
    // the loop's index and skip it.
    if (updating_) *it = nullptr;
    else agents_.erase(it);
}

void NavMeshWorld::Update() {
    // An obstacle moved or resized since: its polygons follow it.
    for (Obstacle& o : obstacles_) {
        const Bounds now = o.owner->worldBounds();
        if (now.center == o.box.center && now.extents == o.box.extents) continue;
        Move(o, now);
    }
    updating_ = true;
    const float dt = Time::deltaTime();
    // An index stays valid if an agent is added during a Step, where push_back could invalidate an
    // iterator.
    for (size_t i = 0; i < agents_.size(); ++i)
        if (NavMeshAgent* agent = agents_[i]) agent->Step(*this, dt);
    updating_ = false;
    std::erase(agents_, nullptr);
}

// ---- obstacles ----

void NavMeshWorld::SetObstacle(NavMeshObstacle* owner, const Bounds& box, bool enabled) {
    auto it = std::find_if(obstacles_.begin(), obstacles_.end(), [owner](const Obstacle& o) { return o.owner == owner; });
    if (enabled && it != obstacles_.end()) {
        Move(*it, box);
    } else if (enabled) {
        obstacles_.push_back(Obstacle{owner, box, {}});
        ApplyObstacle(obstacles_.back());
    } else if (it != obstacles_.end()) {
        const Obstacle old = std::move(*it);
        // Erased before the release: ReleaseObstacle looks for other holders in obstacles_ and
        // would find this entry itself.
        obstacles_.erase(it);
        ReleaseObstacle(old);
    }
}

void NavMeshWorld::Move(Obstacle& obstacle, const Bounds& box) {
    // Releases the old polygons before taking the new, so one covered by both boxes ends up shut.
    // The swap empties the entry's own list first, or ReleaseObstacle would count it as a holder.
    Obstacle old{obstacle.owner, obstacle.box, {}};
    old.polygons.swap(obstacle.polygons);
    ReleaseObstacle(old);
    obstacle.box = box;
    ApplyObstacle(obstacle);
}

void NavMeshWorld::ApplyObstacle(Obstacle& obstacle) {
    obstacle.polygons.clear();
    float center[3];
    navspace::ToDetour(obstacle.box.center, center);
    // A little deeper than the box: the floor under a door lies on its lower face, give or take
    // the cell grid.
    const float half[3] = {obstacle.box.extents.x, obstacle.box.extents.y + kObstacleReach, obstacle.box.extents.z};
    // Lets in excluded polygons too, so that one already shut by another obstacle is recorded here
    // as well.
    dtQueryFilter all;
    all.setIncludeFlags(0xffff);
    all.setExcludeFlags(0);
    dtPolyRef refs[kMaxPathPolygons];
    int count = 0;
    query_->queryPolygons(center, half, &all, refs, &count, kMaxPathPolygons);
    for (int i = 0; i < count; ++i) {
        unsigned char area = 0;
        unsigned short flags = 0;
        // The query also returns plain floor that touches the box; only polygons baked as obstacle
        // area are shut.
        if (dtStatusFailed(mesh_->getPolyArea(refs[i], &area)) || area != NavMeshAreas::kObstacle) continue;
        mesh_->getPolyFlags(refs[i], &flags);
        mesh_->setPolyFlags(refs[i], static_cast<unsigned short>(flags | NavMeshAreas::kExcludedFlag));
        obstacle.polygons.push_back(refs[i]);
    }
    ++version_;
}

void NavMeshWorld::ReleaseObstacle(const Obstacle& obstacle) {
    for (uint32_t ref : obstacle.polygons) {
        if (!mesh_->isValidPolyRef(ref)) continue;
        // Where two obstacles share a polygon, it opens only when the last one lets go.
        const bool held = std::any_of(obstacles_.begin(), obstacles_.end(), [ref](const Obstacle& o) {
            return std::find(o.polygons.begin(), o.polygons.end(), ref) != o.polygons.end();
        });
        if (held) continue;
        unsigned short flags = 0;
        mesh_->getPolyFlags(ref, &flags);
        mesh_->setPolyFlags(ref, static_cast<unsigned short>(flags & ~NavMeshAreas::kExcludedFlag));
    }
    ++version_;
}

}  // namespace engine
