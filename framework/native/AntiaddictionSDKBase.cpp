#include "framework/native/AntiaddictionSDKBase.h"

#include <utility>

#include "framework/native/SDKMgr.h"

namespace Module::SDK {

void AntiaddictionSDKBase::ShowRealNameDialog(LoginStateCallBack loginState) {
    if (loginState) LoginState = std::move(loginState);
}

bool AntiaddictionSDKBase::CanPay(int32_t money) {
    (void)money;
    return false;
}

void AntiaddictionSDKBase::OnLoginState(const std::string& state) {
    SDKMgr::GetInstance().Log("AntiaddictionSDKBase   OnLoginState  --- state = " + state);
    // Cleared first: each request is answered once, and the callback may ask again.
    if (LoginStateCallBack callBack = std::exchange(LoginState, nullptr)) callBack(state);
}

}  // namespace Module::SDK
