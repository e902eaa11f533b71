/*
 * Runs the limited offer window from its opening to the taken reward or the confirmed leave.
 * Refresh reads the controller's offer into rewardBag, and Update, OnOk and OnBack work from that
 * field, where null means nothing to take. m_pending blocks a second request while one runs, and
 * isCancle lets Update write the countdown into the leave question. Callbacks hold a Ref and look
 * the window up anew, since an answer can come after it is gone.
 */
#include "game/screens/LimitRewardUI.h"

#include <string>
#include <utility>

#include "engine/core/Screen.h"
#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Tools.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/Currency.h"
#include "game/commerce/IapResult.h"
#include "game/level/BattleController.h"
#include "game/progression/LimitRewardCtrl.h"
#include "game/screens/RewardUI.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

// An absent part is ignored, and SetActive is called only when the state really changes.
void Show(engine::Component* part, bool shown) {
    if (!part) return;
    engine::SceneObject* object = part->gameObject();
    if (object->activeSelf() != shown) object->SetActive(shown);
}

std::string Text(const char* key) { return Module::Language::GetContent(key); }

}  // namespace

void LimitRewardUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(ok, this, &LimitRewardUI::OnOk);
    WireClick(back, this, &LimitRewardUI::OnBack);
    engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (first && first->childCount() > 0)
        first->GetChild(0)->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
}

void LimitRewardUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    LimitRewardCtrl* ctrl = BattleController::GetCtrl<LimitRewardCtrl>();
    if (ctrl && ctrl->reward()) ctrl->enterUI = true;
}

void LimitRewardUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    isCancle = false;
    const LimitRewardCtrl* ctrl = BattleController::GetCtrl<LimitRewardCtrl>();
    auto* current = ctrl ? dynamic_cast<CommonLimitRewardBag*>(ctrl->reward()) : nullptr;
    // Shares ownership of the bag, so the window can go on using it after the controller moves to
    // another offer. An offer of another type counts as none.
    rewardBag = current ? std::static_pointer_cast<CommonLimitRewardBag>(current->shared_from_this()) : nullptr;
    if (rewardBag) {
        ShowOffer(*rewardBag);
        return;
    }
    Show(yuanjia.Get(), false);
    Show(price.Get(), false);
    Show(adsIcon.Get(), false);
    if (engine::Text* t = title.Get()) t->text.clear();
    HideCells(0);
    if (Module::UIBtnBase* b = ok.Get()) b->SetInteractable(false);
}

void LimitRewardUI::ShowOffer(CommonLimitRewardBag& bag) {
    const auto paid = std::dynamic_pointer_cast<Currency>(bag.iap());
    Show(yuanjia.Get(), paid != nullptr);
    Show(price.Get(), paid != nullptr);
    if (paid) {
        const auto row = paid->GetData<Module::IapData>();
        // Without a data row the undiscounted price shows as 0.
        if (engine::Text* t = yuanjia.Get()) t->text = Text(OrignPriceKey) + Module::StringFormat::Format("{0}", row ? row->orignPrice : 0.0f);
        if (engine::Text* t = price.Get()) t->text = paid->price();
    }
    const engine::Ref<LimitRewardUI> self(this);
    const std::shared_ptr<CommonLimitRewardBag> shown = rewardBag;
    bag.GetIcon("Normal", [self, shown](std::shared_ptr<engine::Sprite> sprite) {
        LimitRewardUI* view = self.Get();
        if (!view || view->rewardBag != shown) return;  // a later offer took the window
        if (engine::Image* image = view->icon.Get()) image->sprite = std::move(sprite);
    });
    Show(adsIcon.Get(), std::dynamic_pointer_cast<AdsIap>(bag.iap()) != nullptr);
    if (engine::Text* t = title.Get()) t->text = bag.GetText("Title");
    const auto& contents = bag.content();
    size_t i = 0;
    // Cell i shows content i. With four cells and two contents the loop ends at 2 and HideCells
    // hides cells 2 and 3; contents beyond the last cell are not shown.
    for (; i < rewardIcon.size() && i < contents.size(); ++i) {
        LimitRewardIcon* cell = rewardIcon[i].Get();
        if (!cell) continue;
        Show(cell, true);
        cell->SetReward(contents[i].get());
    }
    HideCells(i);
    // Has to follow the price and advertisement steps, because a blocked offer replaces their
    // result: the price text carries the reason, even for an offer paid by advertisement.
    const bool blocked = bag.stationCode() == 2;
    if (blocked) {
        Show(adsIcon.Get(), false);
        Show(price.Get(), true);
        if (engine::Text* t = price.Get()) t->text = bag.GetText("connotGet");
    }
    if (Module::UIBtnBase* b = ok.Get()) b->SetInteractable(!blocked);
}

