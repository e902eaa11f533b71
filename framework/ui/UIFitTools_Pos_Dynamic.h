#pragma once
// Moves a UI element away from the cut-out by the margin (times ratio) while the cut-out is on
// its side (Pos_Left: orientation 3, Pos_Right: 4) and back to its start position when the phone
// is turned over.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Delegate.h"

namespace Module {

class UIFitTools_Pos_Dynamic : public engine::Behaviour {
public:
    enum class FitType : int32_t { Pos_Left = 0, Pos_Right = 1 };

    engine::Vector3 startAnchoredPosition3D;
    engine::Ref<engine::RectTransform> rectTransform;
    FitType fitType = FitType::Pos_Left;
    float ratio = 1.0f;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeLeft;
    float safeWidth = 2000.0f;   // overwritten from RootCanvas at start
    float width = 2160.0f;

    // x = start x -/+ (width - safeWidth) * ratio when needMove (Pos_Right / Pos_Left), else the
    // start x; the current y; z 0.
    void SetPos(bool needMove);
    void OnScreenOrientationChange(engine::ScreenOrientation so);

protected:
    void Start() override;
    void OnDestroy() override { orientationWatch_.Reset(); }

private:
    Subscription orientationWatch_;
};

}  // namespace Module
