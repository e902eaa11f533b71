#pragma once
// PayFailUI: the payment failure popup: shows the text it is opened with; its button leaves it
// through the exit hook.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class PayFailUI : public Module::UIViewBase {
public:
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Button> close;

    // Binds close to OnExit.
    void OnChildStart() override;
    // des shows the text form of argument 0 (empty without one).
    void Refresh(const Module::UIArgs& args) override;

protected:
    // Removes the button listener.
    void OnDestroy() override;

private:
    engine::UIEvent<>::Key m_closeKey = 0;
};

// The text form of an open argument: texts as they are, numbers in their default form; empty
// for anything else.
std::string ArgumentText(const std::any& value);

}  // namespace Game
