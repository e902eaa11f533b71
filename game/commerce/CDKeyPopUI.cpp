/*
 * Ties the popup's controls to the view: an opening starts with an empty code, each edit
 * overwrites the stored text, and the listener keys taken at start are handed back at destruction.
 */
#include "game/commerce/CDKeyPopUI.h"

namespace Game {

void CDKeyPopUI::OnChildStart() {
    const engine::Ref<CDKeyPopUI> self(this);
    if (engine::Button* button = okBtn.Get()) m_okKey = button->onClick.AddListener([] {});
    // The listener holds a Ref and asks it for the view on each click, so nothing runs once Get()
    // answers null.
    if (engine::Button* button = cancelBtn.Get()) m_cancelKey = button->onClick.AddListener([self] {
        if (CDKeyPopUI* view = self.Get()) view->OnExit({});
    });
    if (engine::InputField* field = inputField.Get()) m_inputKey = field->onValueChanged.AddListener([self](const std::string& text) {
        if (CDKeyPopUI* view = self.Get()) view->cdkey = text;
    });
}

void CDKeyPopUI::OnOpenStart() { cdkey.clear(); }

void CDKeyPopUI::OnDestroy() {
    if (engine::Button* button = okBtn.Get()) button->onClick.RemoveListener(m_okKey);
    if (engine::Button* button = cancelBtn.Get()) button->onClick.RemoveListener(m_cancelKey);
    if (engine::InputField* field = inputField.Get()) field->onValueChanged.RemoveListener(m_inputKey);
    m_okKey = m_cancelKey = m_inputKey = 0;
    UIViewBase::OnDestroy();
}

}  // namespace Game
