#pragma once
// Debug lines: recorded for tests and developer tools; nothing is drawn.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;   // seconds it would stay visible; 0 is one frame
    int32_t frame = 0;    // the frame it was drawn in
};

class DebugDraw {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0);
    static void DrawRay(Vector3 start, Vector3 direction, Color color = Color::white(), float duration = 0);
    // Lines drawn since the last Clear (at most the latest 65536).
    static const std::vector<DebugLine>& lines();
    // A sink that sees each line as it is drawn (null: none).
    static void SetSink(std::function<void(const DebugLine&)> sink);
    static void Clear();
};

}  // namespace engine
