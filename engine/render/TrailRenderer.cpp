/*
 * Keeps a list of timestamped positions, pruned by age and extended at the back in LateUpdate; the
 * other methods only read it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)].position : Vector3::zero();
}

Bounds TrailRenderer::bounds() const {
    std::vector<Vector3> world;
    world.reserve(points_.size());
    for (const Point& p : points_) world.push_back(p.position);
    return PointBounds(world);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Expiry comes before the emitting check, so a trail that has stopped emitting still shrinks
    // away.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > static_cast<double>(time); });
    if (!emitting) return;
    const Vector3 at = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, at) >= minVertexDistance) points_.push_back({at, now});
}

}  // namespace engine
