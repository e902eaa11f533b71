#pragma once
// The root canvas of the UI: computes once, at its start, the canvas size in canvas units and the
// width of the strip clear of the screen's cut-out (the safe width). The UI is laid out on a
// 1920 x 1080 reference: screens at least 16:9 keep the height 1080 and grow wider; narrower
// screens keep the width 1920 and grow taller. Fitting components read these sizes at their
// start, so they must start after it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Module {

class RootCanvas : public engine::Behaviour {
public:
    // The 16:9 threshold of the canvas size (single precision, as the layout was tuned).
    static constexpr float kWideAspect = 1.7777778f;

    // The latest created root canvas (none once it is destroyed).
    static RootCanvas* Instance();
    static void SetInstance(RootCanvas* canvas);

    engine::Ref<engine::Canvas> CurrentCanvas;
    engine::Ref<engine::RectTransform> rectTransform;
    float Width = 0;
    float Height = 0;
    float SafeWidth = 0;

    // Computes Width, Height and SafeWidth from the screen and its safe area.
    void ResetCanvas();
    // SafeWidth = Width - 174 (a fixed cut-out strip).
    void InitSafeWidth() { SafeWidth = Width - 174.0f; }

protected:
    void Awake() override;
    void Start() override { ResetCanvas(); }
    void OnDestroy() override;
};

}  // namespace Module
