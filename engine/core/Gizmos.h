#pragma once
// Gizmo lines: what the editor's gizmo pass would draw. Headless there is no such pass; the lines
// are recorded for tools and tests, like the debug lines (DebugDraw.h).
#include <vector>

#include "engine/core/DebugDraw.h"

namespace engine {

class Gizmos {
public:
    // The colour of the next lines.
    static Color color();
    static void SetColor(Color color);
    static void DrawLine(Vector3 from, Vector3 to);
    // Three circles of the sphere, one around each axis.
    static void DrawWireSphere(Vector3 center, float radius);
    // Lines drawn since the last Clear (at most the latest 65536).
    static const std::vector<DebugLine>& lines();
    static void Clear();
};

}  // namespace engine
