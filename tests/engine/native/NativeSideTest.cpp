/*
 * Checks the scripted replacement for the native side: managers and a host activity that are
 * called through the Java bridge and answer from NativeAnswers. Install registers them, and each
 * call they know is recorded. Replies that come later, such as ad states, login state and typed
 * text, go through NativeMessages to the object named ReceiverObject and arrive at the next frame.
 * NativeScript fills the same answers from text lines and can also time messages. All of this is
 * static state, so TearDown resets it along with the quit flag.
 */
#include "engine/native/NativeSide.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/NativeMessages.h"
#include "engine/native/NativeScript.h"

namespace engine {
namespace {

// One delivered message; the defaulted comparison lets whole lists be checked with EXPECT_EQ.
struct Got {
    std::string method, text;
    bool operator==(const Got&) const = default;
};

std::vector<Got>& Received() {
    static std::vector<Got> received;
    return received;
}

class Everything : public Component, public INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override {
        Received().push_back({std::string(method), text});
        // Takes each method, so no message is dropped for want of a receiver and unexpected ones
        // show up in the list.
        return true;
    }
};

class NativeSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeSide::Install();
        // The replies are addressed to this name, so an object called anything else would never
        // receive them.
        SceneObject* receiver = world.CreateObject(std::string(NativeSide::ReceiverObject));
        receiver->AddComponent<Everything>();
        receiver->AddComponent<NativeMessagePump>();
        world.Step(0.1f);
    }
    void TearDown() override {
        NativeSide::Reset();
        // ExitGame sets a flag that outlives the fixture; left set, later tests would find the
        // application already quitting.
        Application::ResetQuit();
        Received().clear();
    }
    static JavaObject Manager(std::string_view name) { return JavaClass(std::string(name)).GetStatic("Instance"); }
    World world;
};

TEST_F(NativeSideTest, ManagersAnswerFromTheScriptAndRecordEveryCall) {
    // A reference to the live answers: changes made after Install count for the calls that follow.
    NativeAnswers& a = NativeSide::Answers();
    a.rewardedReady = false;
    a.userType = 2;
    a.network = false;
    EXPECT_FALSE(Manager(NativeSide::AdManager).Call<bool>("RewardedVideoAdReady"));
    // Not set above, so this is the default answer, as is IsRegistered below.
    EXPECT_TRUE(Manager(NativeSide::AdManager).Call<bool>("InterstitialAdReady"));
    EXPECT_EQ(Manager(NativeSide::AntiaddictionManager).Call<int32_t>("GetUserType"), 2);
    EXPECT_TRUE(Manager(NativeSide::AntiaddictionManager).Call<bool>("IsRegistered"));
    EXPECT_FALSE(Manager(NativeSide::CommonManager).Call<bool>("IsNetwork"));
    Manager(NativeSide::AnalyticsManager).Call("OnEvent", {"level_start", "FireBase"});
    JavaRuntime::CurrentActivity().Call("HideSplash");
    EXPECT_EQ(NativeSide::CallNames(),
              (std::vector<std::string>{"AdManager.RewardedVideoAdReady", "AdManager.InterstitialAdReady",
                                        "AntiaddictionManager.GetUserType", "AntiaddictionManager.IsRegistered",
                                        "CommonManager.IsNetwork", "AnalyticsManager.OnEvent", "HostActivity.HideSplash"}));
    // Index 5 is the sixth call, after two to the ad manager, two to the antiaddiction manager and
    // one to the common manager. Here the full class name and the arguments are checked, which
    // CallNames leaves out.
    EXPECT_EQ(NativeSide::Calls()[5],
              (NativeCall{std::string(NativeSide::AnalyticsManager), "OnEvent", {"level_start", "FireBase"}}));
    EXPECT_THROW(Manager(NativeSide::AdManager).Call("Unknown"), JavaException);
    // Still the seven calls from before: the unknown method threw without being recorded.
    EXPECT_EQ(NativeSide::Calls().size(), 7u);
}

