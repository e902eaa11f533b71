#pragma once
// ShopItemChinese: the offer tile of the advertisement store page ("StoreUIChinese") and the base
// of the timed and in-level shop tiles. It shows the bag's title and icon and, per reward slot,
// the content's icon and "×" with its count times the bag's product. The base's tap does nothing:
// the derived tiles sell in their own way.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "game/commerce/RewardBag.h"

namespace Game {

class ShopItemChinese : public Module::UIBtnBase {
public:
    // One content slot of the tile.
    struct RewardInfo {
        engine::Ref<engine::Image> rewardIcon;
        engine::Ref<engine::Text> rewardCount;
    };

    engine::Ref<engine::Text> titile;
    engine::Ref<engine::Text> off;
    engine::Ref<engine::Image> icon;
    std::vector<RewardInfo> rewardInfo;
    engine::Ref<engine::SceneObject> adsBuy;
    // The text of the remaining time, inside its own row object.
    engine::Ref<engine::Text> remainTime;
    std::shared_ptr<RewardBag> reward;

    // The multiplier the tile grants with (1 here and in the derived tiles).
    virtual float rewardBeishu() { return 1.0f; }
    virtual void SetItem(std::shared_ptr<RewardBag> rewardBag);

protected:
    void DefaultListener() override {}

private:
    // Counts the fillings, so an icon of an earlier bag is dropped.
    int32_t m_filling = 0;
};

}  // namespace Game
