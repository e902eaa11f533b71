/*
 * Records gizmo lines in a process-wide list of their own, each stamped with the current colour
 * and frame. Spheres are built from DrawLine, so they share its limit and colour.
 */
#include "engine/core/Gizmos.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr size_t kKeptLines = 65536;

struct GizmoState {
    std::vector<DebugLine> lines;
    Color color = Color::white();
};

GizmoState& S() {
    static GizmoState state;
    return state;
}

}  // namespace

Color Gizmos::color() { return S().color; }
void Gizmos::SetColor(Color color) { S().color = color; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    GizmoState& s = S();
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back({from, to, s.color, 0, Time::frameCount()});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    constexpr int kSegments = 16;
    // Each pair spans one circle's plane: the first axis is the start point, the second the
    // direction of travel.
    const Vector3 axes[3][2] = {{Vector3::right(), Vector3::up()}, {Vector3::up(), Vector3::forward()}, {Vector3::forward(), Vector3::right()}};
    for (const auto& axis : axes) {
        Vector3 last = center + axis[0] * radius;
        for (int i = 1; i <= kSegments; ++i) {
            // Steps of 22.5 degrees; i = 16 comes back round to the start and closes the circle,
            // making 48 lines per sphere.
            const float a = static_cast<float>(i) * 2 * Mathf::PI / kSegments;
            const Vector3 next = center + (axis[0] * std::cos(a) + axis[1] * std::sin(a)) * radius;
            DrawLine(last, next);
            last = next;
        }
    }
}

const std::vector<DebugLine>& Gizmos::lines() { return S().lines; }

// Also puts the colour back to white.
void Gizmos::Clear() {
    S().lines.clear();
    S().color = Color::white();
}

}  // namespace engine
