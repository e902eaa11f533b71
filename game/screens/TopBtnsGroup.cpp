/*
 * Runs the row of buttons at the top of the level screen. Start wires the taps, sets the first
 * visibility from the completed teachings and subscribes to the events that change it later.
 * Badges are switched on by events and off by taps. The hint button is handled apart: LateUpdate
 * polls the progress marker for it, and its tap offers a free or a paid hint. Because the row's
 * position depends on how many buttons are hidden, RefeshGridPos has to follow a change of
 * visibility.
 */
#include "game/screens/TopBtnsGroup.h"

#include <algorithm>
#include <string>

#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UIController.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapBag.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/level/PropsBase.h"
#include "game/level/ProgressCtrl.h"
#include "game/level/ProgressTips.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"
#include "game/progression/LimitRewardCtrl.h"
#include "game/progression/TeachingManager.h"

namespace Game {
namespace {

void Show(const engine::Ref<Module::UIBtnBase>& btn, bool shown) {
    if (Module::UIBtnBase* b = btn.Get()) b->OnActive(shown);
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    // Skips objects already in the wanted state, so repeated events do not toggle them again.
    if (engine::SceneObject* s = o.Get(); s && s->activeSelf() != active) s->SetActive(active);
}

// The hint through the level's objectives; the free one is recorded once it succeeded.
void ClaimHint(bool free) {
    // Looked up when the popup's option is pressed, because the level's controller may have
    // changed or gone since the popup opened.
    ProgressCtrl* progress = BattleController::GetCtrl<ProgressCtrl>();
    if (!progress) return;
    progress->ShowTips(free, [free] {
        if (free) Module::LocalFileMgr::Record(TopBtnsGroup::FreeTipKey);
    });
}

// Every achievement, then every current daily task (the registries own them).
Module::RedPoint::Targets TaskSources() {
    Module::RedPoint::Targets out;
    // These pointers own nothing, as the empty owner shows, so the dot does not keep an entry
    // alive.
    for (const auto& a : Achievement::allAchievement()) out.push_back(std::shared_ptr<Module::IRedPoint>(std::shared_ptr<void>(), a.get()));
    for (const auto& t : DailyTask::dailyTask()) out.push_back(std::shared_ptr<Module::IRedPoint>(std::shared_ptr<void>(), t.get()));
    return out;
}

}  // namespace

bool TopBtnsGroup::HasOffer() {
    const LimitRewardCtrl* offers = BattleController::GetCtrl<LimitRewardCtrl>();
    return offers && offers->reward();
}

void TopBtnsGroup::Open(const char* window) { Module::UIController::Instance().Open(window, Module::UITweenType::None); }

void TopBtnsGroup::Start() {
    auto onClick = [](const engine::Ref<Module::UIBtnBase>& btn, std::function<void()> f) {
        if (Module::UIBtnBase* b = btn.Get()) b->AddListener(std::move(f));
    };
    onClick(upgradeBtn, [this] {
        Open("SaveAndGiftUI");
        SetActive(creatTip, false);
    });
    onClick(setBtn, [] { Open("BattleSettingUI"); });
    onClick(bagBtn, [] { Open("BagUI"); });
    onClick(tipBtn, [this] { OnTipBtn(); });
    onClick(storeBtn, [] { Commercialize::OpenStore(); });
    onClick(taskBtn, [] { Module::UIController::Instance().Open("DailyTask", Module::UITweenType::None, Module::UIArgs{std::string("DailyTask")}); });
    onClick(mapBtn, [this] {
        SetActive(mapTip, false);
        Open("MapUI");
    });
    onClick(rewardBtn, [this] {
        Open("LimitRewardUI");
        SetActive(rewardTip, false);
    });
    // Collects the buttons that exist, for RefeshGridPos to count. Clearing first keeps a button
    // from being counted twice.
    btnObjs.clear();
    for (auto* btn : {&upgradeBtn, &setBtn, &bagBtn, &tipBtn, &storeBtn, &taskBtn, &mapBtn, &rewardBtn})
        if (Module::UIBtnBase* b = btn->Get()) btnObjs.emplace_back(b->gameObject());

    // The events subscribed to below report later changes, so teachings already completed are read
    // here. The hint button is not set here; SwitchTipBtn decides on it.
    const bool fire = TeachingManager::CompleteTeaching(TeachingName::WeaponFire);
    Show(rewardBtn, HasOffer() && fire);
    Show(upgradeBtn, TeachingManager::CompleteTeaching(TeachingName::GiftTeaching));
    Show(bagBtn, TeachingManager::CompleteTeaching(TeachingName::TipTeaching));
    Show(storeBtn, fire);
    Show(taskBtn, fire);

    using Module::EventCenter;
    // The handlers hold a bare this, so their handles are kept in m_subscriptions until OnDestroy
    // drops them.
    m_subscriptions.push_back(PropsBase::OnUnInteractiveProp().Subscribe([this](bool b) { ChangeTipBtnTip(b); }));
    m_subscriptions.push_back(EventCenter::Subscribe(EventKey::LimitReward, [this](bool b) { LimiRewardChange(b); }));
    m_subscriptions.push_back(EventCenter::Subscribe(EventKey::GameTeachStart, [this](TeachingName n) { OnTeachingStart(n); }));
    m_subscriptions.push_back(EventCenter::Subscribe(EventKey::GameTeachComplete, [this](TeachingName n) { OnTeachingComplete(n); }));
    m_subscriptions.push_back(EventCenter::Subscribe(EventKey::AllWeaponEmpty, [this] { OnAllWeaponEmpty(); }));
    m_subscriptions.push_back(EventCenter::Subscribe(EventKey::OnNodeEnter, [this](NodeBase* n) { OnNextNode(n); }));
    // Comes last because the offset counts the buttons hidden above.
    RefeshGridPos();
}

void TopBtnsGroup::OnEnable() {
    if (Module::RedPoint* dot = taskRedpoint.Get()) dot->SetTarget(TaskSources());
}

void TopBtnsGroup::LateUpdate() {
    if (ProgressTips* marker = progressTips.Get()) marker->Refresh([this](bool offered) { SwitchTipBtn(offered); });
}

void TopBtnsGroup::SwitchTipBtn(bool offered) {
    Module::UIBtnBase* tip = tipBtn.Get();
    // This is reached from LateUpdate, so it returns early unless the state really changes. Until
    // the hint teaching is complete it leaves the button alone, which keeps it visible after
    // OnTeachingStart shows it.
    if (!tip || tip->gameObject()->activeInHierarchy() == offered || !TeachingManager::CompleteTeaching(TeachingName::TipTeaching)) return;
    tip->gameObject()->SetActive(offered);
    RefeshGridPos();
}

void TopBtnsGroup::OnDestroy() { m_subscriptions.clear(); }

void TopBtnsGroup::RefeshGridPos() {
    // Shifts the row by one spacing per hidden button: with a spacing of 100 and 2 hidden, x
    // becomes 200. activeSelf is used, so hiding a parent does not change the count.
    const auto hidden = std::count_if(btnObjs.begin(), btnObjs.end(), [](const engine::Ref<engine::SceneObject>& o) { return o.Get() && !o->activeSelf(); });
    if (engine::RectTransform* row = btnGridTrans.Get()) row->SetAnchoredPosition({spacing * static_cast<float>(hidden), 0});
}

void TopBtnsGroup::ChangeTipBtnTip(bool show) { SetActive(tipRedpoint, show); }

void TopBtnsGroup::LimiRewardChange(bool active) {
    Show(rewardBtn, active);
    // The badge is only switched on here; the tap on the reward button clears it.
    if (active) SetActive(rewardTip, true);
}

void TopBtnsGroup::OnTeachingStart(TeachingName name) {
    if (name == TeachingName::TipTeaching) {
        Show(bagBtn, true);
        Show(tipBtn, true);
    } else if (name == TeachingName::GiftTeaching) {
        Show(upgradeBtn, true);
    }
}

void TopBtnsGroup::OnTeachingComplete(TeachingName name) {
    if (name != TeachingName::WeaponFire) return;
    Show(storeBtn, true);
    Show(taskBtn, true);
    // The offer may have arrived before this teaching ended, so its presence is checked again.
    Show(rewardBtn, HasOffer());
}

void TopBtnsGroup::OnAllWeaponEmpty() { SetActive(creatTip, true); }

void TopBtnsGroup::OnNextNode(NodeBase*) { SetActive(mapTip, true); }

void TopBtnsGroup::OnTipBtn() {
    PropsBase::StopIdleTimer();
    SetActive(tipRedpoint, false);
    using Module::Language;
    using Module::PupupOption;
    ProgressCtrl* progress = BattleController::GetCtrl<ProgressCtrl>();
    // False without a controller or a bag, or when the bag's state is Skip; the hint is then
    // offered free.
    const bool paidOffer = progress && progress->iapBag && progress->iapBag->iapState() != IapState::Skip;
    // The key is recorded after the first free hint succeeds. Until then the free popup appears,
    // even if a paid offer exists; afterwards the paid one appears while paidOffer holds.
    if (Module::LocalFileMgr::ContainKey(FreeTipKey) && paidOffer) {
        // The paid popup opens from the icon's callback, since its option carries the sprite. The
        // return below keeps the free popup from opening as well.
        Module::SpriteLoader::LoadIcon(AdIcon, [](std::shared_ptr<engine::Sprite> icon) {
            Module::CommonPopup::Popup(Language::GetContent("701"), Language::GetContent("714"), nullptr,
                                       {PupupOption::Cancel({}, Language::GetContent("703")),
                                        PupupOption([] { ClaimHint(false); }, Language::GetContent("715"), std::move(icon))});
        });
        return;
    }
    Module::CommonPopup::Popup(Language::GetContent("701"), Language::GetContent("714"), nullptr,
                               {PupupOption::Cancel({}, Language::GetContent("703")), PupupOption([] { ClaimHint(true); }, Language::GetContent("1008"))});
}

}  // namespace Game
