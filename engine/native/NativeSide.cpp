/*
 * Plays the Java side of the bridge with table-driven objects. Install registers them with
 * JavaRuntime; a call then reaches ScriptedObject::Invoke, which records it, tells the listener
 * and runs the method's function. Those functions read the shared answers at call time and either
 * return a value or queue replies through Reply, so a reply never reaches the game inside the call
 * that caused it. Answers, recorded calls and listener live in one static SideState.
 */
#include "engine/native/NativeSide.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/NativeMessages.h"
#include "engine/native/NativeStore.h"

namespace engine {
namespace {

struct SideState {
    bool installed = false;
    NativeAnswers answers;
    std::vector<NativeCall> calls;
    std::function<void(const NativeCall&)> onCall;
};

SideState& State() {
    static SideState state;
    return state;
}

// One scripted Java object: a table of methods by name; every call is recorded first.
class ScriptedObject final : public IJavaObject {
public:
    using Method = std::function<JavaValue(const std::vector<std::string>&)>;

    explicit ScriptedObject(std::string_view className) : className_(className) {}

    ScriptedObject& Add(std::string name, Method method) {
        // emplace keeps the first entry if a name is added twice.
        methods_.emplace(std::move(name), std::move(method));
        return *this;
    }

    const std::string& ClassName() const override { return className_; }

