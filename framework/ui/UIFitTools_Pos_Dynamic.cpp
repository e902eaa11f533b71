/*
 * Slides an element sideways while the cut-out is on its side. Start and the orientation event
 * both reduce to one yes-or-no question for SetPos, which computes from the stored start x, so
 * repeated turns do not add up.
 */
#include "framework/ui/UIFitTools_Pos_Dynamic.h"

#include "framework/core/GameDebug.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/ui/RootCanvas.h"

namespace Module {

using engine::ScreenOrientation;

void UIFitTools_Pos_Dynamic::Start() {
    rectTransform = engine::RectTransform::Of(gameObject());
    RootCanvas* root = RootCanvas::Instance();
    if (!root || !rectTransform) {
        GameDebug::LogError("UIFitTools_Pos_Dynamic " + name() + ": no root canvas or rect transform to fit against");
        return;
    }
    // Stored before the first SetPos, which overwrites the position.
    startAnchoredPosition3D = rectTransform->anchoredPosition3D();
    orientation = engine::Screen::orientation();
    safeWidth = root->SafeWidth;
    width = root->Width;
    // In other orientations the element stays where it was placed until a landscape event arrives.
    if (orientation == ScreenOrientation::LandscapeRight) {
        SetPos(fitType == FitType::Pos_Right);
    } else if (orientation == ScreenOrientation::LandscapeLeft) {
        SetPos(fitType == FitType::Pos_Left);
    }
    orientationWatch_ = EventCenter::Subscribe(FrameworkEventKey::ScreenOrientationChange,
                                               Bind(this, &UIFitTools_Pos_Dynamic::OnScreenOrientationChange));
}

void UIFitTools_Pos_Dynamic::SetPos(bool needMove) {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    float x = startAnchoredPosition3D.x;
    if (needMove) {
        // With a margin of 160 and ratio 0.5, d is 80: a start x of 100 becomes 20 for Pos_Right
        // and 180 for Pos_Left.
        const float d = (width - safeWidth) * ratio;
        x = fitType == FitType::Pos_Right ? x - d : x + d;
    }
    // y is read live, so a vertical move made by other code survives a turn.
    rt->SetAnchoredPosition3D({x, rt->anchoredPosition().y, 0});
}

void UIFitTools_Pos_Dynamic::OnScreenOrientationChange(ScreenOrientation so) {
    if (so == ScreenOrientation::LandscapeRight) {
        SetPos(fitType == FitType::Pos_Right);
    } else if (so == ScreenOrientation::LandscapeLeft) {
        SetPos(fitType == FitType::Pos_Left);
    }
}

}  // namespace Module
