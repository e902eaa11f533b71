#pragma once
// StoreUI: the tabbed store ("StoreUI") of the non-China channels. Tabs 0–2 list the paid offers
// of purchase type index + 1 and the store's advertisement offers of that type as pooled
// "ShopItem" tiles (advertisement offers first, each kind by level; offers that cannot be taken,
// owned content among them, get no tile). Tab 3 shows the premium pack's contents; its button
// buys the pack through its offer and, once paid, pops one reward popup per content in order.
// Every opening fills the current tab again.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/ToggleTree.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/RewardBag.h"
#include "game/screens/ShopItem.h"
#include "game/screens/StoreButton.h"

namespace Game {

class StoreUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "StoreUI";
    // The purchase type of the premium pack.
    static constexpr int32_t PremiumType = 4;
    // Tabs below this index list offers; the others show the premium pack.
    static constexpr int32_t OfferTabs = 3;
    // The store position of the advertisement offers listed by the tabs.
    static constexpr int32_t AdsShowPosition = 1;

    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<Module::ToggleTree> toggleTree;
    std::vector<engine::Ref<StoreButton>> toggleButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<ShopItem>> lastItem;
    int32_t currindex = 0;
    engine::Ref<engine::SceneObject> gaojiBan;
    engine::Ref<Module::UIBtnBase> gaojiButton;
    std::vector<engine::Ref<engine::Text>> rewardDes;

    // The premium pack: the bag of the first purchase row of the premium type; null without one.
    static std::shared_ptr<RewardBag> PremiumPack();

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;

    void OnToggleButton(Module::ToggleTreeStation from, Module::ToggleTreeStation to, int32_t index);
    void OnGaoji();
    void OnBack();

private:
    void FillOffers(int32_t index);
    void FillPremium();
    void SortTiles();
    // The premium button is pressable while the pack can be bought and no purchase of it runs.
    void UpdateGaojiButton();
    // Counts the fillings of the tile list, so a tile arriving for an earlier one goes back.
    int32_t m_filling = 0;
    std::shared_ptr<RewardBag> m_premium;
    bool m_premiumRunning = false;
};

}  // namespace Game
