/*
 * Turns named native messages into calls on the bridges. OnNativeMessage picks a handler by exact,
 * case-sensitive name; the handler fetches the current bridge from SDKMgr and hands the text over.
 * The returned bool tells only whether the name is known, not whether the text was valid or a
 * bridge was present. The components keep no state of their own, and Back is the one message that
 * goes to EventCenter instead of a bridge.
 */
#include "framework/native/UACommunication.h"

#include "engine/core/Log.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/native/AdSDKBase.h"
#include "framework/native/AntiaddictionSDKBase.h"
#include "framework/native/CommonBase.h"
#include "framework/native/NativeLogText.h"
#include "framework/native/PaySDKBase.h"
#include "framework/native/SDKMgr.h"

namespace Module::SDK {
namespace {

// The bridge, or null with the message logged as dropped.
template <class Bridge>
std::shared_ptr<Bridge> Need(std::shared_ptr<Bridge> bridge, std::string_view message) {
    // The pointer is returned even when null, so callers test it in their `if`. The shared_ptr
    // they hold there keeps the bridge alive for the whole call, even if a callback replaces it in
    // the hub.
    if (!bridge) GameDebug::LogError(std::string(message) + ": the native bridges are not set up; message dropped");
    return bridge;
}

}  // namespace

bool AdUACommunication::OnNativeMessage(std::string_view method, const std::string& text) {
    // The comma operator runs the void handler first and then yields true as the return value. The
    // text "abc" is therefore logged as an error, yet the message still counts as handled.
    if (method == "OnAdStateChange") return OnAdStateChange(text), true;
    if (method == "Back") return Back(), true;
    return false;
}

void AdUACommunication::OnAdStateChange(const std::string& state) {
    SDKMgr& mgr = SDKMgr::GetInstance();
    mgr.Log("AdUACommunication --- OnAdStateChange  state = " + state);
    const std::optional<int32_t> number = ExtendUtil::TryParseInt(state);
    // Tests whether a number was parsed, not its value, so state "0" passes.
    if (!number) {
        GameDebug::LogError("AdUACommunication.OnAdStateChange: not a decimal state " + RedactedText(state));
        return;
    }
    const auto adState = static_cast<E_AdState>(*number);
    mgr.Log("AdUACommunication --- OnAdStateChange  adState = " + EnumToString(adState));
    if (auto ad = Need(mgr.MyAdSDK(), "OnAdStateChange")) ad->OnAdStateChange(adState);
}

void AdUACommunication::Back() { EventCenter::Dispatch(FrameworkEventKey::Back); }

bool PayUACommunication::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "PayCallBack") return PayCallBack(text), true;
    if (method == "RecoveryOrder") return RecoveryOrder(text), true;
    if (method == "ConsumeOrder") return ConsumeOrder(text), true;
    if (method == "QuerySkuDetails") return QuerySkuDetails(text), true;
    return false;
}

// Within this class the name PayCallBack means this method and hides the function type of the same
// name.
void PayUACommunication::PayCallBack(const std::string& state) {
    SDKMgr& mgr = SDKMgr::GetInstance();
    mgr.Log("PayUACommunication  PayCallBack --- state = " + RedactedReply(state));
    // The reply is passed on whole; PaySDKBase splits it and finds the order key.
    if (auto pay = Need(mgr.MyPaySDK(), "PayCallBack")) pay->OnBuyCallBack(state);
}

void PayUACommunication::RecoveryOrder(const std::string& sku) {
    SDKMgr& mgr = SDKMgr::GetInstance();
    mgr.Log("PayUACommunication  RecoveryOrder --- sku = " + RedactedReply(sku));
    if (auto pay = Need(mgr.MyPaySDK(), "RecoveryOrder")) pay->OnRecoveryOrder(sku);
}

void PayUACommunication::ConsumeOrder(const std::string& state) {
    SDKMgr& mgr = SDKMgr::GetInstance();
    mgr.Log("PayUACommunication  OnConsumeOrder --- state = " + RedactedReply(state));
    if (auto pay = Need(mgr.MyPaySDK(), "ConsumeOrder")) pay->OnConsumeOrder(state);
}

void PayUACommunication::QuerySkuDetails(const std::string& state) {
    // Unlike the three handlers above, this one writes no log line of its own before passing the
    // reply on.
    if (auto pay = Need(SDKMgr::GetInstance().MyPaySDK(), "QuerySkuDetails")) pay->QueryGoodsDetails(state);
}

bool InputUACommunication::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "OnInputShowChange") return OnInputShowChange(text), true;
    if (method == "OnInputValueChange") return OnInputValueChange(text), true;
    return false;
}

// The flag is parsed here only to choose its log form: "true" is written as it is, "maybe" as "[5
// bytes]". The text goes on either way, and CommonBase parses it again and rejects what is not a
// boolean.
void InputUACommunication::OnInputShowChange(const std::string& isShow) {
    // A keyboard flag is logged as it stands; anything else only by its size.
    engine::Log::Info("UACommunication OnInputShowChange:" +
                      (ExtendUtil::TryParseBool(isShow) ? isShow : RedactedText(isShow)));
    if (auto common = Need(SDKMgr::GetInstance().MyCommon(), "OnInputShowChange")) common->OnInputShowChange(isShow);
}

void InputUACommunication::OnInputValueChange(const std::string& value) {
    // What the player typed never reaches the log.
    engine::Log::Info("UACommunication OnInputValueChange:" + RedactedText(value));
    // The text is forwarded unchanged, including an empty one, which can mean that the field was
    // cleared.
    if (auto common = Need(SDKMgr::GetInstance().MyCommon(), "OnInputValueChange")) common->OnInputValueChange(value);
}

bool AntiaddictionUACommunication::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "AntiaddictionLoginState") return AntiaddictionLoginState(text), true;
    return false;
}

void AntiaddictionUACommunication::AntiaddictionLoginState(const std::string& state) {
    SDKMgr& mgr = SDKMgr::GetInstance();
    mgr.Log("AntiaddictionLoginState ---- state = " + state);
    // The state is not interpreted here; the bridge receives the raw text.
    if (auto bridge = Need(mgr.MyAntiaddictionSDKBase(), "AntiaddictionLoginState")) bridge->OnLoginState(state);
}

}  // namespace Module::SDK
