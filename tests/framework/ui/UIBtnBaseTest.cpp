// The button base: the click matrix (reject, analytics, sound), channel gating, press, hold and
// release, the screen's init notification, listener forms with bound arguments, pooling.
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "framework/assets/AssetLoad.h"
#include "framework/ui/WidgetComponents.h"

namespace Module {
namespace {

using engine::UIDriver;
using Testing::WidgetWorld;

// Records its hooks.
class ProbeBtn : public UIBtnBase {
public:
    // Hooks and, in some tests, listener calls go into this one list, so their order against each
    // other can be checked.
    std::vector<std::string> hooks;
    int handOuts = 0;
    void OnGetObjectFromPool() override { ++handOuts; }

protected:
    void OnChildAwake() override { hooks.push_back("OnChildAwake"); }
    void OnChildStart() override { hooks.push_back("OnChildStart"); }
    void DefaultListener() override { hooks.push_back("DefaultListener"); }
    void OnChildDestroy() override { hooks.push_back("OnChildDestroy"); }
};

class UIBtnBaseTest : public WidgetWorld {
public:
    // A button whose fields are set before its creation runs: the object is activated last.
    template <class T = ProbeBtn>
    T* Make(const std::string& name, engine::Vector2 pos, const ButtonConfig& cfg = {}) {
        engine::RectTransform* rt = Box(name, pos);
        // Activation runs the button's creation, which reads the config for channel and
        // transition. The object therefore stays inactive here, and the caller activates it after
        // setting any further fields, such as rejectBtn or transition.
        rt->gameObject()->SetActive(false);
        T* b = rt->gameObject()->AddComponent<T>();
        b->_config = cfg;
        return b;
    }
    static std::string PathOf(const std::string& name) { return "UIRoot/Canvas/Screen/" + name; }

