/*
 * Ties the close button to UIController's Back until the popup is destroyed.
 */
#include "game/commerce/AgeTipPopup.h"

#include "framework/ui/UIController.h"

namespace Game {

void AgeTipPopup::OnChildStart() {
    // The lambda holds a Ref and checks it, so a click acts only while the view still resolves.
    if (engine::Button* button = closeBtn.Get()) m_closeKey = button->onClick.AddListener([self = engine::Ref<AgeTipPopup>(this)] {
        if (AgeTipPopup* view = self.Get()) view->OnClose();
    });
}

void AgeTipPopup::OnClose() { Module::UIController::Instance().Back(); }

void AgeTipPopup::OnDestroy() {
    if (engine::Button* button = closeBtn.Get()) button->onClick.RemoveListener(m_closeKey);
    m_closeKey = 0;
    UIViewBase::OnDestroy();
}

}  // namespace Game
