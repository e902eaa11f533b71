/*
 * Connects the controls of the two settings windows to the settings services. OnChildStart
 * attaches the listeners and ends with WireExtras, where each twin adds its own buttons. Refresh
 * goes the other way and puts the stored values into the controls. The control listeners hold an
 * engine::Ref to the window and check it on each event, so an event that comes after the window is
 * gone does nothing.
 */
#include "game/screens/SettingUIBase.h"

#include <any>
#include <string>
#include <utility>

#include "framework/assets/Language.h"
#include "framework/audio/Setting.h"
#include "framework/core/Channel.h"
#include "framework/native/CommonBase.h"
#include "framework/native/SDKMgr.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/screens/ScreenButtons.h"
#include "game/screens/WebPage.h"

namespace Game {

void SettingUIBase::OnChildStart() {
    UIViewBase::OnChildStart();
    const engine::Ref<SettingUIBase> self(this);
    for (size_t i = 0; i < qulityToggle.size(); ++i) {
        if (engine::Toggle* toggle = qulityToggle[i].Get()) toggle->onValueChanged.AddListener([self, i](bool on) {
            // Position i stands for QualityType i. A toggle going off is ignored, so a switch from
            // 0 to 2 writes just 2.
            if (SettingUIBase* v = self.Get(); v && on) v->OnSelectQulity(static_cast<int32_t>(i));
        });
    }
    auto slider = [self](const engine::Ref<engine::Slider>& ref, void (SettingUIBase::*handler)(float)) {
        if (engine::Slider* s = ref.Get()) s->onValueChanged.AddListener([self, handler](float f) {
            if (SettingUIBase* v = self.Get()) (v->*handler)(f);
        });
    };
    slider(volumeSlider, &SettingUIBase::OnChangeVolume);
    slider(senestivitySlider, &SettingUIBase::OnSenstivityChange);
    slider(aimSenstivitySlider, &SettingUIBase::OnAimSenstivityChagne);
    WireClick<SettingUIBase>(uiSetBtn, this, &SettingUIBase::OnUISetting);
    WireClick<SettingUIBase>(backBtn, this, &SettingUIBase::OnClickBackBtn);
    // The privacy button is shown and wired in the China channel alone; elsewhere it keeps its
    // stored state and gets no listener here.
    if (Module::Channel::isChina()) {
        if (Module::UIBtnBase* b = ysBtn.Get()) b->OnActive(true);
        WireClick<SettingUIBase>(ysBtn, this, &SettingUIBase::OnClickYSBtn);
    }
    WireExtras();
}

void SettingUIBase::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // The cast turns a negative value into a huge one, so the size check below rejects it along
    // with values past the last toggle, and no toggle is touched.
    const auto quality = static_cast<size_t>(Module::Setting::graphicSetting().quality.value);
    if (quality < qulityToggle.size())
        if (engine::Toggle* toggle = qulityToggle[quality].Get()) toggle->SetIsOn(true);
    if (engine::Slider* s = volumeSlider.Get()) s->SetValue(Module::Setting::audioSetting().audioVolume.value);
    if (engine::Slider* s = senestivitySlider.Get()) s->SetValue(Module::Setting::controllerSetting().sensitivity.value);
    if (engine::Slider* s = aimSenstivitySlider.Get()) s->SetValue(Module::Setting::controllerSetting().aimSensitivity.value);
}

void SettingUIBase::OnSelectQulity(int32_t i) { Module::Setting::graphicSetting().quality.WriteData(static_cast<Module::QualityType>(i)); }

// One slider sets both volumes, while Refresh reads back audioVolume alone.
void SettingUIBase::OnChangeVolume(float f) {
    Module::Setting::audioSetting().SetAudioVolume(f);
    Module::Setting::audioSetting().SetMusicVolume(f);
}

void SettingUIBase::OnSenstivityChange(float f) { Module::Setting::controllerSetting().SetSensitivity(f); }

void SettingUIBase::OnAimSenstivityChagne(float f) { Module::Setting::controllerSetting().SetAimSensitivity(f); }

void SettingUIBase::OnUISetting() {
    // The backdrop is half transparent when the editor opens from a level and fully black
    // otherwise. It travels as a std::string inside std::any, so the receiver has to cast to
    // exactly that type.
    const std::string backdrop = winName == BattleSettingUI::WindowName ? "半透" : "全黑";
    Module::UIController::Instance().Open(LayoutEditor, Module::UITweenType::None, {std::any(backdrop)});
}

void SettingUIBase::OnClickYSBtn() {
    if (auto common = Module::SDK::SDKMgr::GetInstance().MyCommon()) common->ShowPrivacyPolicy();
}

void SettingUIBase::OnClickBackBtn() { Module::UIController::Instance().Back(); }

void SettingUI::WireExtras() {
    WireClick<SettingUI>(cdkeyBtn, this, &SettingUI::OnClickCDKeyBtn);
    if (Module::Channel::isChina()) {
        if (Module::UIBtnBase* b = yhBtn.Get()) b->OnActive(true);
        WireClick<SettingUI>(yhBtn, this, &SettingUI::OnClickYHBtn);
    }
    SetCDK();
}

void SettingUI::OnClickYHBtn() { WebPage::OpenInBrowser(WebPage::UserAgreementSetting); }

void SettingUI::OnClickCDKeyBtn() { Module::UIController::Instance().Popup("CDKeyPopUI", Module::UITweenType::None); }

void SettingUI::SetCDK() {
    if (Module::UIBtnBase* b = cdkeyBtn.Get()) b->gameObject()->SetActive(false);
}

void BattleSettingUI::WireExtras() { WireClick<BattleSettingUI>(exitBtn, this, &BattleSettingUI::OnClickExitBtn); }

// Leaving needs a confirmation: the first option acts, and the cancel option carries no action.
void BattleSettingUI::OnClickExitBtn() {
    auto text = [](std::string_view key) { return Module::Language::GetContent(key); };
    std::vector<Module::PupupOption> options;
    options.emplace_back(
        [] {
            // The save comes first, while the battle is still there to be saved. The lambda
            // captures nothing, so it does not depend on this window staying open.
            BattleController::Instance().Save(SaveFlag::Loading);
            BattleController::Instance().ExitBattle(OutGameStation::Break);
        },
        text("713"));
    options.push_back(Module::PupupOption::Cancel(nullptr, text("703")));
    Module::CommonPopup::Popup(text("701"), text("712"), nullptr, std::move(options));
}

}  // namespace Game