    // What listeners record lives in the fixture: release listeners also hear the disable of
    // the world's shutdown, after the test body.
    std::vector<ButtonTriggerType> downs, ups;
    std::vector<float> holds;
    std::vector<std::string> heard;
};

// Each row clicks a fresh button once and checks the listener calls, the analytics, the sound and
// the audio name left in the config. A held button listed in rejectBtn stops the whole click: no
// listener, no count, no analytics, no sound.
TEST_F(UIBtnBaseTest, TheClickMatrixOfRejectAnalyticsAndSound) {
    AnalyticsFor({"BuyBtn"});
    struct Case {
        const char* what;
        UIButtonFlag flag;
        std::string audio;
        std::string commonAudio;
        bool rejectHeld;
        int listenerCalls;
        std::vector<std::string> analytics;
        std::vector<std::string> sounds;
        // The click can change the config: with no name of its own, the button takes over the
        // common one, so "" becomes "click" in the first row. With NoAudio it stays "".
        std::string audioAfter;
    };
    const Case cases[] = {
        {"plain: the common sound, kept", UIButtonFlag{}, "", "click", false, 1, {}, {"click"}, "click"},
        {"own sound", UIButtonFlag{}, "buy", "click", false, 1, {}, {"buy"}, "buy"},
        {"no audio with analytics", UIButtonFlag::NoAudio | UIButtonFlag::Analystics, "", "click", false, 1, {"BuyBtn"}, {}, ""},
        {"analytics and sound", UIButtonFlag::Analystics, "buy", "click", false, 1, {"BuyBtn"}, {"buy"}, "buy"},
        {"no sound name anywhere", UIButtonFlag{}, "", "", false, 1, {}, {}, ""},
        {"a rejecting button is held", UIButtonFlag::Analystics, "buy", "click", true, 0, {}, {}, "buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->commonButtonAudio = c.commonAudio;
        ProbeBtn* holder = Make("HoldBtn", {400, 0});
        holder->gameObject()->SetActive(true);
        ProbeBtn* buy = Make("BuyBtn", {-400, 0}, ButtonConfig{c.flag, c.audio, 0, AllChannels, NoChannelLogical::None});
        // The reject list is per button: BuyBtn is blocked while the holder is pressed, and the
        // holder knows nothing of it.
        buy->rejectBtn.push_back(holder);
        buy->gameObject()->SetActive(true);
        int calls = 0;
        buy->AddListener([&] {
            ++calls;
            // Goes into the same list as the hooks, which shows that DefaultListener runs before
            // the added listeners on a click.
            buy->hooks.push_back("listener");
        });
        // Pressed with pointer 1 and kept down until the release further below, so the tap on
        // BuyBtn in between doesn't end the hold.
        if (c.rejectHeld) UIDriver::Press(At({400, 0}), 1);
        EXPECT_TRUE(holder->isPointed() == c.rejectHeld);
        engine::LogCapture log;
        ASSERT_TRUE(UIDriver::Tap(PathOf("BuyBtn")));
        EXPECT_EQ(calls, c.listenerCalls);
        EXPECT_EQ(buy->clickCount, c.listenerCalls);
        EXPECT_EQ(Sent(), c.analytics);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(buy->config().audio, c.audioAfter);
        EXPECT_TRUE(log.Errors().empty());
        if (c.listenerCalls) {
            // OnChildStart is absent because no screen has sent its init notification.
            EXPECT_EQ(buy->hooks, (std::vector<std::string>{"OnChildAwake", "DefaultListener", "listener"}));
        }
        if (c.rejectHeld) {
            // Released, the other button no longer blocks.
            UIDriver::Release(At({400, 0}), 1);
            ASSERT_TRUE(UIDriver::Tap(PathOf("BuyBtn")));
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(buy->clickCount, 1);
            EXPECT_EQ(Sent(), std::vector<std::string>{"BuyBtn"});
        }
        // The next pass creates buttons with the same names and looks them up by path, so the old
        // ones must be gone first. The listener also refers to calls, which ends with this pass.
        engine::DestroyImmediate(buy->gameObject());
        engine::DestroyImmediate(holder->gameObject());
        sounds.clear();
    }
}

// OnClickAction checks that the button is active and interactable; Click skips both checks. The
// count runs 0 for the refused action, 1 after Click, 2 after the allowed action, and 3 after
// Click on the inactive object. clickCount follows the clicks that ran.
TEST_F(UIBtnBaseTest, ClickRunsWhateverTheStateAndOnClickActionOnlyWhenLiveAndInteractable) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    int calls = 0;
    b->AddListener([&] { ++calls; });
    b->SetInteractable(false);
    b->OnClickAction();
    EXPECT_EQ(calls, 0);
    b->Click();
    EXPECT_EQ(calls, 1);
    b->SetInteractable(true);
    b->OnClickAction();
    EXPECT_EQ(calls, 2);
    b->gameObject()->SetActive(false);
    b->OnClickAction();
    b->Click();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(b->clickCount, 3);
}

TEST_F(UIBtnBaseTest, ChannelGatingAtCreation) {
    struct Case {
        NoChannelLogical logical;
        bool visible;
        bool interactable;
    };
    const Case cases[] = {
        {NoChannelLogical::None, true, true},
        {NoChannelLogical::Hide, false, true},
        {NoChannelLogical::Uninteractive, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.logical));
        // The mask names two channels, neither of them the one the test runs with, so creation
        // stops early and applies the chosen reaction: nothing, hiding, or switching off
        // interaction.
        ProbeBtn* b = Make("Btn", {0, 0}, ButtonConfig{UIButtonFlag{}, "buy", 0, ChannelType::TapTap | ChannelType::Vivo, c.logical});
        b->gameObject()->SetActive(true);
        EXPECT_EQ(b->gameObject()->activeSelf(), c.visible);
        EXPECT_EQ(b->interactable(), c.interactable);
        // Even with None, where the button looks normal, it is not initialised. Click and the
        // screen's notification then do nothing: no listener, count, sound or hook.
        EXPECT_FALSE(b->hasInit());
        int calls = 0;
        b->AddListener([&] { ++calls; });
        b->Click();
        b->OnWinInitComplete();
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(b->clickCount, 0);
        EXPECT_TRUE(sounds.empty());
        EXPECT_TRUE(b->hooks.empty());
        // Press, release and hold listeners are refused and hide the button.
        b->gameObject()->SetActive(true);
        b->AddPointDown([](ButtonTriggerType) {});
        EXPECT_FALSE(b->gameObject()->activeSelf());
        // The refusal before this hid the object; it is shown again so that the next refusal can
        // be seen to hide it too.
        b->gameObject()->SetActive(true);
        b->AddPointing([](float, int) {}, 3);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        // OnActive(true) keeps a button of another channel hidden.
        b->OnActive(true);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        engine::DestroyImmediate(b->gameObject());
    }
    // The build's channel in the mask: initialised.
    Channel::SetChannel(ChannelType::Vivo);
    // One matching channel in the mask is enough. The Hide reaction isn't applied, and creation
    // runs through to OnChildAwake.
    ProbeBtn* live = Make("Live", {0, 0}, ButtonConfig{UIButtonFlag{}, "", 0, ChannelType::TapTap | ChannelType::Vivo, NoChannelLogical::Hide});
    live->gameObject()->SetActive(true);
    EXPECT_TRUE(live->hasInit());
    EXPECT_EQ(live->hooks, std::vector<std::string>{"OnChildAwake"});
}

// The button is shown when three things hold: true was asked for, the channel fits, and the test
// returns true. A null test counts as holding. When false is asked for, the test isn't called, so
// asked stays at 1.
TEST_F(UIBtnBaseTest, OnActiveShowsOnlyWhenAskedOnALiveChannelAndTheTestHolds) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    int asked = 0;
    b->OnActive(true, [&] {
        ++asked;
        return false;
    });
    EXPECT_FALSE(b->gameObject()->activeSelf());
    b->OnActive(true, nullptr);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    b->OnActive(false, [&] {
        ++asked;
        return true;
    });
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(asked, 1);  // not asked when not active
    b->OnActive(true);
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(UIBtnBaseTest, ATransitionOfNoneIsLoggedAndTheButtonWorks) {
    // Opened before activation, because the error is logged during creation. It is a message only:
    // the button still initialises and takes clicks.
    engine::LogCapture log;
    ProbeBtn* b = Make("Btn", {0, 0});
    b->transition = engine::Selectable::Transition::None;
    b->gameObject()->SetActive(true);
    EXPECT_TRUE(log.HasError("按钮过渡为none"));
    EXPECT_EQ(log.Errors().size(), 1u);
    ASSERT_TRUE(UIDriver::Tap(PathOf("Btn")));
    EXPECT_EQ(b->clickCount, 1);
}

TEST_F(UIBtnBaseTest, TheScreensInitNotificationRunsOnChildStartAfterCreation) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    EXPECT_EQ(b->hooks, std::vector<std::string>{"OnChildAwake"});
    // Called directly in place of a screen. OnChildAwake belongs to creation, OnChildStart to this
    // later notification, so work that needs an initialised screen goes into the second.
    b->OnWinInitComplete();
    EXPECT_EQ(b->hooks, (std::vector<std::string>{"OnChildAwake", "OnChildStart"}));
    engine::DestroyImmediate(b->gameObject());
}

