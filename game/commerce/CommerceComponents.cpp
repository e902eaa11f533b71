/*
 * Tells the view-field registry which member each stored field name fills, for three windows.
 */
#include "game/commerce/CommerceComponents.h"

#include "framework/ui/UIFrameworkComponents.h"
#include "game/commerce/AdsFail.h"
#include "game/commerce/CDKeyPopUI.h"
#include "game/commerce/PayFailUI.h"

namespace Game {

void RegisterCommerceComponents() {
    Module::RegisterViewFields<AdsFail>("AdsFail").Field("ok", &AdsFail::ok);
    Module::RegisterViewFields<PayFailUI>("PayFailUI").Field("des", &PayFailUI::des).Field("close", &PayFailUI::close);
    // The quoted names must match the stored tree; the C++ members behind them can be renamed
    // freely.
    Module::RegisterViewFields<CDKeyPopUI>("CDKeyPopUI")
        .Field("okBtn", &CDKeyPopUI::okBtn)
        .Field("cancelBtn", &CDKeyPopUI::cancelBtn)
        .Field("inputField", &CDKeyPopUI::inputField);
}

}  // namespace Game
