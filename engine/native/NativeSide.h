#pragma once
// The headless native side: the makers' native managers and the host activity as the game's
// bridges call them, answering from a script instead of a device. Install() registers them with
// the Java bridge (JavaBridge.h); tests and the runner set the answers (NativeAnswers) and read
// the calls received (Calls). Replies go to the receiver object "UACommunication" as native
// messages (NativeMessages.h), delivered at the next frame:
// - after "ShowRewardedVideoAd" or "ShowInterstitialAd": one "OnAdStateChange" per entry of
//   adStates, in order, as decimal texts;
// - after "ShowRealNameDialog": "AntiaddictionLoginState" with loginState (none: no answer);
// - after "OpenInput": when typing holds an entry, "OnInputShowChange" "true", one
//   "OnInputValueChange" per text of the entry (each the whole current text), then
//   "OnInputShowChange" "false"; without an entry nothing is sent;
// - "ExitGame" requests the application's quit (Application::Quit).
// The payment side has no Java manager: the payment bridge tells it of each request through
// NativeStore, which answers from the payment answers below.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One call the native side received.
struct NativeCall {
    std::string className;
    std::string method;
    std::vector<std::string> args;
    bool operator==(const NativeCall&) const = default;
};

// The scripted answers, read at each call.
struct NativeAnswers {
    // Common manager.
    bool sdkLog = false;   // "IsSDKLog"
    bool network = true;   // "IsNetwork"
    // Advertisement manager.
    bool interstitialReady = true;  // "InterstitialAdReady"
    bool rewardedReady = true;      // "RewardedVideoAdReady"
    // The states reported after every show: Start, Display, Rewarded, Completed, Close.
    std::vector<int32_t> adStates{1, 2, 6, 5, 7};
    // Anti-addiction manager.
    bool registered = true;                     // "IsRegistered"
    int32_t userType = 0;                       // "GetUserType"
    int32_t lastTimeUserType = 0;               // "GetLastTimeUserType"
    std::optional<std::string> loginState = "0";  // answer to "ShowRealNameDialog"; none: never
    bool canPay = false;                        // "CanPay"
    int32_t maxAmount = 0, singleAmount = 0, leftAmount = 0, maxTime = 0, leftTime = 0;
    // Host activity: what the player types, one entry per "OpenInput", each a list of the
    // successive whole texts.
    std::deque<std::vector<std::string>> typing;
    // Payment side (NativeStore.h): the answer to every purchase (true, false; none: never), the
    // prices reported for "inApp" as (sku, price text), the unfinished "inApp" orders as
    // (platform order, sku), and the answer to every consumption (none: never).
    std::optional<bool> pay;
    std::vector<std::pair<std::string, std::string>> prices;
    std::vector<std::pair<std::string, std::string>> unfinished;
    std::optional<std::string> consume;
};

class NativeSide {
public:
    // The receiver object of the game that every reply is addressed to.
    static constexpr std::string_view ReceiverObject = "UACommunication";
    // The Java classes, each with its static "Instance" manager object.
    static constexpr std::string_view AdManager = "halvren.ad.AdManager";
    static constexpr std::string_view AnalyticsManager = "halvren.analytics.AnalyticsManager";
    static constexpr std::string_view CommonManager = "halvren.common.CommonManager";
    static constexpr std::string_view AntiaddictionManager = "halvren.antiaddiction.AntiaddictionManager";
    // The class name under which host-activity calls are recorded.
    static constexpr std::string_view HostActivity = "engine.player.HostActivity";

    // Registers the four managers and the host activity (through the player class), with
    // default answers and no calls recorded.
    static void Install();
    static bool IsInstalled();

    // The answers the managers give from now on.
    static NativeAnswers& Answers();

    // Every call received, in order.
    static const std::vector<NativeCall>& Calls();
    // The calls as "Class.Method" texts (the last part of the class name: "AdManager.InitAd").
    static std::vector<std::string> CallNames();
    static void ClearCalls();
    // Told of every call as it arrives (the runner prints them); empty: nobody.
    static void SetOnCall(std::function<void(const NativeCall&)> onCall);

    // Sends a message to the receiver object, delivered at the next frame, or at the first frame
    // at or after `atRealtime` seconds when given.
    static void Post(std::string method, std::string text, std::optional<double> atRealtime = std::nullopt);

    // Unregisters everything (Java classes, queued messages, answers, calls).
    static void Reset();
};

}  // namespace engine
