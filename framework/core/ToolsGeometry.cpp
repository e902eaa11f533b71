// Tools: geometry helpers.
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"

namespace Module {

using engine::Vector3;

Vector3 Tools::GetIntersectWithLineAndPlane(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint) {
    const Vector3 d = direct.normalized();
    // The ratio is the signed distance along d, so a plane behind the point is met too. From (0,
    // 10, 0) going down to a plane at y = 0 with normal (0, 1, 0), it is -10 / -1 = 10. The normal
    // needs no unit length, since its length cancels.
    return point + d * (Vector3::Dot(planePoint - point, planeNormal) / Vector3::Dot(d, planeNormal));
}

std::vector<Vector3> Tools::GetBezierPath(Vector3 pos0, Vector3 pos1, Vector3 pos3, int32_t count) {
    std::vector<Vector3> out;
    if (count > 0) {
        out.reserve(static_cast<size_t>(count) + 1);
        const float step = 1.0f / static_cast<float>(count);
        float t = 0.0f;
        for (int32_t i = 0; i < count; ++i, t += step) {
            const float u = 1.0f - t;
            // With a count of 2, t is 0 and 0.5; the second sample weighs the points 0.25, 0.5 and
            // 0.25.
            out.push_back(pos0 * (u * u) + pos1 * (2.0f * t * u) + pos3 * (t * t));
        }
    }
    // Added directly rather than computed, so the path ends exactly on pos3 despite rounding in
    // the summed t.
    out.push_back(pos3);
    return out;
}

std::array<Vector3, 4> Tools::GetCorners(const engine::Transform& camera, float fieldOfView, float aspect, float distance) {
    // The factor turns degrees into radians. A 90 degree field at distance 10 gives a half height
    // of about 10.
    const float h = std::tan(fieldOfView * 0.5f * 0.017453292f) * distance;
    const float w = h * aspect;
    const Vector3 p = camera.position(), right = camera.right(), up = camera.up(), ahead = camera.forward() * distance;
    return {p - right * w + up * h + ahead, p + right * w + up * h + ahead, p - right * w - up * h + ahead,
            p + right * w - up * h + ahead};
}

Vector3 Tools::GetScreenScale(int32_t width, int32_t height) {
    const int64_t top = static_cast<int64_t>(height) * 1920;
    const int64_t bottom = static_cast<int64_t>(width) * 1080;
    // A width of 0 gives 1 instead of a division by zero. 2400 x 1080 gives 2073600 / 2592000 =
    // 0.8.
    const float s = bottom == 0 ? 1.0f : std::clamp(static_cast<float>(top) / static_cast<float>(bottom), 0.0f, 1.0f);
    return {s, s, s};
}

bool Tools::ContainRotateBounds(const engine::Bounds& bounds, const engine::Transform& boundsPoint, Vector3 point) {
    // The centre offset is added in world axes, not turned by the rotation.
    const engine::Bounds placed(boundsPoint.position() + bounds.center, bounds.size());
    return ExtendUtil::ContainPoint(placed, point, boundsPoint.rotation());
}

}  // namespace Module
