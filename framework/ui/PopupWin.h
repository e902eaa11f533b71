/*
 * Holds references to a popup's widgets and gathers named callbacks in a list. Open and Close are
 * empty and no callback is called here, so adding a listener only makes the list longer.
 */
#pragma once
// A small popup component with no behaviour of its own: its states are only collected.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Module {

struct PopupState {
    std::string Name;
    bool isFocus = false;
    std::function<void()> callBack;
};

class PopupWin : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_content;
    std::vector<engine::Ref<engine::Button>> m_btnList;
    engine::Ref<engine::CanvasGroup> m_backGround;
    std::vector<engine::Color> m_fontColor;
    std::vector<PopupState> statList;

    // Null while no title widget is set, so callers must check; Content behaves the same.
    engine::Text* Title() const { return m_title.Get(); }
    engine::Text* Content() const { return m_content.Get(); }
    // Names are not compared: adding one twice keeps two entries, in the order added.
    void AddListener(std::string name, bool isFourse, std::function<void()> Fun) {
        statList.push_back(PopupState{std::move(name), isFourse, std::move(Fun)});
    }
    void Open() {}
    void Close() {}
};

}  // namespace Module
