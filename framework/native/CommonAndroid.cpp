/*
 * Passes device-service requests to Java through two targets: the manager instance kept in `jo`
 * and the current activity, which is fetched again for each call. InitCommon has to run before the
 * methods that use `jo`; HideSplash needs only the activity.
 */
#include "framework/native/CommonAndroid.h"

#include <utility>

#include "framework/native/SDKMgr.h"

namespace Module::SDK {

void CommonAndroid::InitCommon() {
    jc.emplace(std::string(JavaClassName));
    jo = jc->GetStatic("Instance");
}

void CommonAndroid::HideSplash() { engine::JavaRuntime::CurrentActivity().Call("HideSplash"); }

bool CommonAndroid::IsSDKLog() { return jo.Call<bool>("IsSDKLog"); }

void CommonAndroid::GotoAppMarket(const std::string& appPackageName, const std::string& appMarketPackageName) {
    jo.Call("GotoAppMarket", {appPackageName, appMarketPackageName});
}

void CommonAndroid::ShowPrivacyPolicy() { jo.Call("ShowPrivacyPolicy"); }

void CommonAndroid::CopyData(const std::string& state) { jo.Call("CopyData", {state}); }

void CommonAndroid::OpenInput(const std::string& text, InputValueCallBack onValueChange,
                              InputShowCallBack onKeybordShowChange) {
    // The base stores both callbacks before the activity is asked to open the input, so a report
    // that comes back at once already finds them. `text` goes only to Java, as the base ignores
    // it.
    CommonBase::OpenInput(text, std::move(onValueChange), std::move(onKeybordShowChange));
    engine::JavaRuntime::CurrentActivity().Call("OpenInput", {text});
}

void CommonAndroid::ExitGame() { jo.Call("ExitGame"); }

bool CommonAndroid::IsNetwork() {
    const bool isNetwork = jo.Call<bool>("IsNetwork");
    SDKMgr::GetInstance().Log(std::string("CommonAndroid --- IsNetwork   isNetwork = ") + (isNetwork ? "True" : "False"));
    return isNetwork;
}

void CommonAndroid::JumpLeisureSubject() { jo.Call("JumpLeisureSubject"); }

}  // namespace Module::SDK
