/*
 * Runs the real-name step and the play-time step of the gate against a fake native side and checks
 * which way each one leads. The fixture's hooks write into steps, userType and noticeButton, so a
 * test sets the native answers, starts a step with Next() and compares what was recorded. A dialog
 * answer is delivered by Frame(), while the user type is available within the call itself. Quit
 * requests and the list of native calls are shared state outside the fixture, and the tests read
 * both.
 */
#include "framework/shell/AntiaddictionGate.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/LevelRunHook.h"
#include "framework/native/AntiaddictionSDKBase.h"
#include "framework/native/NativeFixture.h"

namespace Module {
namespace {

class AntiaddictionTest : public Testing::NativeFixture {
protected:
    void SetUp() override {
        NativeFixture::SetUp();
        // The loader calls done before it returns, so Init needs no frame to get its
        // configuration. One path is answered with a single event, real_name; other paths get
        // nullopt.
        Analytics::SetTextLoader([](const std::string& path, std::function<void(std::optional<std::string>)> done) {
            if (path == "Config/Analytics/googlePlay/FireBase.json")
                done(R"({"type": 1, "info": [{"eventID": "real_name", "type": 19, "MissionID": 0, "targetID": "",
                                             "maxSendCount": -1}]})");
            else
                done(std::nullopt);
        });
        Analytics::SetBackEnds({SDK::E_AnalyticsType::FireBase});
        auto process = std::make_shared<AsyncLoadProcess>();
        Analytics::Init(process);
        // The hooks are given by position: read the stored user type, write it, close the loading
        // screen, show the notice. They capture this, so each test's SetUp installs a set bound to
        // its own fixture.
        AntiaddictionGate::SetHooks({
            [this] { return userType; },
            [this](const std::string& v) { userType = v; },
            [this] { steps.push_back("loading closed"); },
            [this](const std::string& title, const std::string& text, const std::string& button, std::function<void()> exit) {
                steps.push_back("notice " + title + " / " + button);
                EXPECT_EQ(text, AntiaddictionGate::NoTimeText);
                // The exit callback is kept and not run, which lets a test look at the state while
                // the notice is open and press the button later.
                noticeButton = std::move(exit);
            },
        });
    }
    void InitAndClear() { InitSdk(); }
    std::function<void()> Next() {
        return [this] { steps.push_back("next"); };
    }
    std::optional<std::string> userType;
    std::vector<std::string> steps;
    std::function<void()> noticeButton;
};

TEST_F(AntiaddictionTest, ARegisteredPlayerPassesTheRealNameStepAtOnce) {
    InitAndClear();
    AntiaddictionGate::RealNameStep(Next());
    EXPECT_EQ(steps, (std::vector<std::string>{"next"}));
    EXPECT_EQ(engine::NativeSide::CallNames(), (std::vector<std::string>{"AntiaddictionManager.IsRegistered"}));
}

TEST_F(AntiaddictionTest, TheDialogsAnswerDecidesAndReportsShiming) {
    const struct {
        const char* state;
        bool goesOn;
    } cases[] = {{"0", true}, {"1", false}, {"", false}};
    for (const auto& c : cases) {
        // Every case begins with a new native side, no quit request and an empty step list.
        // Without ResetQuit, the quit requested in the second case would satisfy the third case's
        // check by itself.
        engine::NativeSide::Install();
        engine::NativeSide::Answers().registered = false;
        engine::NativeSide::Answers().loginState = c.state;
        engine::Application::ResetQuit();
        steps.clear();
        InitAndClear();
        AntiaddictionGate::RealNameStep(Next());
        // The answer is not handled inside RealNameStep; the callback comes with the next frame.
        EXPECT_TRUE(steps.empty());
        Frame();
        EXPECT_EQ(steps, c.goesOn ? std::vector<std::string>{"next"} : std::vector<std::string>{}) << c.state;
        EXPECT_EQ(engine::Application::IsQuitRequested(), !c.goesOn) << c.state;
        const auto& calls = engine::NativeSide::Calls();
        // The report is expected in both directions, whether start-up goes on or the game quits,
        // so it must be sent before or apart from that decision.
        const bool reported = std::any_of(calls.begin(), calls.end(), [](const engine::NativeCall& call) {
            return call.method == "OnEvent" && call.args == std::vector<std::string>{"real_name", "FireBase"};
        });
        EXPECT_TRUE(reported) << c.state;
    }
}

