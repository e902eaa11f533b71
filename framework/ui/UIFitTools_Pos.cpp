/*
 * Shifts an element once by half the cut-out margin and does not follow later turns. The shift is
 * added to the geometry found at that moment, so running it twice would move the element twice.
 */
#include "framework/ui/UIFitTools_Pos.h"

#include "framework/core/GameDebug.h"
#include "framework/ui/RootCanvas.h"

namespace Module {

void UIFitTools_Pos::Start() {
    RootCanvas* root = RootCanvas::Instance();
    rectTransform = engine::RectTransform::Of(gameObject());
    engine::RectTransform* rt = rectTransform.Get();
    if (!root || !rt) {
        GameDebug::LogError("UIFitTools_Pos " + name() + ": no root canvas or rect transform to fit against");
        return;
    }
    // Widths of 2160 and 2000 give a shift of 80.
    const float a = (root->Width - root->SafeWidth) * 0.5f;
    // Only the x anchors count; an element stretched just vertically is moved by position, which
    // also sets its z to 0.
    const bool stretched = rt->anchorMin().x != rt->anchorMax().x;
    const float sign = fitType == FitType::Pos_Left ? 1.0f : -1.0f;
    if (stretched) {
        if (fitType == FitType::Pos_Left) {
            rt->SetOffsetMin({rt->offsetMin().x + a, rt->offsetMin().y});
        } else {
            rt->SetOffsetMax({rt->offsetMax().x - a, rt->offsetMax().y});
        }
    } else {
        const engine::Vector3 p = rt->anchoredPosition3D();
        rt->SetAnchoredPosition3D({p.x + sign * a, p.y, 0});
    }
}

}  // namespace Module
