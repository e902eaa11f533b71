/*
 * Follows text input from OpenInput() to the native keyboard and back to the two callbacks the
 * bridge holds, then checks the device services and the base class on its own. The keyboard flag
 * decides how long the callbacks live: they stay until "false" arrives or another OpenInput()
 * replaces them. Posted messages are delivered in Frame(), so results are read after it.
 */
#include "framework/native/CommonBase.h"

#include <gtest/gtest.h>

#include "NativeFixture.h"
#include "engine/core/Log.h"

namespace Module::SDK {
namespace {

class NativeInputTest : public Testing::NativeFixture {
protected:
    void SetUp() override {
        NativeFixture::SetUp();
        InitSdk();
        common = SDKMgr::GetInstance().MyCommon();
    }
    // The tag shows which OpenInput() call a callback came from. Only its pointer is captured, so
    // pass a literal.
    void Open(const std::string& text, const char* tag = "") {
        common->OpenInput(
            text, [this, tag](const std::string& v) { got.push_back(std::string(tag) + "value:" + v); },
            [this, tag](bool shown) { got.push_back(std::string(tag) + (shown ? "shown" : "hidden")); });
    }
    std::shared_ptr<CommonBase> common;
    std::vector<std::string> got;
};

TEST_F(NativeInputTest, TextTypedNativelyReachesTheInputFieldsCallbacks) {
    // One scripted typing session: the keyboard shows, each text arrives as a value, then the
    // keyboard hides.
    engine::NativeSide::Answers().typing.push_back({"t", "to", "tomb"});
    engine::LogCapture log;
    Open("old text");
    EXPECT_EQ(engine::NativeSide::Calls().back(),
              (engine::NativeCall{std::string(engine::NativeSide::HostActivity), "OpenInput", {"old text"}}));
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"shown", "value:t", "value:to", "value:tomb", "hidden"}));
    // Hiding the keyboard ends the input and releases both callbacks.
    EXPECT_FALSE(common->mActInputValueChange);
    EXPECT_FALSE(common->mActInputShowChange);
    // What the player types must not appear in any log entry; the call itself is logged by name
    // only.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("tomb"), std::string::npos) << e.text;
    EXPECT_TRUE(log.Infos().front() == "CommonClassBase OpenInput");
}

// Case and surrounding white space are ignored. Any other text, the empty one included, logs an
// error, calls nobody and leaves the input open.
TEST_F(NativeInputTest, TheKeyboardFlagIsAWordInAnyCase) {
    const struct {
        const char* text;
        std::vector<std::string> expected;
        bool kept;
    } cases[] = {
        {"true", {"shown"}, true},      {" TRUE ", {"shown"}, true},   {"False", {"hidden"}, false},
        {"  fAlSe\t", {"hidden"}, false}, {"yes", {}, true},           {"", {}, true},
    };
    for (const auto& c : cases) {
        got.clear();
        // Opened anew for each case, because a "False" case has dropped the callbacks.
        Open("");
        engine::LogCapture log;
        engine::NativeSide::Post("OnInputShowChange", c.text);
        Frame();
        EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(static_cast<bool>(common->mActInputValueChange), c.kept) << c.text;
        EXPECT_EQ(log.Errors().size(), c.expected.empty() ? 1u : 0u) << c.text;
    }
}

TEST_F(NativeInputTest, AValueAfterTheKeyboardHidReachesNobody) {
    Open("");
    // Both messages arrive in the same Frame(), in the order posted, so the value callback is
    // already gone when "late" comes.
    engine::NativeSide::Post("OnInputShowChange", "false");
    engine::NativeSide::Post("OnInputValueChange", "late");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"hidden"}));
}

TEST_F(NativeInputTest, ASecondOpenInputReplacesTheFirstCallbacks) {
    Open("", "first ");
    Open("", "second ");
    engine::NativeSide::Post("OnInputValueChange", "x");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"second value:x"}));
}

TEST_F(NativeInputTest, TheHiddenCallbackMayOpenTheNextInput) {
    // The value callback may be null. The bridge has to let go of its callbacks before it calls
    // this one; clearing them afterwards would drop those of the new input, and "y" would be lost.
    common->OpenInput("", nullptr, [this](bool shown) {
        if (!shown) Open("again");
    });
    engine::NativeSide::Post("OnInputShowChange", "false");
    engine::NativeSide::Post("OnInputValueChange", "y");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"value:y"}));
}

TEST_F(NativeInputTest, DeviceServicesReachTheNativeManagerAndTheHostActivity) {
    common->HideSplash();
    common->ShowPrivacyPolicy();
    common->GotoAppMarket("com.game", "com.market");
    common->CopyData("MOD-1234");
    common->JumpLeisureSubject();
    engine::NativeSide::Answers().network = false;
    EXPECT_FALSE(common->IsNetwork());
    // The id is empty and no native call is made for it, so it is absent from the list below.
    EXPECT_EQ(common->GetUDID(), "");
    common->ExitGame();
    EXPECT_EQ(engine::NativeSide::CallNames(),
              (std::vector<std::string>{"HostActivity.HideSplash", "CommonManager.ShowPrivacyPolicy",
                                        "CommonManager.GotoAppMarket", "CommonManager.CopyData",
                                        "CommonManager.JumpLeisureSubject", "CommonManager.IsNetwork",
                                        "CommonManager.ExitGame"}));
    EXPECT_EQ(engine::NativeSide::Calls()[2].args, (std::vector<std::string>{"com.game", "com.market"}));
    // ExitGame() does two things: it tells the native manager and asks the engine to quit.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST(CommonBaseTest, TheBaseAnswersHarmlessDefaults) {
    CommonBase base;
    EXPECT_TRUE(base.IsSDKLog());
    EXPECT_TRUE(base.IsNetwork());
    EXPECT_EQ(base.GetUDID(), "");
    base.InitCommon();
    base.HideSplash();
    base.SetBrightness(50);
    base.OpenWeb("https://example.invalid/");
    // Unlike the native bridge, the base does not ask the engine to quit.
    base.ExitGame();
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // Starts as true, so a false afterwards proves that the callback ran.
    bool shown = true;
    base.OpenInput("", nullptr, [&](bool s) { shown = s; });
    // The base reads the flag word itself, so the call works directly, with no native side or
    // Frame().
    base.OnInputShowChange("false");
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace Module::SDK
