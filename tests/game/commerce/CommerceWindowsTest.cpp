// The three commerce windows: the ad failure popup closes, the payment failure popup shows its text
// and leaves, the redeem popup keeps the typed code and its OK does nothing.
#include <gtest/gtest.h>

#include "CommerceWorld.h"
#include "engine/ui/UIDriver.h"
#include "game/commerce/AdsFail.h"
#include "game/commerce/CDKeyPopUI.h"
#include "game/commerce/PayFailUI.h"

namespace Game {
namespace {

using Module::UIController;
using Module::UITweenType;

// Drives three small popups by tapping their buttons through the scene path and reading the window
// stack afterwards. Each test first opens a base window, so a closed popup leaves a known stack
// behind, and settles after every open, close or tap before it looks at the result. ViewAs reaches
// the typed view where a test needs its fields.
class CommerceWindowsTest : public Testing::CommerceWorld {
protected:
    template <class T>
    static T* ViewAs(const std::string& win) {
        // The window must be known to the controller, since the result of Get is used at once. A
        // view of another class gives null, which the callers assert on before they use it.
        return dynamic_cast<T*>(UIController::Instance().Get(win)->viewBase());
    }
};

TEST_F(CommerceWindowsTest, TheAdFailurePopupClosesWithItsButton) {
    View("MainUI");
    UIController::Instance().Open("MainUI", UITweenType::None);
    Settle();
    UIController::Instance().Popup("AdsFail", UITweenType::None);
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainUI", "AdsFail"}));
    ASSERT_NE(ViewAs<AdsFail>("AdsFail"), nullptr);
    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/TopWindow/AdsFail/Panel/Ok"));
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainUI"}));
}

TEST_F(CommerceWindowsTest, ThePaymentFailurePopupShowsItsArgumentAndLeavesThroughItsExit) {
    View("MainUI");
    UIController::Instance().Open("MainUI", UITweenType::None);
    Settle();
    // The argument is built as a std::string, so the std::any that carries it holds that type and
    // not a pointer to characters.
    UIController::Instance().Popup("PayFailUI", UITweenType::None, Module::UIArgs{std::string("支付失败")});
    Settle();
    EXPECT_EQ(engine::UIDriver::ReadText("UIRoot/Canvas/TopWindow/PayFailUI/Panel/Des"), "支付失败");
    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/TopWindow/PayFailUI/Panel/Close"));
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainUI"}));
    // The conversion is also tried alone: an int32 of 7 becomes "7", and an argument without a
    // value becomes an empty text.
    EXPECT_EQ(ArgumentText(std::any(int32_t{7})), "7");
    EXPECT_EQ(ArgumentText(std::any()), "");
}

TEST_F(CommerceWindowsTest, TheRedeemPopupKeepsTheTypedCodeAndItsOkDoesNothing) {
    View("SettingUI");
    UIController::Instance().Open("SettingUI", UITweenType::None);
    Settle();
    UIController::Instance().Popup("CDKeyPopUI", UITweenType::None);
    Settle();
    auto* popup = ViewAs<CDKeyPopUI>("CDKeyPopUI");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->inputField.Get(), nullptr);
    popup->inputField.Get()->SetText("TOMB-2024");
    // Read straight after SetText with no frame in between, so the view has to take the text over
    // within that call.
    EXPECT_EQ(popup->cdkey, "TOMB-2024");
    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/TopWindow/CDKeyPopUI/Panel/Ok"));
    Settle();
    // After OK the popup is still on top and the code below is unchanged; only Cancel takes it off
    // the stack.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"SettingUI", "CDKeyPopUI"}));
    EXPECT_EQ(popup->cdkey, "TOMB-2024");
    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/TopWindow/CDKeyPopUI/Panel/Cancel"));
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"SettingUI"}));
    UIController::Instance().Popup("CDKeyPopUI", UITweenType::None);
    Settle();
    // The code belongs to one opening: the typed text was still there before Cancel and is empty
    // when the popup comes up again.
    EXPECT_EQ(ViewAs<CDKeyPopUI>("CDKeyPopUI")->cdkey, "");
}

}  // namespace
}  // namespace Game
