#pragma once
// AgeTipPopup: the age-rating popup of the main menu; its close button goes back, which closes
// the popup.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class AgeTipPopup : public Module::UIViewBase {
public:
    engine::Ref<engine::Button> closeBtn;

    // Binds closeBtn to OnClose.
    void OnChildStart() override;
    // Goes back (UIController::Back).
    void OnClose();

protected:
    // Removes the button listener.
    void OnDestroy() override;

private:
    engine::UIEvent<>::Key m_closeKey = 0;
};

}  // namespace Game
