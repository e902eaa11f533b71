/*
 * Tests whether a point lies in the view of an eye. RefreshCornors must run first, since
 * BuildPlanes spans each side plane from the apex and two of the stored corners, and Inside reads
 * the planes left by the last build. The corners only give directions: a point beyond their
 * distance can still be inside.
 */
#include "framework/actor/ViewPyramid.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Module {

using engine::Vector3;

namespace {

ViewPyramid::Plane PlaneOf(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    return {normal, -Vector3::Dot(normal, a)};
}

}  // namespace

void ViewPyramid::RefreshCornors(const engine::Transform& eye, float viewAngle, float aspect, float distance) {
    // h and w are half extents: 90 degrees, aspect 2 and distance 10 give h = 10 and w = 20.
    const float h = std::tan(viewAngle * 0.5f * engine::Mathf::Deg2Rad) * distance;
    const float w = aspect * h;
    const Vector3 p = eye.position();
    const Vector3 f = eye.forward() * distance;
    const Vector3 r = eye.right() * w;
    const Vector3 u = eye.up() * h;
    cornors[0] = p - r + u + f;
    cornors[1] = p + r + u + f;
    cornors[2] = p - r - u + f;
    cornors[3] = p + r - u + f;
}

void ViewPyramid::BuildPlanes(Vector3 apex) {
    // The corner order turns each normal inward, in the order top, right, bottom, left. Swapping
    // two corners would flip that plane and make Inside refuse the points in view.
    planes[0] = PlaneOf(apex, cornors[1], cornors[0]);
    planes[1] = PlaneOf(apex, cornors[3], cornors[1]);
    planes[2] = PlaneOf(apex, cornors[2], cornors[3]);
    planes[3] = PlaneOf(apex, cornors[0], cornors[2]);
}

bool ViewPyramid::Inside(Vector3 point) const {
    for (const Plane& plane : planes)
        if (Vector3::Dot(plane.normal, point) + plane.distance <= 0) return false;
    return true;
}

bool ViewPyramid::Contains(Vector3 apex, Vector3 point) {
    BuildPlanes(apex);
    return Inside(point);
}

}  // namespace Module
