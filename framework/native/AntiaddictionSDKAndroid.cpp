/*
 * Passes real-name, payment and play-time requests to a Java manager object. Init fetches that
 * object into jo, so it runs before the other methods. Queries return the native answer directly,
 * while the dialog's result comes later through OnLoginState in the base.
 */
#include "framework/native/AntiaddictionSDKAndroid.h"

#include <utility>

namespace Module::SDK {

void AntiaddictionSDKAndroid::Init() {
    jc.emplace(std::string(JavaClassName));
    jo = jc->GetStatic("Instance");
}

void AntiaddictionSDKAndroid::ShowRealNameDialog(LoginStateCallBack loginState) {
    // The callback is stored before the dialog opens, so even an answer given during the native
    // call finds it.
    AntiaddictionSDKBase::ShowRealNameDialog(std::move(loginState));
    jo.Call("ShowRealNameDialog");
}

void AntiaddictionSDKAndroid::LoginOut() { jo.Call("LoginOut"); }
bool AntiaddictionSDKAndroid::IsRegistered() { return jo.Call<bool>("IsRegistered"); }
void AntiaddictionSDKAndroid::CheckAbled() { jo.Call("CheckAbled"); }

// The native side decides without knowing the price, so at a given moment a money of 1 and one of
// 1000 pose the same question.
bool AntiaddictionSDKAndroid::CanPay(int32_t money) {
    (void)money;
    return jo.Call<bool>("CanPay");
}

void AntiaddictionSDKAndroid::Pay(int32_t money) {
    (void)money;
    jo.Call("Pay");
}

int32_t AntiaddictionSDKAndroid::MaxAmount() { return jo.Call<int32_t>("MaxAmount"); }
int32_t AntiaddictionSDKAndroid::SignleAmount() { return jo.Call<int32_t>("SignleAmount"); }
int32_t AntiaddictionSDKAndroid::LeftAmount() { return jo.Call<int32_t>("LeftAmount"); }
int32_t AntiaddictionSDKAndroid::MaxTime() { return jo.Call<int32_t>("MaxTime"); }
int32_t AntiaddictionSDKAndroid::LeftTime() { return jo.Call<int32_t>("LeftTime"); }
int32_t AntiaddictionSDKAndroid::GetUserType() { return jo.Call<int32_t>("GetUserType"); }
int32_t AntiaddictionSDKAndroid::GetLastTimeUserType() { return jo.Call<int32_t>("GetLastTimeUserType"); }

}  // namespace Module::SDK
