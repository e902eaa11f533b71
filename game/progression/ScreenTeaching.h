#pragma once
// ScreenTeaching: a lesson that walks the player through the in-level screens. Each of its steps
// arms one widget of an open window: the mask opens, the step's hint shows, the widget is lifted
// above the mask, and a tap inside the widget's rectangle runs the step's action.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"
#include "game/progression/Teaching.h"

namespace Game {

class ScreenTeaching : public Teaching {
public:
    using Teaching::Teaching;

protected:
    // The view of the open window `win`, or null.
    template <class T>
    static T* View(const std::string& win) {
        const Module::UIObjectPtr record = Module::UIController::Instance().Get(win);
        return record ? dynamic_cast<T*>(record->viewBase()) : nullptr;
    }
    // Opens the mask, shows the panel and hint `child`, lifts `widget` and runs `onTap` on the
    // next tap inside its rectangle.
    void ArmTap(int32_t child, engine::SceneObject* widget, std::function<void()> onTap);
    // ArmTap for a button whose tap goes on in the usual order: the mask's actions cleared, the
    // lift removed, the button clicked by code, the hint hidden, then the next step.
    void ArmClick(int32_t child, Module::UIBtnBase* button, std::string label);
    // The HUD's upgrade button as the first step: the locks, "GameTeachStart", the button shown
    // and the top row laid out again, then ArmClick with hint 0. False without the button.
    bool ArmHudUpgradeButton();
    // Logs that a step cannot arm because the layout lacks `widget`; the lesson stays where it is.
    void MissingWidget(const char* widget) const;
};

}  // namespace Game
