#pragma once
// GraphicRaycaster: hit tests the graphics of the root canvas on its object (nested canvases
// included) for the event system. The walk goes in reverse draw order (last child first, children
// before their parent) and stops at the first hit, so a tap costs nothing for graphics drawn
// below the one it hits, and idle widgets cost nothing per frame. Each rectangle keeps the box
// around its subtree (rebuilt only where a pose, parent or layout change marked it dirty), so a
// straight screen-space ray passes by every subtree whose box misses the point.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class GraphicRaycaster final : public Behaviour {
public:
    bool ignoreReversedGraphics = true;

    // The topmost graphic at the screen point on this raycaster's canvas; false when none.
    bool Raycast(Vector2 screen, RaycastResult& result);
    Canvas* canvas() const;

    // Enabled raycasters, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
