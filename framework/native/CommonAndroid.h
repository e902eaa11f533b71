#pragma once
// The device-services bridge of the Android build: calls on the native manager
// "halvren.common.CommonManager" and on the host activity (looked up afresh at each call). The
// iOS form keeps the base defaults.
#include <optional>

#include "engine/native/JavaBridge.h"
#include "framework/native/CommonBase.h"

namespace Module::SDK {

class CommonAndroid : public CommonBase {
public:
    static constexpr std::string_view JavaClassName = "halvren.common.CommonManager";

    // Looks up the manager; calls nothing.
    void InitCommon() override;
    // "HideSplash" on the host activity.
    void HideSplash() override;
    // "IsSDKLog" on the manager.
    bool IsSDKLog() override;
    void GotoAppMarket(const std::string& appPackageName, const std::string& appMarketPackageName) override;
    void ShowPrivacyPolicy() override;
    void CopyData(const std::string& state) override;
    // The base behaviour, then "OpenInput" (text) on the host activity.
    void OpenInput(const std::string& text, InputValueCallBack onValueChange, InputShowCallBack onKeybordShowChange) override;
    void ExitGame() override;
    // "IsNetwork" on the manager; the answer is logged.
    bool IsNetwork() override;
    void JumpLeisureSubject() override;

    std::optional<engine::JavaClass> jc;
    engine::JavaObject jo;
};

class CommonIOS : public CommonBase {};

}  // namespace Module::SDK