TEST_F(NativeSideTest, AShownAdReportsTheScriptedStatesInOrderAtTheNextFrame) {
    NativeSide::Answers().adStates = {1, 6, 7};
    Manager(NativeSide::AdManager).Call("ShowRewardedVideoAd");
    // The states are queued, not delivered from inside the call, so a caller never gets the first
    // one before its own call returns.
    EXPECT_TRUE(Received().empty());
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<Got>{{"OnAdStateChange", "1"}, {"OnAdStateChange", "6"}, {"OnAdStateChange", "7"}}));
}

TEST_F(NativeSideTest, TheRealNameDialogAnswersWithTheScriptedStateOrNotAtAll) {
    const JavaObject manager = Manager(NativeSide::AntiaddictionManager);
    manager.Call("ShowRealNameDialog");
    // An empty state means the dialog never answers. The first call keeps its reply of "0"
    // although the state is cleared before delivery, because the answer is taken when the call is
    // made.
    NativeSide::Answers().loginState.reset();
    manager.Call("ShowRealNameDialog");
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<Got>{{"AntiaddictionLoginState", "0"}}));
}

TEST_F(NativeSideTest, OpenInputTypesTheNextScriptedEntry) {
    // One entry is one use of the input: each string is the text after a further change, framed by
    // the shown and hidden messages.
    NativeSide::Answers().typing.push_back({"h", "hi"});
    const JavaObject activity = JavaRuntime::CurrentActivity();
    activity.Call("OpenInput", {""});
    // The first call used up the only entry.
    activity.Call("OpenInput", {"hi"});  // nothing left to type: no messages
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<Got>{{"OnInputShowChange", "true"},
                                            {"OnInputValueChange", "h"},
                                            {"OnInputValueChange", "hi"},
                                            {"OnInputShowChange", "false"}}));
}

TEST_F(NativeSideTest, ExitGameEndsTheApplication) {
    Manager(NativeSide::CommonManager).Call("ExitGame");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(NativeSideTest, TheScriptSetsAnswersAndTimedMessages) {
    std::string error;
    // Covers comments, blank lines and one line of most kinds. "type hello world" must stay a
    // single text with its space, and "none" must clear the login state.
    ASSERT_TRUE(NativeScript::Apply("# a comment\n"
                                    "sdkLog true\n"
                                    "registered false\n"
                                    "userType 3\n"
                                    "adStates 2 8\n"
                                    "loginState none\n"
                                    "type hello world\n"
                                    "\n"
                                    "at 0.15 PayCallBack True|a|b|c|d|GPA.1|k1\n",
                                    &error))
        << error;
    const NativeAnswers& a = NativeSide::Answers();
    EXPECT_TRUE(a.sdkLog);
    EXPECT_FALSE(a.registered);
    EXPECT_EQ(a.userType, 3);
    EXPECT_EQ(a.adStates, (std::vector<int32_t>{2, 8}));
    EXPECT_FALSE(a.loginState);
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(a.typing.size(), 1u);
    EXPECT_EQ(a.typing.front(), (std::vector<std::string>{"hello world"}));
    // SetUp left the clock at 0.1 s, so the message due at 0.15 goes out in this frame.
    world.Step(0.1f);  // 0.2 s
    EXPECT_EQ(Received(), (std::vector<Got>{{"PayCallBack", "True|a|b|c|d|GPA.1|k1"}}));
}

TEST_F(NativeSideTest, AScriptLineThatIsNotUnderstoodIsNamed) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"sdkLog maybe", "line 1"}, {"userType x", "line 1"},  {"\nadStates 1 x", "line 2"},
        {"at -1 Back", "line 1"},   {"at 1", "line 1"},        {"unknown 1", "line 1"},
        {"loginState", "line 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(NativeScript::Apply(c.text, &error)) << c.text;
        // The error has to name the line, so that a mistake in a long script can be found.
        EXPECT_NE(error.find(c.line), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
