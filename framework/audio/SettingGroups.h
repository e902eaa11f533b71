#pragma once
// The four groups of the player settings (held by Setting): audio, graphics, controls and the
// saved HUD layout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/audio/SettingValues.h"
#include "framework/data/UILocation.h"

namespace Module {

class SettingConfig {
public:
    virtual ~SettingConfig() = default;
    virtual void Init() = 0;
    virtual void Update() {}
};

// Music and effects volume and mute, applied to the audio service.
class AudioSetting : public SettingConfig {
public:
    // Music volume, effects volume, mute: read and handed to the audio service, in that order.
    void Init() override;
    void SetMusicVolume(float value) { musicVolume.WriteData(value); }
    void SetAudioVolume(float value) { audioVolume.WriteData(value); }
    void SetMute(bool mute) { this->mute.WriteData(mute); }

    Set::MusicVolume musicVolume;
    Set::AudioVolume audioVolume;
    Set::Mute mute;
};

// What the device check found: the device text, the detected quality, the frame rate.
struct GraphicInfo {
    std::string device;
    QualityType quality = QualityType::Medium;
    int32_t frameRate = 60;
};

// Graphics quality and the frame rate.
class GraphicSetting : public SettingConfig {
public:
    GraphicSetting() { quality.SetFps(&fps); }
    // The device check (its result into graphicSetting), then the quality read and applied, then
    // the frame rate.
    void Init() override;
    // The frame-rate meter.
    void Update() override { fps.Update(); }
    // A fresh device check (logged again).
    static GraphicInfo GetQuality();
    // Android: "安卓手机配置: ..." logged; High from 2400 MHz, Medium from 1800 MHz, else Low.
    static GraphicInfo CheckAndroid();
    // The other mobile platform's check (not called): High on an iPhone or iPad, else Medium.
    static GraphicInfo CheckIOS();
    // The result of the check made at Init.
    static GraphicInfo& graphicSetting();

    Set::Quality quality;
    Set::Fps fps;
};

// Look and aim sensitivity and vibration, read and kept for the player's code.
class ControllerSetting : public SettingConfig {
public:
    void Init() override;
    void SetSensitivity(float value) { sensitivity.WriteData(value); }
    void SetAimSensitivity(float value) { aimSensitivity.WriteData(value); }

    Set::Sensitivity sensitivity;
    Set::AimSensitivity aimSensitivity;
    Set::Vibrate vibrate;
};

// The saved HUD layout: the records "<screen>_<control>" (see UILocation); nothing to read at
// start-up.
class UILocationSetting : public SettingConfig {
public:
    void Init() override {}
    void Update() override {}
    // The stored record (hasKey false when there is none).
    UILocation GetPositon(std::string_view uiName, std::string_view itemName) const { return UILocation::Read(uiName, itemName); }
    void SetLocation(std::string_view uiName, std::string_view itemName, engine::Vector2 positon, float scale, float alpha) {
        UILocation(std::string(uiName), std::string(itemName), positon, scale, alpha).Set(positon, scale, alpha);
    }
    void DeleteLocation(std::string_view uiName, std::string_view itemName) {
        UILocation(std::string(uiName), std::string(itemName), std::nullopt).Delete();
    }
};

}  // namespace Module
