#pragma once
// The native-bridge hub: owns the six bridges and sets them up at the start of the start-up
// routine (InitALLSDK). Before InitALLSDK every bridge is null. Bridges are shared objects: a
// caller that keeps the pointer for the length of a call stays safe if the bridge is replaced.
//
// InitALLSDK, in order: logs "SDKMgr SDK InitALLSDK"; finds the active object "UACommunication"
// or creates it (a created one is kept alive across scene changes); adds, each only when
// missing, AdUACommunication, PayUACommunication, InputUACommunication,
// AntiaddictionUACommunication and the engine's NativeMessagePump (which delivers the native
// messages once per frame); creates the Android bridges (ad, pay, analytics, common,
// push notification, anti-addiction) and initialises them in that order; sets isDebug from
// MyCommon->IsSDKLog() and logs "Orvane ---  isDebug = True|False". A native failure during
// the set-up (an unknown class or method) reaches the caller.
#include <memory>
#include <string_view>

namespace Module::SDK {

class AdSDKBase;
class PaySDKBase;
class AnalyticsSDKBase;
class CommonBase;
class OneSignalBase;
class AntiaddictionSDKBase;

class SDKMgr {
public:
    // The name of the receiver object of the native messages.
    static constexpr std::string_view ReceiverObjectName = "UACommunication";

    // The hub, created on first use.
    static SDKMgr& GetInstance();
    // Forgets the hub and its bridges (tests); the next GetInstance creates a fresh one.
    static void Reset();

    void InitALLSDK();

    // When isDebug is set, the information log "Orvane --- SDK --- : " + ss; otherwise nothing.
    void Log(std::string_view ss) const;
    bool isDebug() const { return isDebug_; }

    std::shared_ptr<AdSDKBase> MyAdSDK() const { return ad_; }
    std::shared_ptr<PaySDKBase> MyPaySDK() const { return pay_; }
    std::shared_ptr<AnalyticsSDKBase> MyAnalyticsSDK() const { return analytics_; }
    std::shared_ptr<CommonBase> MyCommon() const { return common_; }
    std::shared_ptr<OneSignalBase> MyOneSignal() const { return oneSignal_; }
    std::shared_ptr<AntiaddictionSDKBase> MyAntiaddictionSDKBase() const { return antiaddiction_; }

    void SetMyAdSDK(std::shared_ptr<AdSDKBase> bridge) { ad_ = std::move(bridge); }
    void SetMyPaySDK(std::shared_ptr<PaySDKBase> bridge) { pay_ = std::move(bridge); }
    void SetMyAnalyticsSDK(std::shared_ptr<AnalyticsSDKBase> bridge) { analytics_ = std::move(bridge); }
    void SetMyCommon(std::shared_ptr<CommonBase> bridge) { common_ = std::move(bridge); }
    void SetMyOneSignal(std::shared_ptr<OneSignalBase> bridge) { oneSignal_ = std::move(bridge); }
    void SetMyAntiaddictionSDKBase(std::shared_ptr<AntiaddictionSDKBase> bridge) { antiaddiction_ = std::move(bridge); }

private:
    SDKMgr() = default;
    static std::unique_ptr<SDKMgr>& Slot();

    std::shared_ptr<AdSDKBase> ad_;
    std::shared_ptr<PaySDKBase> pay_;
    std::shared_ptr<AnalyticsSDKBase> analytics_;
    std::shared_ptr<CommonBase> common_;
    std::shared_ptr<OneSignalBase> oneSignal_;
    std::shared_ptr<AntiaddictionSDKBase> antiaddiction_;
    bool isDebug_ = false;
};

}  // namespace Module::SDK
