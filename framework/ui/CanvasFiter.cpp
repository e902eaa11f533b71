/*
 * Sets the canvas scaler's match once from the screen size at start.
 */
#include "framework/ui/CanvasFiter.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/RootCanvas.h"

namespace Module {

float CanvasFiter::MatchFactor(int32_t width, int32_t height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The comparison is strict: 2400 x 1080 (2.22) gives 1, 1024 x 768 (1.33) gives 0.
    return aspect > RootCanvas::kWideAspect ? 1.0f : 0.0f;
}

void CanvasFiter::Start() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->matchWidthOrHeight = MatchFactor(engine::Screen::width(), engine::Screen::height());
}

}  // namespace Module
