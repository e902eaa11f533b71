/*
 * Guards indexed access to the point list and builds the world box from it, through PointBounds in
 * either space.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count gives an empty list; cast straight to size_t it would ask for a huge one.
void LineRenderer::SetPositionCount(int32_t count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

Vector3 LineRenderer::GetPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
    // World points are boxed as they are; local ones are transformed one by one first, which under
    // rotation can give a tighter box than transforming a local box.
    if (useWorldSpace) return PointBounds(positions_);
    std::vector<Vector3> world;
    world.reserve(positions_.size());
    for (const Vector3& p : positions_) world.push_back(transform()->TransformPoint(p));
    return PointBounds(world);
}

}  // namespace engine
