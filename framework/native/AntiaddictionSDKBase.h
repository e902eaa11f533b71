#pragma once
// The real-name and play-time bridge. The base counts every player as registered and
// unrestricted; AntiaddictionSDKAndroid asks the native manager. The real-name dialog answers
// later with the native message "AntiaddictionLoginState" ("0": verified).
#include <cstdint>
#include <functional>
#include <string>

namespace Module::SDK {

using LoginStateCallBack = std::function<void(const std::string&)>;

class AntiaddictionSDKBase {
public:
    virtual ~AntiaddictionSDKBase() = default;

    virtual void Init() {}
    // Keeps the callback as the pending answer when one is given (an empty one keeps the
    // earlier callback).
    virtual void ShowRealNameDialog(LoginStateCallBack loginState);
    virtual void LoginOut() {}
    // Base: true.
    virtual bool IsRegistered() { return true; }
    virtual void CheckAbled() {}
    // Base: false.
    virtual bool CanPay(int32_t money);
    virtual void Pay(int32_t money) { (void)money; }
    // Base: 0 for each.
    virtual int32_t MaxAmount() { return 0; }
    virtual int32_t SignleAmount() { return 0; }
    virtual int32_t LeftAmount() { return 0; }
    virtual int32_t MaxTime() { return 0; }
    virtual int32_t LeftTime() { return 0; }
    virtual int32_t GetUserType() { return 0; }
    virtual int32_t GetLastTimeUserType() { return 0; }

    // The dialog's answer: logged; the pending callback (if any) is cleared, then called once.
    void OnLoginState(const std::string& state);

    LoginStateCallBack LoginState;
};

}  // namespace Module::SDK
