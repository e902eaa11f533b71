#pragma once
// Debug drawing: sectors and circles as one-frame debug lines (engine::DebugDraw), the camera's
// view as gizmo lines (engine::Gizmos). Angles in degrees; circles lie in the XY plane turned by
// `rotation`.
#include <array>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Module {

class DrawTools {
public:
    DrawTools() = delete;

    // rotation x (cos(angle) x radius, sin(angle) x radius, 0).
    static engine::Vector3 GetCirclePos(float angle, engine::Quaternion rotation, float radius);
    // Only for 0 < maxDig < 360: the two radii at -maxDig/2 and the last arc point, with the arc
    // between them in chords of 5 degrees.
    static void DrawSector(engine::Vector3 center, engine::Quaternion rotation, float radius, float maxDig,
                           engine::Color color);
    // The same arc without the radii.
    static void DrawCircle(engine::Vector3 center, engine::Quaternion rotation, float radius, float maxDig,
                           engine::Color color);
    // A full circle: chords between the points at 0, 5, ..., 360 degrees.
    static void DrawCircle(engine::Vector3 center, engine::Quaternion rotation, float radius, engine::Color color);
    // The four view corners at `distance` (viewAngle: the vertical field of view), as
    // Tools::GetCorners gives them.
    static std::array<engine::Vector3, 4> GetCorners(const engine::Transform& eye, float viewAngle, float aspect,
                                                     float distance);
    // Gizmo lines of the far rectangle and from the eye to each corner.
    static void DrawCameraView(const engine::Transform& eye, float viewAngle, float aspect, float distance);
    // Corners 0-1, 1-3, 3-2, 2-0.
    static void OnDrawFarView(const std::array<engine::Vector3, 4>& corners);
    static void OnDrawConeOfCameraVision(engine::Vector3 frompoint, const std::array<engine::Vector3, 4>& corners);
    // No visible effect headless.
    static void DrawBounds(const engine::Bounds&, engine::Quaternion, engine::Color) {}
    static void DrawBounds(const engine::Bounds&, engine::Quaternion, engine::Color, float) {}
    static void DrawText(engine::Vector3, std::string_view, int32_t) {}

private:
    // The arc's points from -maxDig/2 in 5-degree steps while the angle is at most maxDig/2;
    // draws the chords and gives the last point.
    static engine::Vector3 DrawArc(engine::Vector3 center, engine::Quaternion rotation, float radius, float maxDig,
                                   engine::Color color, engine::Vector3& first);
};

}  // namespace Module
