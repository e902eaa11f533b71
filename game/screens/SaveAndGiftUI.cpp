#include "game/screens/SaveAndGiftUI.h"

#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/player/GameWeaponManager.h"
#include "game/screens/TutorialState.h"

namespace Game {
namespace {

void SetPressable(const engine::Ref<Module::UIBtnBase>& button, bool pressable) {
    if (Module::UIBtnBase* b = button.Get()) b->SetInteractable(pressable);
}

template <void (SaveAndGiftUI::*Handler)()>
void Wire(const engine::Ref<Module::UIBtnBase>& button, SaveAndGiftUI* view) {
    Module::UIBtnBase* b = button.Get();
    if (!b) return;
    const engine::Ref<SaveAndGiftUI> self(view);
    b->AddListener([self] {
        if (SaveAndGiftUI* v = self.Get()) (v->*Handler)();
    });
}

}  // namespace

void SaveAndGiftUI::OnChildStart() {
    UIViewBase::OnChildStart();
    Wire<&SaveAndGiftUI::OnClickBackBtn>(backBtn, this);
    Wire<&SaveAndGiftUI::OnClickSaveBtn>(saveBtn, this);
    Wire<&SaveAndGiftUI::OnClickGiftBtn>(giftBtn, this);
    Wire<&SaveAndGiftUI::OnClickWeaponBtn>(weaponBtn, this);
    Wire<&SaveAndGiftUI::OnClickBulletBtn>(bulletBtn, this);
    SetPressable(weaponBtn, TutorialState::CompleteTeaching(TutorialState::WeaponUpgrade));
}

void SaveAndGiftUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    const GameWeaponManager* weapons = GameWeaponManager::Current();
    SetPressable(weaponBtn, weapons && !weapons->ownWeapon.empty());
    SetPressable(bulletBtn, TutorialState::CompleteTeaching(TutorialState::WeaponFire));
}

void SaveAndGiftUI::OnClickBackBtn() { Module::UIController::Instance().Back(); }

void SaveAndGiftUI::OnClickSaveBtn() { BattleController::Instance().Save(SaveFlag::Loading); }

void SaveAndGiftUI::OnClickGiftBtn() { Module::UIController::Instance().Open("GiftUI", Module::UITweenType::None); }

void SaveAndGiftUI::OnClickWeaponBtn() { Module::UIController::Instance().Open("WeaponUpgradeUI", Module::UITweenType::None); }

void SaveAndGiftUI::OnClickBulletBtn() { Module::UIController::Instance().Open("BulletUI", Module::UITweenType::None); }

}  // namespace Game
