// The shared message box on the UI scene's "UIRoot/Canvas/CommonPopup": its layouts, the order of
// a tap's listeners, repeated shows and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "framework/assets/Config.h"
#include "framework/assets/Language.h"
#include "framework/data/ClearData.h"
#include "framework/ui/ButtonFeedback.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/ScreenServiceComponents.h"
#include "framework/ui/WidgetWorld.h"
#include "framework/ui/WindowWorld.h"

namespace Module {
namespace {

using Testing::WindowWorld;

// Shows the one shared message box through its static calls, answers it with simulated taps or the
// back key, and reads the outcome from a single ordered log. Option callbacks built by Note, the
// onPopup event and a replaced button sound player all append to that log, so comparing it with a
// list checks order as well as content. Take empties the log, so tests call it after showing a box
// to leave out the "shown" entry. Tests that tap run a frame between showing the box and the first
// tap. SetUp replaces static state, which TearDown puts back before the world is torn down.
class CommonPopupTest : public WindowWorld {
public:
    void SetUp() override {
        WindowWorld::SetUp();
        auto config = std::make_shared<Config>("Assets/Bundles/Config/GameConfig.asset");
        // This name is what reaches the sound player on a tap, hence the "sound click" entries in
        // the expected logs.
        config->commonButtonAudio = "click";
        world->CreateObject("GamePlay")->AddComponent<Testing::ConfigHolder>()->held = config;
        // Must be read before the next line replaces the player, or TearDown would have nothing to
        // restore. The replacement captures this fixture, so it must not outlive the test.
        previousPlayer = ButtonFeedback::soundPlayer();
        ButtonFeedback::SetSoundPlayer([this](const std::string& name) { log.push_back("sound " + name); });
        subscriptions.push_back(CommonPopup::onPopup.Subscribe([this](bool shown) { log.push_back(shown ? "shown" : "hidden"); }));
        box = CommonPopup::Instance();
        ASSERT_NE(box, nullptr);
        // The tests index slots 0 to 2 without checking. A fatal failure here makes gtest skip the
        // test body, while TearDown still runs.
        ASSERT_EQ(box->buttons.size(), 3u);
    }
    void TearDown() override {
        subscriptions.clear();
        ButtonFeedback::SetSoundPlayer(previousPlayer);
        ClearData::Reset();
        WindowWorld::TearDown();
    }
    // The name serves as both the label and the log entry, so Note("no") shows "no" and logs "no"
    // when chosen. The lambda copies it because the option runs long after this call returns.
    PupupOption Note(const std::string& name, bool cancel = false) {
        PupupOption o([this, name] { log.push_back(name); }, name);
        o.cancel = cancel;
        return o;
    }
    // A slot's root is its button's object, so the active state of that object tells whether the
    // slot is in use.
    engine::SceneObject* Slot(size_t i) { return box->buttons[i].button->gameObject(); }
    std::string PathOf(size_t i) { return "UIRoot/Canvas/CommonPopup/Panel/Buttons/Button" + std::to_string(i); }
    // The exchange returns the entries and leaves the log empty, so each expectation sees only
    // what happened since the previous call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    CommonPopup* box = nullptr;
    ButtonFeedback::SoundPlayer previousPlayer;
    std::vector<std::string> log;
};

// Even without options the box has to offer a way out, so one default button is set up and counted
// in openButton. It has no icon, so its label goes to noIconContent.
TEST_F(CommonPopupTest, AnEmptyOptionListShowsOneButtonOfKey702AndATapHidesAndSounds) {
    CommonPopup::Popup("T", "C", nullptr, {});
    EXPECT_TRUE(CommonPopup::isPopup);
    EXPECT_EQ(CommonPopup::openButton, 1);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->title->text, "T");
    EXPECT_EQ(box->content->text, "C");
    EXPECT_EQ(box->buttons[0].noIconContent->text, Language::GetContent("702"));
    EXPECT_FALSE(Slot(1)->activeSelf());
    EXPECT_FALSE(Slot(2)->activeSelf());
    Frames(1);
    ASSERT_TRUE(engine::UIDriver::Tap(PathOf(0)));
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown", "hidden", "sound click"}));
    EXPECT_FALSE(CommonPopup::isPopup);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

// The box is already hidden when the option's action runs, and the sound comes last. Tapping slot
// 1 of two must run "no" and leave "yes" alone.
TEST_F(CommonPopupTest, ATapClosesThenActsThenSounds) {
    CommonPopup::Popup("T", "C", nullptr, {Note("yes"), Note("no")});
    EXPECT_EQ(CommonPopup::openButton, 2);
    Take();
    Frames(1);
    ASSERT_TRUE(engine::UIDriver::Tap(PathOf(1)));
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden", "no", "sound click"}));
    // The slot has no listeners left after the tap, yet the sound at the end of the same tap was
    // still heard.
    EXPECT_EQ(box->buttons[1].button->onClick.GetListenerCount(), 0);
}

// A slot has two alternative labels: content, whose parent object is switched on along with a sub
// icon, and noIconContent. Exactly one of them shows in each used slot.
TEST_F(CommonPopupTest, SlotLayoutsFollowTheSubIconAndTheIconAlignsTheContent) {
    auto sprite = std::make_shared<engine::Sprite>("icon", engine::Rect(0, 0, 64, 32));
    PupupOption withIcon = Note("a");
    withIcon.subIcon = sprite;
    CommonPopup::Popup("T", "C", sprite, {withIcon, Note("b")});
    const PopupCollect& first = box->buttons[0];
    const PopupCollect& second = box->buttons[1];
    EXPECT_TRUE(first.content->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(first.noIconContent->gameObject()->activeSelf());
    EXPECT_EQ(first.content->text, "a");
    EXPECT_FALSE(second.content->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(second.noIconContent->gameObject()->activeSelf());
    EXPECT_EQ(second.noIconContent->text, "b");
    EXPECT_FALSE(Slot(2)->activeSelf());
    EXPECT_TRUE(box->icon->gameObject()->activeSelf());
    EXPECT_EQ(box->icon->sprite, sprite);
    // The icon takes the size of the sprite's rectangle, here 64 by 32.
    EXPECT_EQ(box->icon->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(64, 32));
    EXPECT_EQ(box->content->alignment, engine::TextAnchor::UpperCenter);

    // Shown again without closing first, so this call itself has to undo the icon and the upper
    // alignment left by the previous one.
    CommonPopup::Popup("T", "C", nullptr, {Note("c")});
    EXPECT_FALSE(box->icon->gameObject()->activeSelf());
    EXPECT_EQ(box->content->alignment, engine::TextAnchor::MiddleCenter);
}

TEST_F(CommonPopupTest, ASecondShowReplacesTheEarlierListeners) {
    CommonPopup::Popup("first", "C", nullptr, {Note("old")});
    CommonPopup::Popup("second", "C", nullptr, {Note("new")});
    // Two is the number for a single show. If the first show's listeners had stayed there would be
    // more, and the tap below would log "old" too.
    EXPECT_EQ(box->buttons[0].button->onClick.GetListenerCount(), 2);
    Take();
    Frames(1);
    ASSERT_TRUE(engine::UIDriver::Tap(PathOf(0)));
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden", "new", "sound click"}));
}

// Here a tap leaves both the box and its listeners in place, so the same option can run twice.
// Only the explicit Close logs "hidden" and strips the listeners from all three slots.
TEST_F(CommonPopupTest, PopupNoCloseActsAndStaysUntilClose) {
    CommonPopup::PopupNoClose("T", "C", nullptr, {Note("go")});
    Take();
    Frames(1);
    ASSERT_TRUE(engine::UIDriver::Tap(PathOf(0)));
    ASSERT_TRUE(engine::UIDriver::Tap(PathOf(0)));
    EXPECT_EQ(Take(), (std::vector<std::string>{"go", "sound click", "go", "sound click"}));
    EXPECT_TRUE(CommonPopup::isPopup);
    CommonPopup::Close();
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden"}));
    for (const PopupCollect& slot : box->buttons) EXPECT_EQ(slot.button->onClick.GetListenerCount(), 0);
}

// The back key answers with the cancel choice, or closes without any option; never the first.
TEST_F(CommonPopupTest, TheBackKeyNeverConfirms) {
    // One back key press: how the box was shown, which option is marked as cancel, the log
    // expected from the press alone, and whether the box is still up afterwards.
    struct Case {
        const char* name;
        bool noClose;
        int cancelAt;  // -1: no cancel option
        std::vector<std::string> expected;
        bool shownAfter;
    };
    const std::vector<Case> cases = {
        {"no cancel choice", false, -1, {"hidden"}, false},
        {"cancel second", false, 1, {"hidden", "b", "sound click"}, false},
        {"no close, no cancel choice", true, -1, {"hidden"}, false},
        {"no close, cancel second", true, 1, {"b", "sound click"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With cancelAt 1 only "b" is marked, so the press must log "b" although "a" comes first.
        // With -1 neither is marked and the press just hides the box.
        std::vector<PupupOption> options = {Note("a", c.cancelAt == 0), Note("b", c.cancelAt == 1)};
        if (c.noClose)
            CommonPopup::PopupNoClose("T", "C", nullptr, options);
        else
            CommonPopup::Popup("T", "C", nullptr, options);
        Take();
        CommonPopup::PhysicsBtnBack();
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(CommonPopup::isPopup, c.shownAfter);
        // Boxes shown by PopupNoClose can survive the press, so they are closed here and the
        // resulting "hidden" is discarded before the next case.
        if (CommonPopup::isPopup) CommonPopup::Close();
        Take();
    }
    CommonPopup::PhysicsBtnBack();  // nothing shown
    EXPECT_TRUE(Take().empty());
}

// While the box is up, the exit of window B goes to the box: its cancel option "stay" runs and the
// stack keeps both windows. Only the second exit, with no box shown, removes B.
TEST_F(CommonPopupTest, TheWindowBackKeyAnswersAShownBoxFirst) {
    View("A");
    View("B");
    UIController::Instance().Open("A", UITweenType::None);
    Settle();
    UIController::Instance().Open("B", UITweenType::None);
    Settle();
    CommonPopup::Popup("leave?", "C", nullptr, {Note("leave"), Note("stay", true)});
    Take();
    ViewOf("B")->OnExit({});
    Settle();
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden", "stay", "sound click"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));
    ViewOf("B")->OnExit({});  // no box: the window goes back
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
}

TEST_F(CommonPopupTest, TheRestartMessageShowsInTheBoxAndItsOptionQuits) {
    // The quit request is static, so it is cleared before the test to rule out a leftover one, and
    // again at the end for later tests.
    engine::Application::ResetQuit();
    ClearData::Execute();
    EXPECT_TRUE(CommonPopup::isPopup);
    EXPECT_EQ(box->title->text, ClearData::RestartTitle);
    EXPECT_EQ(box->content->text, ClearData::RestartContent);
    EXPECT_EQ(box->buttons[0].noIconContent->text, ClearData::RestartOption);
    // Showing the message must not quit by itself; the request comes only with the tap.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Frames(1);
    ASSERT_TRUE(engine::UIDriver::Tap(PathOf(0)));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    engine::Application::ResetQuit();
}

// An ordinary box without a cancel choice merely closes on the back key. This one must request the
// quit as well, so the message cannot be dismissed without restarting.
TEST_F(CommonPopupTest, TheBackKeyOnTheRestartMessageRestartsAsItsButtonDoes) {
    engine::Application::ResetQuit();
    ClearData::Execute();
    ASSERT_TRUE(CommonPopup::isPopup);
    CommonPopup::PhysicsBtnBack();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(CommonPopup::isPopup);
    engine::Application::ResetQuit();
}

// UpdateContent is ignored while the box is hidden, whereas RefreshContent writes the text even
// after Close.
TEST_F(CommonPopupTest, UpdateContentOnlyWhileShown) {
    CommonPopup::UpdateContent("early");
    EXPECT_NE(box->content->text, "early");
    CommonPopup::Popup("T", "C", nullptr, {});
    CommonPopup::UpdateContent("later");
    EXPECT_EQ(box->content->text, "later");
    CommonPopup::Close();
    CommonPopup::RefreshContent("set");
    EXPECT_EQ(box->content->text, "set");
}

}  // namespace
}  // namespace Module
