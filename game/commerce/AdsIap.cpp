/*
 * Runs one advertisement attempt from request to callback. OnTryGetReward opens the attempt and
 * either completes it at once or hands the ad bridge a handler; the bridge's states then arrive in
 * OnState, which notes a reward and calls Complete when the ad ends. The shared attempt object
 * carries the outcome between these calls, and its done flag keeps a finished attempt from
 * completing again.
 */
#include "game/commerce/AdsIap.h"

#include <utility>

#include "framework/native/AdSDKBase.h"
#include "framework/native/PaySDKBase.h"
#include "framework/native/SDKMgr.h"

namespace Game {

using Module::SDK::E_AdState;

AdsIap::AdsIap(std::shared_ptr<Module::IapSqlData> row, AdsType adsType, Module::SDK::E_InitializeAdType initializeAdType)
    : Iap(std::move(row)),
      m_adsType(adsType),
      m_initializeAdType(adsType == AdsType::Interstitial ? initializeAdType : Module::SDK::E_InitializeAdType::Static) {}

std::optional<std::string> AdsIap::OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) {
    AttemptPtr attempt = Begin(std::move(callback), std::move(result), skipConsume);
    switch (iapState()) {
        case IapState::Invalid:
            Complete(attempt, false);
            break;
        case IapState::Skip:
            Complete(attempt, true);
            break;
        case IapState::Normal: {
            if (skipConsume) {
                Complete(attempt, true);
                break;
            }
            auto ad = Module::SDK::SDKMgr::GetInstance().MyAdSDK();
            if (!ad || (m_adsType != AdsType::Reward && m_adsType != AdsType::Interstitial)) break;
            PauseAudio(*attempt);
            auto self = std::static_pointer_cast<AdsIap>(shared_from_this());
            // Capturing shared pointers keeps both the offer and the attempt alive until the
            // bridge drops the handler, however long the ad runs.
            auto handler = [self, attempt](E_AdState state) { self->OnState(attempt, state); };
            if (m_adsType == AdsType::Interstitial) ad->PlayInterstitialAd(m_initializeAdType, handler);
            else ad->PlayRewardedVideoAd(handler);
            break;
        }
    }
    return std::nullopt;
}

bool AdsIap::CanPay() {
    switch (iapState()) {
        case IapState::Normal: {
            auto ad = Module::SDK::SDKMgr::GetInstance().MyAdSDK();
            if (!ad) return false;
            if (m_adsType == AdsType::Reward) return ad->IsRewardedVideoAd();
            if (m_adsType == AdsType::Interstitial) return ad->IsInterstitialAd(m_initializeAdType);
            return false;
        }
        case IapState::Invalid: return false;
        case IapState::Skip: return true;
    }
    return false;
}

void AdsIap::OnState(const AttemptPtr& attempt, E_AdState state) {
    if (attempt->done) return;
    // A reward does not end the attempt, because the ad is still showing. Rewarded followed by
    // Close completes with true; Close alone completes with false.
    if (state == E_AdState::Rewarded) {
        attempt->rewarded = true;
        return;
    }
    if (Module::SDK::EndsAd(state)) Complete(attempt, attempt->rewarded);
}

void AdsIap::Complete(const AttemptPtr& attempt, bool success) {
    if (attempt->done) return;
    if (attempt->result) attempt->result->result = success ? IapResultMessage::Success : IapResultMessage::Fail;
    // Only a Normal offer is counted: a success in the Skip state leaves getCount as it was, while
    // a Normal one takes it from 2 to 3.
    if (success && iapState() == IapState::Normal) getCount(getCount() + 1);
    End(attempt);
    ResumeAudio(*attempt);
    // The callback runs last, when the result is written, the count updated and the audio resumed.
    CallBack(attempt);
}

}  // namespace Game
