/*
 * Opens the level's side screens and saves the run. Button states are set once at creation and
 * again at each Refresh, so progress made in between shows up the next time the hub is refreshed.
 */
#include "game/screens/SaveAndGiftUI.h"

#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/player/GameWeaponManager.h"
#include "game/progression/TeachingManager.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

void SetPressable(const engine::Ref<Module::UIBtnBase>& button, bool pressable) {
    if (Module::UIBtnBase* b = button.Get()) b->SetInteractable(pressable);
}

}  // namespace

void SaveAndGiftUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(backBtn, this, &SaveAndGiftUI::OnClickBackBtn);
    WireClick(saveBtn, this, &SaveAndGiftUI::OnClickSaveBtn);
    WireClick(giftBtn, this, &SaveAndGiftUI::OnClickGiftBtn);
    WireClick(weaponBtn, this, &SaveAndGiftUI::OnClickWeaponBtn);
    WireClick(bulletBtn, this, &SaveAndGiftUI::OnClickBulletBtn);
    // Only a starting state: Refresh replaces it with the test on owned weapons.
    SetPressable(weaponBtn, TeachingManager::CompleteTeaching(TeachingName::WeaponUpgrade));
}

void SaveAndGiftUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    const GameWeaponManager* weapons = GameWeaponManager::Current();
    // Without a weapon manager, or with one that owns nothing, the button cannot be pressed, so
    // the upgrade screen is not opened from here without a weapon.
    SetPressable(weaponBtn, weapons && !weapons->ownWeapon.empty());
    SetPressable(bulletBtn, TeachingManager::CompleteTeaching(TeachingName::WeaponFire));
}

void SaveAndGiftUI::OnClickBackBtn() { Module::UIController::Instance().Back(); }

// Saves through the level's controller and closes nothing itself, unlike the back button, which
// asks the UI controller to go back.
void SaveAndGiftUI::OnClickSaveBtn() { BattleController::Instance().Save(SaveFlag::Loading); }

void SaveAndGiftUI::OnClickGiftBtn() { Module::UIController::Instance().Open("GiftUI", Module::UITweenType::None); }

void SaveAndGiftUI::OnClickWeaponBtn() { Module::UIController::Instance().Open("WeaponUpgradeUI", Module::UITweenType::None); }

void SaveAndGiftUI::OnClickBulletBtn() { Module::UIController::Instance().Open("BulletUI", Module::UITweenType::None); }

}  // namespace Game
