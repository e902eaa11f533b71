/*
 * OnChildStart wires the buttons, the drag area and the tabs, Refresh decides which tab a newly
 * shown window starts on, and SelectWeapon fills in all that depends on the chosen weapon.
 * SelectWeapon leaves its result in currentIndex and nextPart, and UpgradeWeapon buys exactly what
 * those two describe. After a purchase UpgradeWeapon calls SelectWeapon again, so the next press
 * works with the new level's part and price. The model is drawn by the shared UI3DShow under this
 * window's winName, which has to be the same when showing, turning and closing it.
 */
#include "game/screens/WeaponUpgradeUI.h"

#include <string>

#include "engine/core/Screen.h"
#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Tools.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/ui/RenderTexture.h"
#include "framework/ui/UI3DShow.h"
#include "framework/ui/UIController.h"
#include "game/commerce/Cost.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/WeaponEntity.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

// The order of ownWeapon decides between several weapons of one type. The type must be equal, not
// merely share flags; null means that nothing matches or that there is no weapon manager yet.
Weapon* FirstOwned(Module::WeaponType type) {
    const GameWeaponManager* weapons = GameWeaponManager::Current();
    if (!weapons) return nullptr;
    for (const engine::Ref<Weapon>& ref : weapons->ownWeapon)
        if (Weapon* w = ref.Get(); w && w->weaponType == type) return w;
    return nullptr;
}

bool Pressable(const engine::Ref<engine::Toggle>& toggle) {
    const engine::Toggle* t = toggle.Get();
    return t && t->IsInteractable();
}

}  // namespace

void WeaponUpgradeUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(backBtn, this, &WeaponUpgradeUI::BackBtn);
    WireClick(upgradeBtn, this, &WeaponUpgradeUI::UpgradeWeapon);
    const engine::Vector3 scale = Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height());
    if (engine::Transform* left = leftGroup.Get()) left->SetLocalScale(scale * 0.9f);
    if (engine::RawImage* preview = previewImage.Get()) {
        preview->transform()->SetLocalScale(scale);
        preview->texture = Module::RenderTexture::commonTexture();
    }
    // The listeners hold a Ref instead of `this` and look it up at each call, so a drag or toggle
    // event arriving after the window is gone does nothing.
    const engine::Ref<WeaponUpgradeUI> self(this);
    if (Module::UIScrollBase* scroll = modelScroll.Get()) {
        scroll->AddDrag([self](engine::Vector2, engine::Vector2 delta, float) {
            WeaponUpgradeUI* view = self.Get();
            if (Module::UI3DShow* show = Module::UI3DShow::Instance(); view && show) show->OnRotateModel(view->winName, delta);
        });
    }
    for (size_t i = 0; i < toggleConfigs.size(); ++i) {
        engine::Toggle* toggle = toggleConfigs[i].toggle.Get();
        if (!toggle) continue;
        const engine::Ref<engine::Toggle> tab(toggle);
        // Switching between tabs can raise an event for the tab going off as well as for the one
        // going on. Both update their graphic, but only the one going on selects; `i` is copied,
        // so each listener keeps its own index into toggleConfigs.
        toggle->onValueChanged.AddListener([self, tab, i](bool on) {
            if (engine::Toggle* t = tab.Get(); t && t->graphic) t->graphic->gameObject()->SetActive(on);
            if (WeaponUpgradeUI* view = self.Get(); view && on) view->SelectWeapon(static_cast<int32_t>(i));
        });
    }
}

void WeaponUpgradeUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // The -1 check matters for a window that comes back before any tab was selected: it falls
    // through to the full search below.
    if (model && model->direction == Module::UIOpenDirection::Backward && currentIndex != -1) {
        SelectWeapon(currentIndex);
        return;
    }
    currentIndex = -1;
    for (ToggleConfig& tab : toggleConfigs) {
        if (tab.weapon) continue;
        Weapon* found = FirstOwned(tab.weaponType);
        if (found) tab.weapon = engine::Ref<Weapon>(found);
        if (engine::Toggle* t = tab.toggle.Get()) t->SetInteractable(found != nullptr);
    }
    for (size_t i = 0; i < toggleConfigs.size(); ++i) {
        if (!Pressable(toggleConfigs[i].toggle)) continue;
        engine::Toggle* t = toggleConfigs[i].toggle.Get();
        // A tab that is off is switched on, and its listener from OnChildStart then calls
        // SelectWeapon. A tab that is already on has no change to report, so it is selected
        // directly.
        if (t->isOn())
            SelectWeapon(static_cast<int32_t>(i));
        else
            t->SetIsOn(true);
        return;
    }
}

