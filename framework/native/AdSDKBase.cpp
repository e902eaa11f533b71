/*
 * Keeps one callback per ad kind and a note of which kind is showing, and uses both to deliver
 * state reports. The play methods fill them in, OnAdStateChange reads them, and a state that ends
 * the ad empties them. The base play methods show nothing themselves; a derived bridge calls them
 * before its own native call.
 */
#include "framework/native/AdSDKBase.h"

#include <utility>

#include "framework/native/SDKMgr.h"

namespace Module::SDK {
namespace {

void Log(std::string_view head, E_AdState state) { SDKMgr::GetInstance().Log(std::string(head) + EnumToString(state)); }

}  // namespace

// LoadFailed is not counted, so after it the callback stays stored and later states still reach
// it.
bool EndsAd(E_AdState state) {
    return state == E_AdState::Completed || state == E_AdState::Close || state == E_AdState::DisplayFailed;
}

bool AdSDKBase::IsInterstitialAd(E_InitializeAdType adType) {
    (void)adType;
    return true;
}

void AdSDKBase::PlayInterstitialAd(E_InitializeAdType adType, AdCallBack intersCallBack) {
    (void)adType;
    if (intersCallBack) InterstitialAdCallBack = std::move(intersCallBack);
    showing_ = ShowingKind::Interstitial;
}

void AdSDKBase::PlayRewardedVideoAd(AdCallBack rewardedCallBack) {
    if (rewardedCallBack) RewardedVideoAdCallBack = std::move(rewardedCallBack);
    showing_ = ShowingKind::RewardedVideo;
}

void AdSDKBase::OnRewarded(E_AdState state) {
    Log("AdSDKBase --- OnRewarded  e_AdState = ", state);
    // A copy: the callback may replace the stored one.
    if (AdCallBack callBack = RewardedVideoAdCallBack) callBack(state);
}

void AdSDKBase::OnCompleted(E_AdState state) {
    Log("AdSDKBase --- OnCompleted  e_AdState = ", state);
    if (AdCallBack callBack = InterstitialAdCallBack) callBack(state);
}

void AdSDKBase::OnAdStateChange(E_AdState state) {
    Log("AdSDKBase --- OnAdStateChange  state = ", state);
    // Read once, because the callback run by OnRewarded may start an interstitial; testing
    // showing_ again would then deliver the same state to that new ad too.
    const ShowingKind kind = showing_;
    if (!EndsAd(state)) {
        if (kind == ShowingKind::RewardedVideo) OnRewarded(state);
        if (kind == ShowingKind::Interstitial) OnCompleted(state);
        return;
    }
    // The ad is over: forget both callers first, so that the callback may start the next ad.
    AdCallBack rewarded = std::exchange(RewardedVideoAdCallBack, nullptr);
    AdCallBack interstitial = std::exchange(InterstitialAdCallBack, nullptr);
    // With no kind showing, a Close that follows Completed is logged but reaches no callback.
    showing_ = ShowingKind::None;
    if (kind == ShowingKind::RewardedVideo) {
        // Logged and called here because OnRewarded would find the stored callback already
        // emptied.
        Log("AdSDKBase --- OnRewarded  e_AdState = ", state);
        if (rewarded) rewarded(state);
    }
    if (kind == ShowingKind::Interstitial) {
        Log("AdSDKBase --- OnCompleted  e_AdState = ", state);
        if (interstitial) interstitial(state);
    }
}

}  // namespace Module::SDK
