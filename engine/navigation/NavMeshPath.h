#pragma once
// NavMeshPath: a planned path as its status and its corners (the turning points, start and end
// included), in the engine's space.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// How far a path reaches.
enum class NavMeshPathStatus : int32_t {
    PathComplete = 0,  // to the destination
    PathPartial = 1,   // to the reachable point nearest the destination
    PathInvalid = 2,   // no path: the start is off the mesh
};

class NavMeshPath {
public:
    // The status of the last plan written into it (invalid until then).
    NavMeshPathStatus status() const { return status_; }
    // The corners from the start to the end of the path; none when invalid.
    const std::vector<Vector3>& corners() const { return corners_; }
    // Empties the corners and makes the path invalid.
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

    // Written by the planner.
    void Set(NavMeshPathStatus status, std::vector<Vector3> corners) {
        status_ = status;
        corners_ = std::move(corners);
    }

private:
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners_;
};

}  // namespace engine
