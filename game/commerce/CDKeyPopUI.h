#pragma once
// CDKeyPopUI: the redeem-code popup: keeps the typed code; OK does nothing (redeem codes are not
// redeemed); Cancel leaves through the exit hook.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class CDKeyPopUI : public Module::UIViewBase {
public:
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::InputField> inputField;
    // The code typed so far.
    std::string cdkey;

    // Binds the buttons and the input's changes.
    void OnChildStart() override;
    // An open starts: cdkey = "".
    void OnOpenStart() override;

protected:
    // Removes every listener.
    void OnDestroy() override;

private:
    engine::UIEvent<>::Key m_okKey = 0;
    engine::UIEvent<>::Key m_cancelKey = 0;
    engine::UIEvent<const std::string&>::Key m_inputKey = 0;
};

}  // namespace Game
