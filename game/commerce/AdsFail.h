#pragma once
// AdsFail: the advertisement failure popup; its button closes it with its own transition.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class AdsFail : public Module::UIViewBase {
public:
    engine::Ref<engine::Button> ok;

    // Binds ok to OnOk.
    void OnChildStart() override;
    // Closes the window with the transition it was opened with.
    void OnOk();

protected:
    // Removes the button listener.
    void OnDestroy() override;

private:
    engine::UIEvent<>::Key m_okKey = 0;
};

}  // namespace Game
