#include "engine/core/Gizmos.h"

#include "engine/core/Time.h"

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

const std::vector<DebugLine>& Gizmos::lines() { return S().lines; }

void Gizmos::Clear() {
    S().lines.clear();
    S().color = Color::white();
}

}  // namespace engine
