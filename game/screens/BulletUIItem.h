#pragma once
// BulletUIItem: one pooled tile of the ammunition shop ("UI/BulletUI/ShopItem"). The tile's own
// tap does nothing; its inner buy button runs the offer's flow. A purchase reports the
// ammunition made ("BulletCreat", the first content's amount rounded half to even), opens the
// reward popup and plays "zidan_cg"; an offer that cannot be received now (a full bag) answers
// with the message of keys 701 and 704. Taps during the tile's own flow are ignored.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "game/commerce/RewardBag.h"

namespace Game {

class BulletUIItem final : public Module::UIBtnBase {
public:
    static constexpr const char* BuySound = "zidan_cg";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> miniIcon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> off;
    engine::Ref<engine::Text> costCount;
    engine::Ref<engine::Text> rewardCount;
    engine::Ref<engine::SceneObject> adsButton;
    engine::Ref<engine::SceneObject> BuyButton;
    engine::Ref<Module::UIBtnBase> BuyBtn;
    std::shared_ptr<RewardBag> reward;
    // The buy button's handler is bound (once per tile).
    bool isSet = false;

    // The ammunition a purchase reports: the amount rounded to the nearest whole, halves to even.
    static int32_t CreatedCount(float finalCount);

    void SetItem(std::shared_ptr<RewardBag> bag);
    void SetBtnOnClick();

protected:
    void DefaultListener() override {}

private:
    bool m_pending = false;
    // Counts the fillings, so an icon of an earlier bag is dropped.
    int32_t m_filling = 0;
};

}  // namespace Game
