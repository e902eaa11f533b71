/*
 * Draws debug outlines from straight lines: arcs, sectors and circles through DebugDraw, a
 * camera's view volume through Gizmos. Arc shapes take their points from GetCirclePos, in the
 * plane given by the rotation, and DrawSector adds two radii to DrawArc's result. The camera view
 * is built from four corners at the given distance. Nothing is kept between calls.
 */
#include "framework/ui/DrawTools.h"

#include <cmath>

#include "engine/core/DebugDraw.h"
#include "engine/core/Gizmos.h"
#include "engine/math/Mathf.h"
#include "framework/core/Tools.h"

namespace Module {

using engine::Vector3;

namespace {
// Degrees between neighbouring points of an arc.
constexpr float kStep = 5.0f;
}

Vector3 DrawTools::GetCirclePos(float angle, engine::Quaternion rotation, float radius) {
    // Before rotation, angle 0 lies at (radius, 0, 0) and 90 at (0, radius, 0).
    const float rad = angle * engine::Mathf::Deg2Rad;
    return rotation * Vector3{std::cos(rad) * radius, std::sin(rad) * radius, 0};
}

Vector3 DrawTools::DrawArc(Vector3 center, engine::Quaternion rotation, float radius, float maxDig,
                           engine::Color color, Vector3& first) {
    const float half = maxDig / 2.0f;
    first = center + GetCirclePos(-half, rotation, radius);
    Vector3 previous = first;
    // The arc is centred on angle 0 and advances in whole steps. A maxDig of 90 runs from -45 to
    // 45 in 18 lines; 12 visits -6, -1 and 4, and ends there.
    for (float angle = -half + kStep; angle <= half; angle += kStep) {
        const Vector3 point = center + GetCirclePos(angle, rotation, radius);
        engine::DebugDraw::DrawLine(previous, point, color);
        previous = point;
    }
    // The last point reached, which may lie before +half; DrawSector starts its closing radius
    // here so that the outline has no gap.
    return previous;
}

void DrawTools::DrawSector(Vector3 center, engine::Quaternion rotation, float radius, float maxDig, engine::Color color) {
    // Both limits are excluded and NaN is rejected too; a full circle needs the overload without
    // maxDig.
    if (!(maxDig > 0 && maxDig < 360)) return;
    const float half = maxDig / 2.0f;
    engine::DebugDraw::DrawLine(center, center + GetCirclePos(-half, rotation, radius), color);
    Vector3 first;
    const Vector3 last = DrawArc(center, rotation, radius, maxDig, color, first);
    engine::DebugDraw::DrawLine(last, center, color);
}

void DrawTools::DrawCircle(Vector3 center, engine::Quaternion rotation, float radius, float maxDig, engine::Color color) {
    if (!(maxDig > 0 && maxDig < 360)) return;
    Vector3 first;
    DrawArc(center, rotation, radius, maxDig, color, first);
}

void DrawTools::DrawCircle(Vector3 center, engine::Quaternion rotation, float radius, engine::Color color) {
    Vector3 previous = center + GetCirclePos(0, rotation, radius);
    // Counting whole steps makes the 72nd point land on 360 degrees and close the circle. The 5
    // here must match kStep.
    for (int32_t step = 1; step * 5 <= 360; ++step) {
        const Vector3 point = center + GetCirclePos(static_cast<float>(step) * kStep, rotation, radius);
        engine::DebugDraw::DrawLine(previous, point, color);
        previous = point;
    }
}

std::array<Vector3, 4> DrawTools::GetCorners(const engine::Transform& eye, float viewAngle, float aspect, float distance) {
    return Tools::GetCorners(eye, viewAngle, aspect, distance);
}

void DrawTools::DrawCameraView(const engine::Transform& eye, float viewAngle, float aspect, float distance) {
    const std::array<Vector3, 4> corners = GetCorners(eye, viewAngle, aspect, distance);
    OnDrawFarView(corners);
    OnDrawConeOfCameraVision(eye.position(), corners);
}

void DrawTools::OnDrawFarView(const std::array<Vector3, 4>& corners) {
    // The outline goes 0, 1, 3, 2 and back to 0, treating corners 1 and 2 as diagonal opposites;
    // plain index order would cross the rectangle.
    engine::Gizmos::DrawLine(corners[0], corners[1]);
    engine::Gizmos::DrawLine(corners[1], corners[3]);
    engine::Gizmos::DrawLine(corners[3], corners[2]);
    engine::Gizmos::DrawLine(corners[2], corners[0]);
}

void DrawTools::OnDrawConeOfCameraVision(Vector3 frompoint, const std::array<Vector3, 4>& corners) {
    for (const Vector3& corner : corners) engine::Gizmos::DrawLine(frompoint, corner);
}

}  // namespace Module
