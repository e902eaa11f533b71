#pragma once
// An advertisement offer: a rewarded video or an interstitial of one kind. An attempt ends where
// the ad bridge ends the ad (Completed, Close or DisplayFailed): Success when Rewarded came
// before, else Fail.
#include "framework/native/AdSDKBase.h"
#include "game/commerce/Iap.h"

namespace Game {

class AdsIap : public Iap {
public:
    // `initializeAdType` is kept for an interstitial only (Static otherwise).
    AdsIap(std::shared_ptr<Module::IapSqlData> row, AdsType adsType, Module::SDK::E_InitializeAdType initializeAdType);

    AdsType adsType() const { return m_adsType; }
    Module::SDK::E_InitializeAdType initializeAdType() const { return m_initializeAdType; }

    // Invalid: Fail at once; Skip, or Normal with skipConsume: Success at once; Normal: pauses
    // the audio listener and shows the ad of its kind. Answers none.
    std::optional<std::string> OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) override;
    // Normal: the bridge has an ad of its kind ready; Invalid: false; Skip: true.
    bool CanPay() override;

private:
    // One state of the ad bridge for the attempt.
    void OnState(const AttemptPtr& attempt, Module::SDK::E_AdState state);
    // Ends the attempt with the outcome: getCount on success (Normal), the callback, audio on.
    void Complete(const AttemptPtr& attempt, bool success);

    AdsType m_adsType;
    Module::SDK::E_InitializeAdType m_initializeAdType;
};

}  // namespace Game
