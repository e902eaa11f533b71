#pragma once
// StoreUIChinese: the advertisement store page ("StoreUIChinese") of the China channels. Each
// opening fills its fixed tiles, in layout order, with the advertisement offers of store
// position 8 in table order; tiles beyond the last offer keep what they show.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/screens/ShopItemChinese.h"

namespace Game {

class StoreUIChinese final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "StoreUIChinese";
    // The store position of the page's advertisement offers.
    static constexpr int32_t AdsShowPosition = 8;

    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<ShopItemChinese>> itemList;
    engine::Ref<engine::Transform> title;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnBack();
};

}  // namespace Game
