#pragma once
// The real-name and play-time bridge of the Android build: every operation calls the method of
// the same name, without arguments, on the native manager
// "halvren.antiaddiction.AntiaddictionManager". The iOS form keeps the base defaults.
#include <optional>

#include "engine/native/JavaBridge.h"
#include "framework/native/AntiaddictionSDKBase.h"

namespace Module::SDK {

class AntiaddictionSDKAndroid : public AntiaddictionSDKBase {
public:
    static constexpr std::string_view JavaClassName = "halvren.antiaddiction.AntiaddictionManager";

    // Looks up the manager.
    void Init() override;
    // The base behaviour, then "ShowRealNameDialog".
    void ShowRealNameDialog(LoginStateCallBack loginState) override;
    void LoginOut() override;
    bool IsRegistered() override;
    void CheckAbled() override;
    // The amount is not passed on.
    bool CanPay(int32_t money) override;
    void Pay(int32_t money) override;
    int32_t MaxAmount() override;
    int32_t SignleAmount() override;
    int32_t LeftAmount() override;
    int32_t MaxTime() override;
    int32_t LeftTime() override;
    int32_t GetUserType() override;
    int32_t GetLastTimeUserType() override;

    std::optional<engine::JavaClass> jc;
    engine::JavaObject jo;
};

class AntiaddictionSDKIOS : public AntiaddictionSDKBase {};

}  // namespace Module::SDK
