#include "framework/ui/RootCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace Module {

namespace {
engine::Ref<RootCanvas>& InstanceSlot() {
    static engine::Ref<RootCanvas> instance;
    return instance;
}
}  // namespace

RootCanvas* RootCanvas::Instance() { return InstanceSlot().Get(); }

void RootCanvas::SetInstance(RootCanvas* canvas) { InstanceSlot() = canvas; }

void RootCanvas::Awake() {
    SetInstance(this);
    CurrentCanvas = GetComponent<engine::Canvas>();
    rectTransform = engine::RectTransform::Of(gameObject());
}

void RootCanvas::OnDestroy() {
    if (Instance() == this) SetInstance(nullptr);
}

void RootCanvas::ResetCanvas() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Rect safe = engine::Screen::safeArea();
    const float longSide = std::max(width, height);
    const float shortSide = std::min(width, height);
    const float aspect = longSide / shortSide;
    if (aspect >= kWideAspect) {
        Width = aspect * 1080.0f;
        Height = 1080.0f;
        const float safeRatio = safe.width / safe.height;
        SafeWidth = std::ceil(safeRatio * Height);
    } else {
        Width = 1920.0f;
        Height = shortSide / longSide * 1920.0f;
        SafeWidth = 1920.0f;
    }
    // An unusable safe area (infinite, not a number, or of zero height) leaves no strip to keep
    // clear: the safe strip is the whole canvas, so the margin is 0.
    if (!std::isfinite(safe.width) || !std::isfinite(safe.height) || !std::isfinite(SafeWidth)) SafeWidth = Width;
}

}  // namespace Module
