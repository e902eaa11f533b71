/*
 * Keeps the popup's button bound to OnOk from start to destruction, using the saved listener key
 * to unbind it.
 */
#include "game/commerce/AdsFail.h"

#include "framework/ui/UIController.h"

namespace Game {

void AdsFail::OnChildStart() {
    if (engine::Button* button = ok.Get()) m_okKey = button->onClick.AddListener([self = engine::Ref<AdsFail>(this)] {
        if (AdsFail* view = self.Get()) view->OnOk();
    });
}

void AdsFail::OnOk() {
    // Without a model the window closes with no tween.
    Module::UIController::Instance().Close(winName, model ? model->tweenType : Module::UITweenType::None);
}

void AdsFail::OnDestroy() {
    if (engine::Button* button = ok.Get()) button->onClick.RemoveListener(m_okKey);
    m_okKey = 0;
    UIViewBase::OnDestroy();
}

}  // namespace Game
