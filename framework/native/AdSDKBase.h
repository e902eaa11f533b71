#pragma once
// The advertisement bridge: asks whether an ad is ready, shows rewarded videos and interstitials
// and hands their progress (E_AdState) to the caller of the ad that is showing.
//
// Routing: the bridge remembers which kind was shown last; a state goes only to that kind's
// callback (an interstitial's "Rewarded" never completes a pending rewarded video). Completed,
// Close and DisplayFailed end the ad: both callbacks are dropped before the showing kind's
// callback is called with the state, so a callback may start the next ad.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/EnumNames.h"

namespace Module::SDK {

enum class E_AdState : int32_t {
    CallShow = 0,
    Start = 1,
    Display = 2,
    Click = 3,
    LeftApplication = 4,
    Completed = 5,
    Rewarded = 6,
    Close = 7,
    DisplayFailed = 8,
    LoadFailed = 9,
    LoadSuccess = 10,
};

constexpr auto EnumMembers(E_AdState) {
    using M = EnumMember<E_AdState>;
    return std::array{M{E_AdState::CallShow, "CallShow"},   M{E_AdState::Start, "Start"},
                      M{E_AdState::Display, "Display"},     M{E_AdState::Click, "Click"},
                      M{E_AdState::LeftApplication, "LeftApplication"},
                      M{E_AdState::Completed, "Completed"}, M{E_AdState::Rewarded, "Rewarded"},
                      M{E_AdState::Close, "Close"},         M{E_AdState::DisplayFailed, "DisplayFailed"},
                      M{E_AdState::LoadFailed, "LoadFailed"}, M{E_AdState::LoadSuccess, "LoadSuccess"}};
}

// The kind of interstitial a caller asks for.
enum class E_InitializeAdType : int32_t { Static = 0, Video = 1, Scene = 2 };

using AdCallBack = std::function<void(E_AdState)>;

class AdSDKBase {
public:
    // The kind of ad shown last, whose callback receives the states.
    enum class ShowingKind : uint8_t { None, Interstitial, RewardedVideo };

    virtual ~AdSDKBase() = default;

    virtual void InitAdSDK() {}
    // Base: true.
    virtual bool IsInterstitialAd(E_InitializeAdType adType);
    // Base: true.
    virtual bool IsRewardedVideoAd() { return true; }
    // Stores the callback when one is given (an empty one keeps the stored callback) and marks
    // the interstitial as showing.
    virtual void PlayInterstitialAd(E_InitializeAdType adType, AdCallBack intersCallBack);
    // Stores the callback when one is given and marks the rewarded video as showing.
    virtual void PlayRewardedVideoAd(AdCallBack rewardedCallBack);
    // A progress report of the native side (see the routing above).
    virtual void OnAdStateChange(E_AdState state);

    // The showing kind's deliveries: each logs and calls its stored callback.
    void OnRewarded(E_AdState state);
    void OnCompleted(E_AdState state);
    void EntryRewardVideoAdScene(const std::string& empty) { (void)empty; }

    ShowingKind showing() const { return showing_; }

    // The caller of the current interstitial and of the current rewarded video, or empty.
    AdCallBack InterstitialAdCallBack;
    AdCallBack RewardedVideoAdCallBack;

protected:
    ShowingKind showing_ = ShowingKind::None;
};

// True for the states that end an ad: Completed, Close, DisplayFailed.
bool EndsAd(E_AdState state);

}  // namespace Module::SDK
