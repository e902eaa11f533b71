// The age-rating popup: opened as a popup over a window, its close button goes back and closes it.
#include "game/commerce/AgeTipPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GateScreensWorld.h"
#include "engine/ui/UIDriver.h"
#include "framework/ui/UIController.h"

namespace Game {
namespace {

using Module::UIController;
using Module::UITweenType;

using AgeTipPopupTest = Testing::GateScreensWorld;

// Runs the popup in the UI world of GateScreensWorld, always over a MainUI that has been opened
// and settled first. One test follows the way out through the button: the tap takes the popup off
// the window stack, its game object goes inactive and the window beneath is refreshed. The other
// removes the view component by itself and shows that the button no longer reaches the controller.
TEST_F(AgeTipPopupTest, ItsCloseButtonClosesThePopupOverTheMenu) {
    View("MainUI");
    UIController& ui = UIController::Instance();
    ui.Open("MainUI", UITweenType::None);
    Settle();
    ui.Popup("AgeTipPopup", UITweenType::Fade);
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainUI", "AgeTipPopup"}));
    auto* popup = ViewAs<AgeTipPopup>("AgeTipPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->closeBtn.Get(), nullptr);
    EXPECT_EQ(engine::UIDriver::ReadText("UIRoot/Canvas/TopWindow/AgeTipPopup/Panel/Title"), "适龄提示");
    // Empties the log, so that the checks below see only lines written from the tap on and none
    // from opening the two windows.
    TakeLog();

    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/TopWindow/AgeTipPopup/Panel/Close"));
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainUI"}));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    const std::vector<std::string> log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "UICloseStart:AgeTipPopup"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "MainUI.Refresh(0)"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "MainUI.OnOpenStart"), log.end());  // only refreshed, not reopened
}

TEST_F(AgeTipPopupTest, DestroyingTheViewLeavesNoListenerBehind) {
    View("MainUI");
    UIController::Instance().Open("MainUI", UITweenType::None);
    Settle();
    UIController::Instance().Popup("AgeTipPopup", UITweenType::None);
    Settle();
    auto* popup = ViewAs<AgeTipPopup>("AgeTipPopup");
    ASSERT_NE(popup, nullptr);
    engine::Button* close = popup->closeBtn.Get();
    EXPECT_EQ(close->onClick.GetListenerCount(), 1);
    // Only the view component is destroyed. The button was fetched beforehand because it is still
    // read and pressed after the view is gone.
    world->DestroyImmediate(popup);
    EXPECT_EQ(close->onClick.GetListenerCount(), 0);
    close->Press();
    Settle();
    // The popup is still on the stack, because the press found no listener that could close it.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainUI", "AgeTipPopup"}));
}

}  // namespace
}  // namespace Game
