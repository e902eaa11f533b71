#pragma once
// The window system's enumerations and the open state of one loaded view.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace Module {

class UIObject;

// The window transitions.
enum class UITweenType : int32_t { None = 0, Fade = 1, Left = 2, Right = 3, Up = 4, Down = 5, Scale = 6 };
// How an open treats the stack: push, or return to the window when it is in the stack.
enum class OpenFlag : int32_t { Inorder = 0, Insertion = 1 };
// How a window was reached.
enum class UIOpenDirection : int32_t { Forward = 0, Backward = 1, Stay = 2 };

// The arguments of an open, handed to the view's Refresh.
using UIArgs = std::vector<std::any>;

// Created by the view's Init and owned by the view: lost when the view is destroyed.
class UIModel {
public:
    // The transition, mode and kind of the last open.
    UITweenType tweenType = UITweenType::None;
    OpenFlag flag = OpenFlag::Inorder;
    bool isPopup = false;
    UIArgs args;
    // Seconds since the last real open (unscaled, times the game speed, also while paused).
    float time = 0;
    // The window on top before this one was opened or returned to.
    std::shared_ptr<UIObject> lastUI;
    // Opens since the view was loaded (re-opens of the window on top included).
    int32_t visitCount = 0;
    UIOpenDirection direction = UIOpenDirection::Forward;

    // Advances `time` by TimeHelper::unscaledDeltaTimeIgnorePause.
    void UpdateModel();
    // Sets the four open values, `time` 0 when `reset`, one more visit, the direction.
    void RefreshModel(bool reset, UITweenType tweentype, OpenFlag openFlag, bool ispopup, const UIArgs& openArgs, UIOpenDirection dir);
    // Left <-> Right, Up <-> Down, every other value unchanged.
    static UITweenType Invert(UITweenType tweentype);
};

}  // namespace Module
