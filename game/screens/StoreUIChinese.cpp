/*
 * Hands the page's advertisement offers to its fixed tiles each time the window refreshes.
 */
#include "game/screens/StoreUIChinese.h"

#include <memory>

#include "engine/core/Screen.h"
#include "framework/core/Tools.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "game/commerce/Commercialize.h"
#include "game/screens/ScreenButtons.h"

namespace Game {

void StoreUIChinese::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(back, this, &StoreUIChinese::OnBack);
    if (engine::Transform* t = title.Get()) t->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
}

void StoreUIChinese::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    size_t i = 0;
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereList()) {
        if (row->showPosition != AdsShowPosition) continue;
        // Offers beyond the last tile are dropped. With 4 tiles and 6 matching rows, the fifth
        // matching row ends the loop.
        if (i >= itemList.size()) break;
        if (ShopItemChinese* tile = itemList[i].Get())
            tile->SetItem(std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(row)));
        // Advances even when the slot's tile is missing, so that slot uses up its offer and later
        // tiles keep their positions.
        ++i;
    }
}

void StoreUIChinese::OnBack() { OnExit({}); }

}  // namespace Game
