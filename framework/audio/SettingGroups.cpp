/*
 * Starts the audio, graphics and control values and grades the device by its processor clock. The
 * grade is kept in one shared GraphicInfo, which the quality and frame-rate values read during
 * their own Init.
 */
#include "framework/audio/SettingGroups.h"

#include "engine/core/Device.h"
#include "framework/core/GameDebug.h"

namespace Module {

void AudioSetting::Init() {
    musicVolume.Init();
    audioVolume.Init();
    mute.Init();
}

GraphicInfo& GraphicSetting::graphicSetting() {
    static GraphicInfo info;
    return info;
}

void GraphicSetting::Init() {
    // Has to come first, because both steps below take values from this result.
    graphicSetting() = CheckAndroid();
    quality.Init();
    // Runs after quality, which sets the target to 60, so the checked rate is the one that stays.
    fps.Init();
}

GraphicInfo GraphicSetting::GetQuality() { return CheckAndroid(); }

GraphicInfo GraphicSetting::CheckAndroid() {
    const engine::DeviceInfo& device = engine::Device::Info();
    GameDebug::LogErrorFormat("安卓手机配置: 系统内存{0},系统显存{1},系统主频{2}", device.memoryMB, device.graphicsMemoryMB, device.cpuMHz);
    // The memory sizes are only logged: 2000 MHz gives Medium whatever they are.
    const QualityType quality = device.cpuMHz >= 2400 ? QualityType::High : device.cpuMHz >= 1800 ? QualityType::Medium : QualityType::Low;
    return {device.operatingSystem, quality, 60};
}

GraphicInfo GraphicSetting::CheckIOS() {
    const std::string& model = engine::Device::Info().model;
    if (model.find("iPhone") != std::string::npos || model.find("iPad") != std::string::npos) return {model, QualityType::High, 60};
    return {"Ios Unknow", QualityType::Medium, 60};
}

void ControllerSetting::Init() {
    sensitivity.Init();
    aimSensitivity.Init();
    vibrate.Init();
}

}  // namespace Module
