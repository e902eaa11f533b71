#pragma once
// JessicaShopItem: one pooled row of the merchant's store (the window's part "ShopItem"). A row
// sells one merchant good: a priced good paid in cash or gemstones, or a good granted through the
// offer of its row's adsId. The two full-heal goods restore the player's health in full and can
// be pressed only while it is below its maximum. While the row's offer attempt runs it takes no
// taps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "game/commerce/GameReward.h"
#include "game/commerce/RewardBag.h"
#include "game/screens/OfferAttempt.h"

namespace Game {

class JessicaStore;

class JessicaShopItem final : public Module::UIBtnBase {
public:
    static constexpr const char* PartName = "ShopItem";
    // The badge shows discounts larger than this.
    static constexpr float OffEpsilon = 0.0001f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    // The discount text, inside its badge object.
    engine::Ref<engine::Text> off;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costCount;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;
    // The description of a full-heal row.
    engine::Ref<engine::Text> manxueDes;
    engine::Ref<engine::SceneObject> adsButton;
    engine::Ref<engine::SceneObject> BuyButton;

    int32_t index = 0;
    std::shared_ptr<GameReward> ga;
    // What a tap buys: the good itself, or the offer bag of its adsId.
    std::shared_ptr<IRewardBag> reward;
    engine::Ref<JessicaStore> storeUI;

    // The badge text: the discount as "P0", a line break, language text 1007.
    static std::string OffText(float value);
    // The good is one of the two full-heal goods.
    static bool IsFullHeal(const GameReward& good);

    // Fills the row; `callback` runs once its pictures are in place.
    void SetItem(int32_t rowIndex, std::shared_ptr<GameReward> good, std::function<void()> callback);

protected:
    void DefaultListener() override;
    void OnEnable() override;

private:
    // The offer bag the row buys, null for a priced good.
    RewardBag* offer() const;
    void BuyPriced();
    void HealThroughOffer();
    void TakeOffer();
    // Pressable: no attempt runs, and a full-heal row only below full health.
    void UpdatePressable();

    OfferAttempt m_attempt;
    // Counts the fillings, so an icon of an earlier good is dropped.
    int32_t m_filling = 0;
};

}  // namespace Game
