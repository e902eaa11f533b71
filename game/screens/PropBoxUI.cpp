/*
 * Shows one supply box and lets it be claimed once. Refresh resets the state and builds content;
 * the single button and OnExit go straight to Get, while the five-fold button first waits for the
 * advertisement's answer. Get is the one place that grants, and its claimed flag settles which
 * path wins. Answers that arrive late are matched against m_opening.
 */
#include "game/screens/PropBoxUI.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/DataMgr.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UISequence.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapBag.h"
#include "game/commerce/IapResult.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/PropBox.h"
#include "game/level/PropsCreator.h"
#include "game/screens/RewardUI.h"
#include "game/screens/ScreenButtons.h"

namespace Game {

void PropBoxUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(danbei, this, &PropBoxUI::OnDanbei);
    WireClick(duobei, this, &PropBoxUI::OnDuobei);
}

void PropBoxUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // Raised first, so callbacks still waiting from an earlier opening no longer match and cannot
    // touch the state reset below.
    ++m_opening;
    claimed = false;
    m_adsRunning = false;
    content.reset();
    SetButtonsInteractable(true);
    PropBox* box = nullptr;
    if (!args.empty())
        if (PropBox* const* p = std::any_cast<PropBox*>(&args[0])) box = *p;
    // content is empty from here on, so a later press closes the window and returns to the HUD
    // without granting anything.
    if (!box) {
        engine::Log::Info("SupplyBox: opened without a supply box; nothing to take");
        return;
    }
    for (const MoneyGameo& entry : go)
        if (engine::SceneObject* o = entry.go.Get()) o->SetActive(entry.monty == box->type);
    MoneyInfo* money = MoneyInfo::GetMoneyEntity(box->type);
    if (money) {
        const engine::Ref<engine::Image> target = rewardIcon;
        const engine::Ref<PropBoxUI> self(this);
        const int32_t opening = m_opening;
        money->GetIcon("MiniIcon", [target, self, opening](std::shared_ptr<engine::Sprite> sprite) {
            const PropBoxUI* view = self.Get();
            if (!view || view->m_opening != opening) return;
            if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
        });
    }
    const int32_t amount = box->creator ? box->creator->count : 0;
    if (engine::Text* t = rewardCount.Get()) t->text = "×" + std::to_string(amount);
    // Uses the same amount as the text: a creator count of 20 shows ×20 and is claimed as 20 times
    // 1, or 20 times 5 after the advertisement. Without a currency or its table row content stays
    // empty.
    if (money && money->dbData) content = Commercialize::GetRewardContent(money->dbData->ID, static_cast<float>(amount));
}

void PropBoxUI::OnExit(const Module::UIArgs& args) {
    (void)args;
    // The base exit is not called, because Get closes the window itself; leaving this way takes
    // the single reward instead of losing it.
    Get(1);
}

void PropBoxUI::OnDanbei() { Get(1); }

void PropBoxUI::OnDuobei() {
    if (claimed || m_adsRunning) return;
    bag = Commercialize::GetRewardBag(Module::ExtendUtil::ToInt(Module::DataMgr::CommonData(AdsOfferCommonId)));
    auto offer = std::dynamic_pointer_cast<IapBag>(bag);
    if (!offer) {
        engine::Log::Info("SupplyBox: no advertisement offer under common value " + std::to_string(AdsOfferCommonId));
        return;
    }
    // The flag and the buttons change before GetReward, since an answer given during the call
    // undoes both; in the other order they would stay locked after it.
    m_adsRunning = true;
    SetButtonsInteractable(false);
    const engine::Ref<PropBoxUI> self(this);
    const int32_t opening = m_opening;
    offer->GetReward(
        [self, opening](const IapResultPtr& result) {
            PropBoxUI* view = self.Get();
            if (!view || view->m_opening != opening) return;
            view->m_adsRunning = false;
            // OnExit can still claim the box while the advertisement runs. In that case the
            // buttons stay off and the five-fold grant is skipped.
            if (view->claimed) return;
            view->SetButtonsInteractable(true);
            if (result && result->result == IapResultMessage::Success) view->Get(AdsMultiple);
        },
        IapRewardFlag{});
}

void PropBoxUI::Get(float beishu) {
    if (claimed) return;
    // Set before the grant, so a call that comes back into Get while granting finds the box
    // already taken.
    claimed = true;
    SetButtonsInteractable(false);
    if (content) content->GetReward(beishu, Module::RewardFlag{});
    Module::UIController& ui = Module::UIController::Instance();
    ui.Close(WindowName, Module::UITweenType::None);
    if (!content) {
        ui.Open("GameUI", Module::UITweenType::None, Module::OpenFlag::Insertion);
        return;
    }
    auto chain = Module::UISequence::Create();
    // RewardUI looks up its argument by the exact type std::shared_ptr<Module::IRewardObject>, so
    // the content is converted here; stored as a pointer to RewardContent it would not be found.
    chain->Add(std::string(RewardUI::WindowName), Module::UITweenType::None, Module::OpenFlag::Inorder,
               {std::shared_ptr<Module::IRewardObject>(content)});
    chain->OnComplete([] { Module::UIController::Instance().Open("GameUI", Module::UITweenType::None, Module::OpenFlag::Insertion); });
    chain->Popup();
}

void PropBoxUI::SetButtonsInteractable(bool value) {
    if (Module::UIBtnBase* b = danbei.Get()) b->SetInteractable(value);
    if (Module::UIBtnBase* b = duobei.Get()) b->SetInteractable(value);
}

}  // namespace Game
