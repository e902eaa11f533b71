/*
 * Binds the names in the stored view trees to members of the two gate views; a member can be
 * renamed freely in C++, but the quoted names must keep matching the trees.
 */
#include "game/commerce/GateScreenComponents.h"

#include "framework/ui/UIFrameworkComponents.h"
#include "game/commerce/AgeTipPopup.h"
#include "game/commerce/OpenAppUI.h"

namespace Game {

void RegisterGateScreenComponents() {
    Module::RegisterViewFields<OpenAppUI>("OpenAppUI")
        .Field("tipBtn", &OpenAppUI::tipBtn)
        .Field("closeTipBtn", &OpenAppUI::closeTipBtn)
        .Field("tipWindow", &OpenAppUI::tipWindow)
        .Field("timeline", &OpenAppUI::timeline)
        .Field("chinaObj", &OpenAppUI::chinaObj);
    Module::RegisterViewFields<AgeTipPopup>("AgeTipPopup").Field("closeBtn", &AgeTipPopup::closeBtn);
}

}  // namespace Game
