#pragma once
// The advertisement bridge of the Android build: forwards to the native manager
// "halvren.ad.AdManager" (its static "Instance"); the iOS form keeps the base defaults.
#include <optional>

#include "engine/native/JavaBridge.h"
#include "framework/native/AdSDKBase.h"

namespace Module::SDK {

class AdSDKAndroid : public AdSDKBase {
public:
    static constexpr std::string_view JavaClassName = "halvren.ad.AdManager";

    // Looks up the manager and calls "InitAd".
    void InitAdSDK() override;
    // "InterstitialAdReady" (the kind is not passed on).
    bool IsInterstitialAd(E_InitializeAdType adType) override;
    // "RewardedVideoAdReady".
    bool IsRewardedVideoAd() override;
    // The base behaviour, then "ShowInterstitialAd".
    void PlayInterstitialAd(E_InitializeAdType adType, AdCallBack intersCallBack) override;
    // The base behaviour, then "ShowRewardedVideoAd".
    void PlayRewardedVideoAd(AdCallBack rewardedCallBack) override;

    std::optional<engine::JavaClass> jc;
    engine::JavaObject jo;
};

class AdSDKIOS : public AdSDKBase {};

}  // namespace Module::SDK
