#pragma once
// A line through a list of points, in world space or in the object's own space. Its bounds are
// the box of its points.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    // Points are world positions (else positions in the object's space).
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // Grows (new points at the origin) or shrinks the point list.
    void SetPositionCount(int32_t count);
    // The point at index (the origin outside the list).
    Vector3 GetPosition(int32_t index) const;
    // Sets the point at index; outside the list nothing changes (logged).
    void SetPosition(int32_t index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // Removes every point.
    void Clear() { positions_.clear(); }

    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