void LimitRewardUI::HideCells(size_t from) {
    for (size_t i = from; i < rewardIcon.size(); ++i) Show(rewardIcon[i].Get(), false);
}

std::string LimitRewardUI::TimeText(float s, const char* key) { return Module::ExtendUtil::ToTimeShow(s, Text(key)); }

void LimitRewardUI::Update() {
    UIViewBase::Update();
    const float s = rewardBag ? rewardBag->remainTime() : 0.0f;
    // Exactly 60 seconds already uses the short format; 60.5 still uses the long one.
    if (engine::Text* t = remainTime.Get()) t->text = TimeText(s, rewardBag && s > LongTimeFrom ? LongTimeKey : ShortTimeKey);
    if (isCancle) Module::CommonPopup::UpdateContent(TimeText(s, LeaveKey));
}

void LimitRewardUI::OnOk() {
    if (!rewardBag || m_pending || rewardBag->stationCode() == 2) return;
    // Set before the request, so an answer that arrives inside GetReward can clear it again.
    m_pending = true;
    const engine::Ref<LimitRewardUI> self(this);
    // This copy keeps the bag for the reward popup after the window's own pointer is cleared.
    const std::shared_ptr<CommonLimitRewardBag> bag = rewardBag;
    bag->GetReward(
        [self, bag](const IapResultPtr& result) {
            LimitRewardUI* view = self.Get();
            if (view) view->m_pending = false;
            // After a failure the window stays open with its offer, and OK can be tried again.
            if (!result || result->result != IapResultMessage::Success) return;
            if (view) {
                view->rewardBag = nullptr;  // taken: the leaving window offers nothing more
                view->OnExit({});
            }
            // Outside the window check, so the reward is shown even if the window closed in the
            // meantime.
            if (!bag->content().empty()) RewardUI::OpenRewardUI(bag->content().front());
        },
        IapRewardFlag::None);
    // A dropped request (the advertisement cooldown) leaves no attempt and never answers.
    if (!bag->iap()->result()) m_pending = false;
}

void LimitRewardUI::OnBack() {
    isCancle = true;
    const float s = rewardBag ? rewardBag->remainTime() : 0.0f;
    const engine::Ref<LimitRewardUI> self(this);
    Module::CommonPopup::Popup(Text(TitleKey), TimeText(s, LeaveKey), nullptr,
                               {Module::PupupOption::Cancel(
                                    [self] {
                                        if (LimitRewardUI* view = self.Get()) view->isCancle = false;
                                    },
                                    Text(StayKey)),
                                Module::PupupOption(
                                    [self] {
                                        if (LimitRewardUI* view = self.Get()) view->OnExit({});
                                    },
                                    Text(QuitKey))});
    // The question ends with any later show or close of the box, so the countdown never writes
    // into another box.
    m_popupWatch = Module::CommonPopup::onPopup.Subscribe([self](bool) {
        if (LimitRewardUI* view = self.Get()) view->isCancle = false;
    });
}

}  // namespace Game