TEST_F(AntiaddictionTest, WithoutAnAnswerTheRealNameStepWaits) {
    engine::NativeSide::Answers().registered = false;
    // With no login state set, the fake dialog gives no answer. The step must then neither go on
    // nor quit, however many frames pass.
    engine::NativeSide::Answers().loginState.reset();
    InitAndClear();
    AntiaddictionGate::RealNameStep(Next());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(AntiaddictionTest, TheLoginStateCallbackRunsOnceAndANullRequestKeepsTheEarlierOne) {
    InitAndClear();
    auto bridge = SDK::SDKMgr::GetInstance().MyAntiaddictionSDKBase();
    engine::NativeSide::Answers().loginState.reset();
    std::vector<std::string> got;
    bridge->ShowRealNameDialog([&](const std::string& s) { got.push_back(s); });
    // A null callback must not replace the pending one, otherwise the answer posted below would
    // reach nobody.
    bridge->ShowRealNameDialog(nullptr);
    engine::NativeSide::Post("AntiaddictionLoginState", "0");
    // Both answers are waiting when the single frame runs. The first one uses up the callback, so
    // got ends with one "0" and not two.
    engine::NativeSide::Post("AntiaddictionLoginState", "0");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"0"}));
}

TEST_F(AntiaddictionTest, APassedPlayTimeStepSkipsTheUserTypeQuery) {
    engine::NativeSide::Answers().userType = 1;
    InitAndClear();
    // A stored "1" means that the play-time step was passed earlier. It decides alone: the empty
    // call list below shows that the native user type was not asked for.
    userType = "1";
    AntiaddictionGate::PlayTimeStep(Next());
    EXPECT_EQ(steps, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(engine::NativeSide::Calls().empty());
}

TEST_F(AntiaddictionTest, AnUnrestrictedUserPassesAndIsRemembered) {
    InitAndClear();
    AntiaddictionGate::PlayTimeStep(Next());
    EXPECT_EQ(steps, (std::vector<std::string>{"next"}));
    // The value stored here is the one that lets the previous test skip the query, so a pass costs
    // one native call and later steps none.
    EXPECT_EQ(userType, "1");
    EXPECT_EQ(engine::NativeSide::CallNames(), (std::vector<std::string>{"AntiaddictionManager.GetUserType"}));
}

TEST_F(AntiaddictionTest, ARestrictedUserSeesTheNoticeWhoseButtonExits) {
    engine::NativeSide::Answers().userType = 2;
    InitAndClear();
    AntiaddictionGate::PlayTimeStep(Next());
    // The loading screen has to close before the notice opens; the shared list proves the order.
    EXPECT_EQ(steps, (std::vector<std::string>{"loading closed", "notice 贴心小提示 / 退出游戏"}));
    // A restricted result is not stored, so the next play-time step asks the native side again.
    EXPECT_FALSE(userType);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    ASSERT_TRUE(noticeButton);
    noticeButton();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The button does two things: it requests the quit in the engine and calls the native exit.
    EXPECT_EQ(engine::NativeSide::CallNames().back(), "CommonManager.ExitGame");
}

TEST(AntiaddictionBaseTest, TheBaseCountsEveryPlayerAsRegisteredAndUnrestricted) {
    SDK::AntiaddictionSDKBase base;
    EXPECT_TRUE(base.IsRegistered());
    EXPECT_EQ(base.GetUserType(), 0);
    EXPECT_FALSE(base.CanPay(6));
    EXPECT_EQ(base.LeftTime(), 0);
    base.OnLoginState("0");  // nothing pending: only logged
    SDK::SDKMgr::Reset();
}

TEST_F(AntiaddictionTest, WithTheBaseBridgeBothStepsPass) {
    // The base class replaces the bridge without InitAndClear(). It answers registered and user
    // type 0, so both steps go on within their calls and the second one stores "1".
    SDK::SDKMgr::GetInstance().SetMyAntiaddictionSDKBase(std::make_shared<SDK::AntiaddictionSDKBase>());
    AntiaddictionGate::RealNameStep(Next());
    AntiaddictionGate::PlayTimeStep(Next());
    EXPECT_EQ(steps, (std::vector<std::string>{"next", "next"}));
    EXPECT_EQ(userType, "1");
}

}  // namespace
}  // namespace Module
