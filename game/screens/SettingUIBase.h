#pragma once
// The settings windows: "SettingUI" from the main menu and "BattleSettingUI" in a level. One base
// holds the common controls (quality toggles, one volume slider, look and aim sensitivity, the
// privacy button, the HUD layout editor, back); the twins add only their own buttons: the main
// menu's user agreement page and (always hidden) redeem code, the level's save and exit. Every
// value lives in the settings service, which ignores a value that did not change.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class SettingUIBase : public Module::UIViewBase {
public:
    static constexpr const char* LayoutEditor = "DIYGameUI";

    std::vector<engine::Ref<engine::Toggle>> qulityToggle;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Slider> senestivitySlider;
    engine::Ref<engine::Slider> aimSenstivitySlider;
    engine::Ref<Module::UIBtnBase> ysBtn;
    engine::Ref<Module::UIBtnBase> uiSetBtn;
    engine::Ref<Module::UIBtnBase> backBtn;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;

    void OnSelectQulity(int32_t i);
    void OnChangeVolume(float f);
    void OnSenstivityChange(float f);
    void OnAimSenstivityChagne(float f);
    void OnUISetting();
    void OnClickUISetBtn() {}
    void OnClickYSBtn();
    void OnClickBackBtn();

protected:
    // The twin's own buttons, after the common ones.
    virtual void WireExtras() {}
};

class SettingUI final : public SettingUIBase {
public:
    static constexpr const char* WindowName = "SettingUI";

    engine::Ref<Module::UIBtnBase> yhBtn;
    engine::Ref<Module::UIBtnBase> cdkeyBtn;

    void OnClickYHBtn();
    void OnClickCDKeyBtn();
    void SetCDK();

protected:
    void WireExtras() override;
};

class BattleSettingUI final : public SettingUIBase {
public:
    static constexpr const char* WindowName = "BattleSettingUI";

    engine::Ref<Module::UIBtnBase> exitBtn;

    void OnClickExitBtn();

protected:
    void WireExtras() override;
};

}  // namespace Game
