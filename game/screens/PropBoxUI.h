#pragma once
// PropBoxUI: the supply box ("SupplyBox"), opened by a supply-box prop with the prop as its only
// argument. It shows the box's currency and amount; the player takes it once, or five times over
// by watching the advertisement offer of common value 33005. Every way out (either button, the
// back key) claims the box once: a second tap, or an advertisement answering after the single
// claim, grants nothing. The claim queues the window's close and a chain of the reward popup whose
// end returns to the HUD ("GameUI", Insertion).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/IRewardBag.h"
#include "game/commerce/MoneyType.h"
#include "game/commerce/RewardContent.h"

namespace Game {

class PropBoxUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "SupplyBox";
    // The common value naming the advertisement offer of the five-fold claim.
    static constexpr int32_t AdsOfferCommonId = 33005;
    static constexpr float AdsMultiple = 5.0f;

    // An object shown for one currency.
    struct MoneyGameo {
        MoneyType monty = MoneyType::Cash;
        engine::Ref<engine::SceneObject> go;
    };

    engine::Ref<Module::UIBtnBase> danbei;
    engine::Ref<Module::UIBtnBase> duobei;
    engine::Ref<engine::Image> rewardIcon;
    std::vector<MoneyGameo> go;
    engine::Ref<engine::Text> rewardCount;
    // The advertisement offer last used.
    std::shared_ptr<IRewardBag> bag;
    // The box's reward.
    std::shared_ptr<RewardContent> content;
    // This opening's box has been claimed.
    bool claimed = false;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnExit(const Module::UIArgs& args) override;

    void OnDanbei();
    void OnDuobei();
    // Grants the reward beishu times over (once per opening) and leaves through the reward popup.
    void Get(float beishu);

private:
    void SetButtonsInteractable(bool value);
    // Counts the openings, so an icon or advertisement answer of an earlier one is dropped.
    int32_t m_opening = 0;
    bool m_adsRunning = false;
};

}  // namespace Game
