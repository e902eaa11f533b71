/*
 * Tests the expectation from the manager inwards to the view, and the first condition that fails
 * supplies the reason.
 */
#include "WindowOnTop.h"

#include "framework/ui/UIController.h"

namespace tomb {

std::string WhyWindowNotOnTop(const std::string& window) {
    if (!Module::UIController::HasInstance()) return "there is no window manager yet";
    const Module::UIController& windows = Module::UIController::Instance();
    const Module::UIObjectPtr top = windows.currentUI();
    if (!top) return "the window stack is empty";
    if (top->winName() != window) {
        std::string stack;
        // The separator is skipped while the text is still empty, so two windows A and B give "A,
        // B".
        for (const auto& w : windows.winList()) stack += (stack.empty() ? "" : ", ") + w->winName();
        return "the window on top is " + top->winName() + " (stack: " + stack + ")";
    }
    if (!top->isActive()) return "its view is not loaded";
    return {};
}

}  // namespace tomb
