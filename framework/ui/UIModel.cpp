/*
 * Keeps the state of a view's latest open together with a clock that UpdateModel advances and
 * RefreshModel restarts on request.
 */
#include "framework/ui/UIModel.h"

#include "framework/time/TimeHelper.h"

namespace Module {

void UIModel::UpdateModel() { time += TimeHelper::unscaledDeltaTimeIgnorePause(); }

void UIModel::RefreshModel(bool reset, UITweenType tweentype, OpenFlag openFlag, bool ispopup, const UIArgs& openArgs,
                           UIOpenDirection dir) {
    tweenType = tweentype;
    flag = openFlag;
    isPopup = ispopup;
    args = openArgs;
    // Without reset the clock runs on, while the visit count and direction are updated regardless,
    // so a repeated open still counts.
    if (reset) time = 0;
    ++visitCount;
    direction = dir;
}

UITweenType UIModel::Invert(UITweenType tweentype) {
    switch (tweentype) {
        case UITweenType::Left: return UITweenType::Right;
        case UITweenType::Right: return UITweenType::Left;
        case UITweenType::Up: return UITweenType::Down;
        case UITweenType::Down: return UITweenType::Up;
        default: return tweentype;
    }
}

}  // namespace Module