TEST_F(UIBtnBaseTest, AButtonInAScreenRunsOnChildStartOnceTheScreenHasInitialised) {
    // The button looks for its screen once, at creation. This one is created before the view
    // component exists, so it has no window, and adding the view later doesn't connect it.
    ProbeBtn* outside = Make("Outside", {300, 0});
    outside->gameObject()->SetActive(true);
    EXPECT_EQ(outside->window(), nullptr) << "no screen holds it yet";

    UIViewBase* view = screen->gameObject()->AddComponent<UIViewBase>();
    ProbeBtn* inside = Make("Inside", {0, 0});
    inside->gameObject()->SetActive(true);
    EXPECT_EQ(inside->window(), view);
    EXPECT_EQ(inside->hooks, std::vector<std::string>{"OnChildAwake"});
    // Init sends the notification to the buttons that found this view when they were created, so
    // inside gets OnChildStart and outside gets nothing.
    view->Init("SampleUI");
    EXPECT_EQ(inside->hooks, (std::vector<std::string>{"OnChildAwake", "OnChildStart"}));
    EXPECT_EQ(outside->hooks, std::vector<std::string>{"OnChildAwake"}) << "initialised before the screen existed";
    engine::DestroyImmediate(inside->gameObject());
    view->OnWinInitComplete.Invoke();  // a destroyed button's subscription is gone with it
}

