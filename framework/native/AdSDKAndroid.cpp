/*
 * Forwards ad queries and show requests to a Java manager object that InitAdSDK fetches and keeps
 * in jo, so that call comes before the others.
 */
#include "framework/native/AdSDKAndroid.h"

#include <utility>

namespace Module::SDK {

void AdSDKAndroid::InitAdSDK() {
    jc.emplace(std::string(JavaClassName));
    jo = jc->GetStatic("Instance");
    jo.Call("InitAd");
}

bool AdSDKAndroid::IsInterstitialAd(E_InitializeAdType adType) {
    (void)adType;
    return jo.Call<bool>("InterstitialAdReady");
}

bool AdSDKAndroid::IsRewardedVideoAd() { return jo.Call<bool>("RewardedVideoAdReady"); }

void AdSDKAndroid::PlayInterstitialAd(E_InitializeAdType adType, AdCallBack intersCallBack) {
    // The base stores the callback and the showing kind first, so a state reported during the
    // native call already finds its receiver.
    AdSDKBase::PlayInterstitialAd(adType, std::move(intersCallBack));
    jo.Call("ShowInterstitialAd");
}

void AdSDKAndroid::PlayRewardedVideoAd(AdCallBack rewardedCallBack) {
    AdSDKBase::PlayRewardedVideoAd(std::move(rewardedCallBack));
    jo.Call("ShowRewardedVideoAd");
}

}  // namespace Module::SDK