void WeaponUpgradeUI::SelectWeapon(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(toggleConfigs.size())) return;
    Weapon* w = toggleConfigs[static_cast<size_t>(index)].weapon.Get();
    // Both fields change before the check for a missing weapon. A tab without a weapon therefore
    // leaves nextPart empty, and UpgradeWeapon cannot buy the part of the tab shown before.
    currentIndex = index;
    nextPart.reset();
    if (!w) return;
    if (engine::Text* t = weaponName.Get()) t->text = Module::Language::GetContent(w->weaponName);
    if (engine::Text* t = weaponLevel.Get()) t->text = Module::StringFormat::Format(Module::Language::GetContent(LevelKey), w->level);
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnShow(winName, w->entity);
    for (size_t k = 0; k < upgradeSliders.size(); ++k) {
        UpgradeSlider* bar = upgradeSliders[k].Get();
        if (!bar) continue;
        // Bars and attributes are matched by position: with three attributes and five bars, bars 0
        // to 2 are filled and bars 3 and 4 are hidden.
        const bool shown = k < w->weaponUpFileds.size();
        if (shown) bar->Refesh(w, w->weaponUpFileds[k]);
        bar->gameObject()->SetActive(shown);
    }
    const std::vector<WeaponPart>& parts = WeaponManager::Parts(w->weaponID);
    // The current level is also the index of the next part. With five parts, level 2 offers
    // parts[2], while level 5 has no next part and the upgrade group is hidden.
    const bool hasNext = w->level >= 0 && w->level < static_cast<int32_t>(parts.size());
    if (hasNext) {
        nextPart = parts[static_cast<size_t>(w->level)];
        if (engine::Text* t = upgradeCost.Get()) t->text = std::to_string(nextPart->data ? nextPart->data->cost : 0);
    }
    if (engine::SceneObject* group = partGroup.Get()) group->SetActive(hasNext);
}

void WeaponUpgradeUI::UpgradeWeapon() {
    if (!nextPart || !nextPart->data || currentIndex < 0) return;
    Weapon* w = toggleConfigs[static_cast<size_t>(currentIndex)].weapon.Get();
    if (!w) return;
    // Nothing is spent for an upgrade that would not happen (top level, speed runs).
    if (!WeaponManager::CanUpgrade(w->weaponID)) return;
    const Cost price(MoneyInfo::ConvertType(nextPart->data->costType), nextPart->data->cost);
    // The payment comes before the event and the level change, so a refused payment leaves the
    // weapon, the bars and the report untouched.
    if (!MoneyInfo::Spend(MoneySpendFlag::None, {price})) return;
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::WeaponUpdate, std::to_string(w->weaponID), true);
    WeaponManager::UpgradeWeapon(w->weaponID, 1);
    // The bars flash before SelectWeapon below hands them the new level's values, so they still
    // hold what they showed when the button was pressed.
    for (const engine::Ref<UpgradeSlider>& bar : upgradeSliders)
        if (UpgradeSlider* b = bar.Get()) b->Upgrad();
    if (Module::AudioPlayPtr sound = Module::AudioPlay::PlayOneShot(UpgradeSound)) sound->SetIgnorePause(true);
    Upgrad();
    SelectWeapon(currentIndex);
}

void WeaponUpgradeUI::BackBtn() { Module::UIController::Instance().Back(); }

void WeaponUpgradeUI::Upgrad() { flash.Upgrad(Module::ObjectKey(gameObject())); }

void WeaponUpgradeUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(winName);
}

void WeaponUpgradeUI::OnDisable() {
    UIViewBase::OnDisable();
    // Stops the flash under the key Upgrad started it with; both build it from this window's game
    // object.
    flash.Stop(Module::ObjectKey(gameObject()));
}

}  // namespace Game