// The hold time grows in each frame by the real frame time multiplied by the game speed, and a
// pause doesn't stop it. It is passed to the hold listeners as the total since the press, not as
// the step of the frame.
TEST_F(UIBtnBaseTest, HoldTimeRunsOnRealTimeTimesGameSpeedAlsoWhilePaused) {
    ProbeBtn* b = Make("FireBtn", {0, 0});
    b->gameObject()->SetActive(true);
    b->AddPointDown([&](ButtonTriggerType t) { downs.push_back(t); });
    b->AddPointUp([&](ButtonTriggerType t) { ups.push_back(t); });
    b->AddPointing([&](float t) { holds.push_back(t); });
    Frames(3);
    EXPECT_TRUE(holds.empty());  // nothing without a press
    UIDriver::Press(At({0, 0}));
    EXPECT_EQ(downs, std::vector<ButtonTriggerType>{ButtonTriggerType::Point});
    TimeHelper::Pause();
    Frames(60);
    ASSERT_EQ(holds.size(), 60u);
    // One frame lasts 1/30 second, so the first value is 1/30 and the 60th is 60/30 = 2.
    EXPECT_NEAR(holds[0], 1.0f / 30, 1e-5);
    EXPECT_NEAR(holds.back(), 2.0f, 1e-4);
    for (size_t i = 1; i < holds.size(); ++i) EXPECT_GT(holds[i], holds[i - 1]);
    TimeHelper::SetGameSpeed(2);
    Frames(15);
    // At double speed 15 frames add 15/30 * 2 = 1, which takes the total from 2 to 3. The change
    // of speed affects new frames, not the time already gathered.
    EXPECT_NEAR(holds.back(), 3.0f, 1e-4);
    UIDriver::Release(At({0, 0}));
    EXPECT_EQ(ups, std::vector<ButtonTriggerType>{ButtonTriggerType::Point});
    EXPECT_FLOAT_EQ(b->pointTime(), 0);
    Frames(2);
    // 60 and 15 frames with the button held make 75 reports; the two after the release add none.
    EXPECT_EQ(holds.size(), 75u);
}

TEST_F(UIBtnBaseTest, DisablingAHeldButtonReportsTheReleaseWithDisableOnce) {
    ProbeBtn* b = Make("FireBtn", {0, 0});
    b->gameObject()->SetActive(true);
    int holds = 0;
    b->AddPointUp([&](ButtonTriggerType t) { ups.push_back(t); });
    b->AddPointing([&](float) { ++holds; });
    UIDriver::Press(At({0, 0}));
    Frames(2);
    EXPECT_EQ(holds, 2);
    // No pointer release comes when a held button is disabled, so the disable itself has to end
    // the hold. It reports Disable instead of Point, which lets a listener tell the two apart.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(ups, std::vector<ButtonTriggerType>{ButtonTriggerType::Disable});
    EXPECT_FALSE(b->isPointed());
    EXPECT_FLOAT_EQ(b->pointTime(), 0);
    // The press doesn't come back with the object: no hold reports follow, and the release isn't
    // reported a second time.
    b->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(holds, 2);
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(UIBtnBaseTest, BtnDownAndBtnUpReportPointAndLeaveTheHoldAlone) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    b->AddPointDown([&](ButtonTriggerType t) { heard.push_back("down " + std::to_string(static_cast<int>(t))); });
    b->AddPointUp([&](ButtonTriggerType t) { heard.push_back("up " + std::to_string(static_cast<int>(t))); });
    int holds = 0;
    b->AddPointing([&](float) { ++holds; });
    // BtnDown and BtnUp only call the listeners, with Point, whose number is 1. They don't mark
    // the button as pressed, so the frames in between give no hold time.
    b->BtnDown();
    Frames(2);
    b->BtnUp();
    EXPECT_EQ(heard, (std::vector<std::string>{"down 1", "up 1"}));
    EXPECT_FALSE(b->isPointed());
    EXPECT_FLOAT_EQ(b->pointTime(), 0);
    EXPECT_EQ(holds, 0);
}

