/*
 * Records debug lines in one process-wide list and passes each to an optional sink.
 */
#include "engine/core/DebugDraw.h"

#include <utility>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t kKeptLines = 65536;

struct DebugState {
    std::vector<DebugLine> lines;
    std::function<void(const DebugLine&)> sink;
};

DebugState& S() {
    static DebugState state;
    return state;
}

}  // namespace

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    DebugState& s = S();
    // Drops the older half at the limit: 65536 lines become 32768, then the new one is added.
    // Erasing in bulk avoids shifting the whole list on each later call.
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back({start, end, color, duration, Time::frameCount()});
    // Runs after the line is stored, so lines() already includes it.
    if (s.sink) s.sink(s.lines.back());
}

void DebugDraw::DrawRay(Vector3 start, Vector3 direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

const std::vector<DebugLine>& DebugDraw::lines() { return S().lines; }
void DebugDraw::SetSink(std::function<void(const DebugLine&)> sink) { S().sink = std::move(sink); }
void DebugDraw::Clear() { S().lines.clear(); }

}  // namespace engine
