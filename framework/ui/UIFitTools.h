#pragma once
// Keeps a UI element clear of the screen's cut-out strip (the margin RootCanvas::Width -
// SafeWidth on the cut-out side), again whenever the phone is turned over. A stretched element
// (anchors spanning the parent, or isStretchAll) has its edge on the cut-out side pulled in; a
// centred one is narrowed to the safe width and shifted by half the margin away from the cut-out.
// Every refit starts from the geometry remembered at start, so turns never accumulate.
// Orientation 3 (landscape left) has the cut-out on the left, 4 on the right; others change
// nothing.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Delegate.h"

namespace Module {

class UIFitTools : public engine::Behaviour {
public:
    // Which sides to keep clear.
    enum class FitType : int32_t { Fit_Left = 0, Fit_Right = 1, Fit_Both = 2 };

    FitType fitType = FitType::Fit_Left;
    float ratio = 1.0f;          // share of the margin the stretch fitting applies
    bool isStretchAll = false;   // fit as stretched whatever the anchors
    engine::Ref<engine::RectTransform> rectTransform;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeLeft;
    float safeWidth = 2000.0f;   // overwritten from RootCanvas at start
    float width = 2160.0f;
    engine::Vector2 StartAnchoredPosition;
    engine::Vector2 StartSizeDelta;

    void SetSize(engine::ScreenOrientation so);
    void Fit_StretchAll(engine::ScreenOrientation so);
    void Fit_Center(engine::ScreenOrientation so);
    // Back to the size and position remembered at start.
    void ResetRect();
    void OnScreenOrientationChange(engine::ScreenOrientation so);

protected:
    void Start() override;
    void OnDestroy() override { orientationWatch_.Reset(); }

private:
    Subscription orientationWatch_;
};

}  // namespace Module
