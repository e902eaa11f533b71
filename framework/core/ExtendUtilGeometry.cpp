// ExtendUtil: vector, matrix, box and rectangle helpers.
#include <algorithm>
#include <cmath>

#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"

namespace Module {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float ExtendUtil::HorizonDistance(Vector3 point, Vector3 tar) { return Vector3::Distance(point, {tar.x, point.y, tar.z}); }

Vector3 ExtendUtil::ClampVector(Vector3 v, Vector3 from, Vector3 to) {
    return {std::clamp(v.x, from.x, std::max(from.x, to.x)), std::clamp(v.y, from.y, std::max(from.y, to.y)),
            std::clamp(v.z, from.z, std::max(from.z, to.z))};
}

Vector2 ExtendUtil::ClampVector(Vector2 v, Vector2 from, Vector2 to) {
    return {std::clamp(v.x, from.x, std::max(from.x, to.x)), std::clamp(v.y, from.y, std::max(from.y, to.y))};
}

Quaternion ExtendUtil::GetRotation(const engine::Matrix4x4& m) {
    const float w = std::sqrt(1.0f + m.m[0][0] + m.m[1][1] + m.m[2][2]) / 2.0f;
    return {(m.m[2][1] - m.m[1][2]) / (4.0f * w), (m.m[0][2] - m.m[2][0]) / (4.0f * w), (m.m[1][0] - m.m[0][1]) / (4.0f * w), w};
}

Vector3 ExtendUtil::GetPostion(const engine::Matrix4x4& m) { return {m.m[0][3], m.m[1][3], m.m[2][3]}; }

Vector3 ExtendUtil::GetScale(const engine::Matrix4x4& m) {
    auto row = [&m](int r) { return std::sqrt(m.m[r][0] * m.m[r][0] + m.m[r][1] * m.m[r][1] + m.m[r][2] * m.m[r][2]); };
    return {row(0), row(1), row(2)};
}

bool ExtendUtil::ContainPoint(const engine::Bounds& absBounds, Vector3 point, Quaternion rotation) {
    const Vector3 local = Quaternion::Inverse(rotation) * (point - absBounds.center);
    return engine::Bounds(Vector3::zero(), absBounds.size()).Contains(local);
}

Line ExtendUtil::GetBounds(const engine::Rect& rect, Direction2D dir) {
    switch (dir) {
        case Direction2D::Up: return Line({rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()});
        case Direction2D::Right: return Line({rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()});
        case Direction2D::Down: return Line({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()});
        case Direction2D::Left: return Line({rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()});
    }
    return Line();
}

bool ExtendUtil::Intersect(const engine::Rect& rect, Vector2 from, Vector2 to, Direction2D dir, Vector2& forcus) {
    return Line::IsForcus(Line(from, to), GetBounds(rect, dir), forcus);
}

namespace {

// The target dropped straight down onto the plane through the player with the player's up.
Vector3 ProjectDown(const engine::Transform* player, Vector3 target) {
    return Tools::GetIntersectWithLineAndPlane(target, {0.0f, -1.0f, 0.0f}, player->up(), player->position());
}

}  // namespace

bool ExtendUtil::IsForward2Target(const engine::Transform* player, Vector3 target) {
    if (!player) return false;
    return Vector3::Dot(ProjectDown(player, target) - player->position(), player->forward()) >= 0.0f;
}

float ExtendUtil::DistanceToTarget(const engine::Transform* player, Vector3 target) {
    if (!player) return 0.0f;
    return Vector3::Distance(player->position(), ProjectDown(player, target));
}

}  // namespace Module