TEST_F(UIBtnBaseTest, ANonInteractableButtonRefusesThePressButReportsTheRelease) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    b->SetInteractable(false);
    b->AddPointDown([&](ButtonTriggerType) { heard.push_back("down"); });
    b->AddPointUp([&](ButtonTriggerType) { heard.push_back("up"); });
    UIDriver::Press(At({0, 0}));
    EXPECT_FALSE(b->isPointed());
    UIDriver::Release(At({0, 0}));
    // The press was refused, yet the release is still reported. A release listener can't take for
    // granted that a press came before it.
    EXPECT_EQ(heard, std::vector<std::string>{"up"});
    // In detective mode the press counts anyway, and the hold time runs without one.
    b->isDetective = true;
    b->AddPointing([&](float t) { holds.push_back(t); });
    Frames(1);
    // One frame gives one report although nothing is pressed: detective mode alone keeps the hold
    // time running.
    EXPECT_EQ(holds.size(), 1u);
    UIDriver::Press(At({0, 0}));
    EXPECT_TRUE(b->isPointed());
    EXPECT_EQ(heard.back(), "down");
}

// Bound arguments come after those the event itself passes: none for a click, the trigger type for
// press and release, the time for a hold. The listeners run in the order they were added.
TEST_F(UIBtnBaseTest, ListenerFormsWithOneToFourBoundArguments) {
    ProbeBtn* b = Make("ItemBtn", {0, 0});
    b->gameObject()->SetActive(true);
    b->AddListener([&](int i) { heard.push_back("1:" + std::to_string(i)); }, 7);
    b->AddListener([&](int i, const std::string& s) { heard.push_back("2:" + std::to_string(i) + s); }, 7, std::string("a"));
    b->AddListener([&](int i, const std::string& s, float f) { heard.push_back("3:" + std::to_string(i) + s + std::to_string(f > 2)); }, 7,
                   std::string("b"), 2.5f);
    b->AddListener([&](int i, const std::string& s, float, char c) { heard.push_back("4:" + std::to_string(i) + s + c); }, 7,
                   std::string("c"), 1.0f, 'z');
    // The returned key is what takes this one listener off again; the other four stay.
    const CallbackKey plain = b->AddListener([&] { heard.push_back("plain"); });
    b->Click();
    // The 1 in "3:7b1" is the comparison f > 2 with the bound 2.5.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:7", "2:7a", "3:7b1", "4:7cz", "plain"}));
    heard.clear();
    EXPECT_TRUE(b->RemoveListener(plain));
    b->Click();
    EXPECT_EQ(heard.size(), 4u);

    heard.clear();
    b->AddPointDown([&](ButtonTriggerType t, int i) { heard.push_back("down" + std::to_string(static_cast<int>(t)) + std::to_string(i)); }, 1);
    // Adds the trigger type to the four bound numbers: Point is 1, so 1 + 1 + 2 + 3 + 4 gives
    // "up11".
    b->AddPointUp([&](ButtonTriggerType t, int i, int j, int k, int l) { heard.push_back("up" + std::to_string(static_cast<int>(t) + i + j + k + l)); },
                  1, 2, 3, 4);
    // The hold time comes first, then "x" and 5. The last digit is 1 when the time is above zero,
    // which makes "holdx51".
    b->AddPointing([&](float t, const std::string& s, int i) { heard.push_back("hold" + s + std::to_string(i) + std::to_string(t > 0)); },
                   std::string("x"), 5);
    UIDriver::Press(At({0, 0}));
    Frames(1);
    UIDriver::Release(At({0, 0}));
    // The release over the button also clicks it.
    EXPECT_EQ(heard, (std::vector<std::string>{"down11", "holdx51", "up11", "1:7", "2:7a", "3:7b1", "4:7cz"}));
}

