/*
 * Refits a rectangle to the safe width for the two landscape orientations. Start stores the root
 * canvas widths and the rectangle's own geometry, fits once and subscribes; later turns arrive
 * through OnScreenOrientationChange and take the same path through SetSize. The widths are not
 * read again, so a later change in RootCanvas has no effect here.
 */
#include "framework/ui/UIFitTools.h"

#include "framework/core/GameDebug.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/ui/RootCanvas.h"
#include "framework/ui/ScreenOrientationListener.h"

namespace Module {

using engine::ScreenOrientation;
using engine::Vector2;

void UIFitTools::Start() {
    orientation = engine::Screen::orientation();
    RootCanvas* root = RootCanvas::Instance();
    rectTransform = engine::RectTransform::Of(gameObject());
    // Leaving here also skips the subscription, so the element is not refitted on later turns.
    if (!root || !rectTransform) {
        GameDebug::LogError("UIFitTools " + name() + ": no root canvas or rect transform to fit against");
        return;
    }
    safeWidth = root->SafeWidth;
    width = root->Width;
    // Must be stored before the first SetSize, which changes the very values ResetRect goes back
    // to.
    StartAnchoredPosition = rectTransform->anchoredPosition();
    StartSizeDelta = rectTransform->sizeDelta();
    SetSize(orientation);
    orientationWatch_ = EventCenter::Subscribe(FrameworkEventKey::ScreenOrientationChange,
                                               Bind(this, &UIFitTools::OnScreenOrientationChange));
}

void UIFitTools::SetSize(ScreenOrientation so) {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    // Both axes must span the parent exactly; an element stretched only horizontally takes the
    // centred path unless isStretchAll is set.
    const bool stretched = rt->anchorMin() == Vector2{0, 0} && rt->anchorMax() == Vector2{1, 1};
    if (stretched || isStretchAll) {
        Fit_StretchAll(so);
    } else {
        Fit_Center(so);
    }
}

// Both offsets are zeroed first, which removes the inset of the previous orientation but also any
// offsets set in the layout. With width 2160, safeWidth 2000 and ratio 1, LandscapeRight gives
// offsetMax.x = -160 and LandscapeLeft gives offsetMin.x = 160.
void UIFitTools::Fit_StretchAll(ScreenOrientation so) {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    if (so == ScreenOrientation::LandscapeRight) {
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        if (fitType != FitType::Fit_Left) rt->SetOffsetMax({(safeWidth - width) * ratio, 0});
    } else if (so == ScreenOrientation::LandscapeLeft) {
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        if (fitType != FitType::Fit_Right) rt->SetOffsetMin({(width - safeWidth) * ratio, 0});
    }
}

void UIFitTools::Fit_Center(ScreenOrientation so) {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    float shift = 0;
    FitType exempt = FitType::Fit_Left;
    if (so == ScreenOrientation::LandscapeRight) {
        shift = -0.5f;
        exempt = FitType::Fit_Left;
    } else if (so == ScreenOrientation::LandscapeLeft) {
        shift = 0.5f;
        exempt = FitType::Fit_Right;
    } else {
        return;
    }
    // Reset before the exemption check, so an exempt element still loses the fitting of the
    // previous orientation.
    ResetRect();
    if (fitType == exempt) return;
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, safeWidth);
    // With a margin of 160, the centre moves 80 to the left for LandscapeRight and 80 to the right
    // for LandscapeLeft.
    rt->SetAnchoredPosition({StartAnchoredPosition.x + (width - safeWidth) * shift, StartAnchoredPosition.y});
}

void UIFitTools::ResetRect() {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    rt->SetSizeDelta(StartSizeDelta);
    rt->SetAnchoredPosition(StartAnchoredPosition);
}

void UIFitTools::OnScreenOrientationChange(ScreenOrientation so) {
    if (ScreenOrientationListener::IsLandscape(so)) SetSize(so);
}

}  // namespace Module
