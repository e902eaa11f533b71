#pragma once
// ShopItem: the pooled offer tile of "StoreUI" (the window's part "ShopItem"). It shows the bag's
// title and icon, one icon and "X {0}" count per content slot, and either the price with its sale
// badge (a paid offer) or the watch button (an advertisement offer). A tap buys the bag through
// the offer flow and opens the reward popup on success; taps during the tile's own flow are
// ignored.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "game/commerce/RewardBag.h"

namespace Game {

class ShopItem final : public Module::UIBtnBase {
public:
    // The asset name of the tile, a part of "StoreUI".
    static constexpr const char* PartName = "ShopItem";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    // The text inside the sale badge (the badge is its parent object).
    engine::Ref<engine::Text> off;
    engine::Ref<engine::Text> costCount;
    engine::Ref<engine::SceneObject> adsButton;
    engine::Ref<engine::SceneObject> BuyButton;
    std::vector<engine::Ref<engine::Image>> rewardIcon;
    std::vector<engine::Ref<engine::Text>> rewardCount;
    std::shared_ptr<RewardBag> reward;

    // The badge text of a sale: (1 − sale) as "P0", a line break, language text 1007.
    static std::string SaleText(float sale);

    void SetItem(std::shared_ptr<RewardBag> bag);
    // The tile's buy flow is running (its attempt is still open).
    bool pending() const;

protected:
    void DefaultListener() override;

private:
    bool m_pending = false;
    // Counts the fillings, so an icon of an earlier bag is dropped.
    int32_t m_filling = 0;
};

}  // namespace Game