    JavaValue Invoke(std::string_view method, const std::vector<std::string>& args) override {
        const auto it = methods_.find(method);
        // An unknown method throws before anything is recorded, so Calls() holds only calls that
        // found a method.
        if (it == methods_.end())
            throw JavaException("Java class " + className_ + " has no method '" + std::string(method) + "'");
        NativeCall call{className_, std::string(method), args};
        // The list gets a copy and the listener is given the local one, so a listener may clear
        // the recorded calls without losing its argument.
        State().calls.push_back(call);
        // The listener runs before the method, so an answer it changes already applies to this
        // call.
        if (State().onCall) State().onCall(call);
        return it->second(args);
    }

private:
    std::string className_;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, Method, std::less<>> methods_;
};

NativeAnswers& A() { return State().answers; }

// For methods with no scripted effect: the call is still recorded by Invoke, and an empty value is
// returned.
ScriptedObject::Method Nothing() {
    return [](const std::vector<std::string>&) { return JavaValue{}; };
}

template <class T>
ScriptedObject::Method Answer(T NativeAnswers::*field) {
    // Captures which field to read, not its value, so a change made through Answers() after
    // Install shows in the next call.
    return [field](const std::vector<std::string>&) { return JavaValue{A().*field}; };
}

void Reply(std::string method, std::string text) {
    NativeMessages::Send(std::string(NativeSide::ReceiverObject), std::move(method), std::move(text));
}

JavaValue ShowAd(const std::vector<std::string>&) {
    // Both kinds of ad share this. The default list queues five messages with the texts "1", "2",
    // "6", "5", "7", all of which come due in the same delivery.
    for (const int32_t state : A().adStates) Reply("OnAdStateChange", std::to_string(state));
    return {};
}

std::shared_ptr<IJavaObject> MakeAdManager() {
    auto o = std::make_shared<ScriptedObject>(NativeSide::AdManager);
    o->Add("InitAd", Nothing())
        .Add("InterstitialAdReady", Answer(&NativeAnswers::interstitialReady))
        .Add("RewardedVideoAdReady", Answer(&NativeAnswers::rewardedReady))
        .Add("ShowInterstitialAd", ShowAd)
        .Add("ShowRewardedVideoAd", ShowAd);
    return o;
}

std::shared_ptr<IJavaObject> MakeAnalyticsManager() {
    auto o = std::make_shared<ScriptedObject>(NativeSide::AnalyticsManager);
    o->Add("InitAnalytics", Nothing()).Add("OnEvent", Nothing());
    return o;
}

std::shared_ptr<IJavaObject> MakeCommonManager() {
    auto o = std::make_shared<ScriptedObject>(NativeSide::CommonManager);
    o->Add("IsSDKLog", Answer(&NativeAnswers::sdkLog))
        .Add("GotoAppMarket", Nothing())
        .Add("ShowPrivacyPolicy", Nothing())
        .Add("CopyData", Nothing())
        .Add("ExitGame",
             [](const std::vector<std::string>&) {
                 Application::Quit();
                 return JavaValue{};
             })
        .Add("IsNetwork", Answer(&NativeAnswers::network))
        .Add("JumpLeisureSubject", Nothing());
    return o;
}

std::shared_ptr<IJavaObject> MakeAntiaddictionManager() {
    auto o = std::make_shared<ScriptedObject>(NativeSide::AntiaddictionManager);
    o->Add("ShowRealNameDialog",
           [](const std::vector<std::string>&) {
               if (A().loginState) Reply("AntiaddictionLoginState", *A().loginState);
               return JavaValue{};
           })
        .Add("LoginOut", Nothing())
        .Add("IsRegistered", Answer(&NativeAnswers::registered))
        .Add("CheckAbled", Nothing())
        .Add("CanPay", Answer(&NativeAnswers::canPay))
        .Add("Pay", Nothing())
        .Add("MaxAmount", Answer(&NativeAnswers::maxAmount))
        .Add("SignleAmount", Answer(&NativeAnswers::singleAmount))
        .Add("LeftAmount", Answer(&NativeAnswers::leftAmount))
        .Add("MaxTime", Answer(&NativeAnswers::maxTime))
        .Add("LeftTime", Answer(&NativeAnswers::leftTime))
        .Add("GetUserType", Answer(&NativeAnswers::userType))
        .Add("GetLastTimeUserType", Answer(&NativeAnswers::lastTimeUserType));
    return o;
}

std::shared_ptr<IJavaObject> MakeHostActivity() {
    auto o = std::make_shared<ScriptedObject>(NativeSide::HostActivity);
    o->Add("HideSplash", Nothing()).Add("OpenInput", [](const std::vector<std::string>&) {
        auto& typing = A().typing;
        if (typing.empty()) return JavaValue{};
        // The entry is moved out and popped before the replies, so each call uses up one entry. An
        // entry with "a" and "ab" queues four messages: shown "true", value "a", value "ab", shown
        // "false".
        const std::vector<std::string> texts = std::move(typing.front());
        typing.pop_front();
        Reply("OnInputShowChange", "true");
        for (const std::string& text : texts) Reply("OnInputValueChange", text);
        Reply("OnInputShowChange", "false");
        return JavaValue{};
    });
    return o;
}

}  // namespace

void NativeSide::Install() {
    // The listener is left alone here, so one set before Install keeps hearing calls; answers and
    // recorded calls start afresh.
    SideState& s = State();
    s.answers = NativeAnswers{};
    s.calls.clear();
    s.installed = true;
    // Wraps a manager as the static field "Instance", the one field registered for each of the
    // four manager classes.
    const auto instance = [](std::shared_ptr<IJavaObject> o) { return JavaRuntime::Statics{{"Instance", JavaObject(std::move(o))}}; };
    JavaRuntime::RegisterClass(std::string(AdManager), instance(MakeAdManager()));
    JavaRuntime::RegisterClass(std::string(AnalyticsManager), instance(MakeAnalyticsManager()));
    JavaRuntime::RegisterClass(std::string(CommonManager), instance(MakeCommonManager()));
    JavaRuntime::RegisterClass(std::string(AntiaddictionManager), instance(MakeAntiaddictionManager()));
    // The activity is reached through the player class's current-activity field, but its calls are
    // recorded under HostActivity, the name given to the scripted object.
    JavaRuntime::RegisterClass(std::string(JavaRuntime::PlayerClass),
                               {{std::string(JavaRuntime::CurrentActivityField), JavaObject(MakeHostActivity())}});
}

bool NativeSide::IsInstalled() { return State().installed; }

NativeAnswers& NativeSide::Answers() { return State().answers; }

// A reference to the live list: it grows with later calls and is emptied by ClearCalls, Install
// and Reset, so copy it to keep a snapshot.
const std::vector<NativeCall>& NativeSide::Calls() { return State().calls; }

std::vector<std::string> NativeSide::CallNames() {
    std::vector<std::string> out;
    for (const NativeCall& c : State().calls) {
        // "halvren.ad.AdManager" with method "InitAd" becomes "AdManager.InitAd"; a class name
        // without a dot is used whole.
        const size_t dot = c.className.rfind('.');
        out.push_back((dot == std::string::npos ? c.className : c.className.substr(dot + 1)) + "." + c.method);
    }
    return out;
}

void NativeSide::ClearCalls() { State().calls.clear(); }

void NativeSide::SetOnCall(std::function<void(const NativeCall&)> onCall) { State().onCall = std::move(onCall); }

void NativeSide::Post(std::string method, std::string text, std::optional<double> atRealtime) {
    // Tests for presence, not for zero: a time of 0 goes through the timed queue and is due at the
    // next delivery.
    if (atRealtime)
        NativeMessages::SendAt(*atRealtime, std::string(ReceiverObject), std::move(method), std::move(text));
    else
        Reply(std::move(method), std::move(text));
}

void NativeSide::Reset() {
    JavaRuntime::Reset();
    NativeMessages::Reset();
    // Also drops the call listener and the installed flag, so the next NativeScript::Apply
    // installs the side again.
    State() = SideState{};
    NativeStore::Reset();
    // Matches the default of NativeAnswers::network and undoes a script's "network false", which
    // had changed the application too.
    Application::SetInternetReachable(true);
}

}  // namespace engine