TEST_F(UIBtnBaseTest, DestructionDropsTheListenersThenRunsOnChildDestroy) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    // The button is never pressed in this test, so the one report comes from the disable alone,
    // not from a hold being ended.
    b->AddPointUp([&](ButtonTriggerType t) { ups.push_back(t); });
    b->AddListener([] {});
    engine::DestroyImmediate(b->gameObject());
    // The disable before the destruction still reports the release.
    EXPECT_EQ(ups, std::vector<ButtonTriggerType>{ButtonTriggerType::Disable});
    EXPECT_EQ(b->click.Count(), 0u);
    EXPECT_EQ(b->hooks.back(), "OnChildDestroy");
}

// Loads its button from a prefab text through AssetLoad instead of building it in place, so the
// button belongs to a pool and can be returned and handed out again.
class PooledBtnTest : public UIBtnBaseTest {
public:
    void SetUp() override {
        UIBtnBaseTest::SetUp();
        // The prefab names its component as the text "UIBtnBase"; the type has to be registered
        // before such a text can be turned into an object.
        RegisterWidgetComponents();
        engine::Assets::RegisterText("Assets/Bundles/UI/ItemBtn.prefab",
                                     R"({"name": "ItemBtn", "components": [{"type": "UIBtnBase", "fields": {"config": {"audio": "item"}}}]})");
    }
    UIBtnBase* Take() {
        UIBtnBase* got = nullptr;
        AssetLoad::LoadGameObject<UIBtnBase>("UI/ItemBtn.prefab", screen->transform(), std::function<void(UIBtnBase*)>([&](UIBtnBase* b) { got = b; }));
        // The callback may have run before the load call returns. If it hasn't, one frame is run
        // to let it finish, and the result is null when that isn't enough.
        if (!got) Frames(1);
        return got;
    }
};

TEST_F(PooledBtnTest, APooledButtonReusedByASecondOwnerHearsOnlyItsNewListeners) {
    UIBtnBase* first = Take();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->config().audio, "item");
    EXPECT_TRUE(first->pool());
    first->AddListener([&](int i) { heard.push_back("old click " + std::to_string(i)); }, 1);
    first->AddPointDown([&](ButtonTriggerType) { heard.push_back("old down"); });
    first->AddPointUp([&](ButtonTriggerType) { heard.push_back("old up"); });
    first->AddPointing([&](float) { heard.push_back("old hold"); });
    // Returning disables the object while its listeners are still attached, so the old owner hears
    // one last release. The listeners are dropped after that.
    first->ReturnToPool();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(heard, std::vector<std::string>{"old up"});  // the disable of the return
    heard.clear();

    UIBtnBase* second = Take();
    // The same instance comes back, so anything still attached from the first owner would be heard
    // in the steps below.
    ASSERT_EQ(second, first);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    second->AddListener([&] { heard.push_back("new click"); });
    second->Click();
    second->BtnDown();
    second->BtnUp();
    // Makes the hold time run without a press, so a hold listener left from the first owner would
    // report in the next frame.
    second->isDetective = true;
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"new click"});
    // The audio name from the prefab is still there after the reuse, and the one click played it
    // once.
    EXPECT_EQ(sounds, std::vector<std::string>{"item"});
}

TEST_F(UIBtnBaseTest, ReturningAButtonThatCameFromNoPoolIsLoggedAndDeactivates) {
    ProbeBtn* b = Make("Btn", {0, 0});
    b->gameObject()->SetActive(true);
    int calls = 0;
    b->AddListener([&] { ++calls; });
    engine::LogCapture log;
    // Without a pool to go back to, the object is switched off instead. The listeners are dropped
    // as in a normal return, so Click, which also runs on an inactive button, reaches none of
    // them.
    b->ReturnToPool();
    EXPECT_TRUE(log.HasError("came from no pool"));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    b->Click();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Module
