#pragma once
// A trail behind a moving object: while emitting, each late update records the object's position
// when it moved at least minVertexDistance from the newest point; points older than `time`
// seconds of game time fall away. Its bounds are the box of its points.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    // Seconds a point stays.
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;

    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    // The point at index, oldest first (the origin outside the list).
    Vector3 GetPosition(int32_t index) const;
    // Removes every point.
    void Clear() { points_.clear(); }

    Bounds bounds() const override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
