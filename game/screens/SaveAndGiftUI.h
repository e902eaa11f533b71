#pragma once
// SaveAndGiftUI: the in-level hub: save the run, the talent screen, the weapon upgrade screen and
// the ammunition screen. The weapon button is pressable by the weapon upgrade tutorial when the
// view is created, then by the player's weapons at every refresh; the ammunition button by the
// fire tutorial.
#include "engine/core/Ref.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class SaveAndGiftUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "SaveAndGiftUI";

    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<Module::UIBtnBase> saveBtn;
    engine::Ref<Module::UIBtnBase> giftBtn;
    engine::Ref<Module::UIBtnBase> weaponBtn;
    engine::Ref<Module::UIBtnBase> bulletBtn;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;

    void OnClickBackBtn();
    void OnClickSaveBtn();
    void OnClickGiftBtn();
    void OnClickWeaponBtn();
    void OnClickBulletBtn();
};

}  // namespace Game
