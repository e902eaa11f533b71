// Scenario tests of the window manager: every hook of every view and every window event, in
// order, for the opens, closes and stack operations.
#include <gtest/gtest.h>

#include <any>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIMask.h"
#include "framework/ui/WindowWorld.h"

namespace Module {
namespace {

using Testing::RecView;
using Testing::WindowWorld;
using Log = std::vector<std::string>;

// Scenarios queue requests on the window manager, run frames, then compare the whole hook log with
// an exact list, so one extra, missing or reordered hook fails the test. TakeLog empties the log,
// so each comparison covers only what happened since the previous one.
class WindowScenarioTest : public WindowWorld {
public:
    // Only prefab text is registered here, and no window is opened. The first open of a window in
    // a test therefore has to load its view, which is why OnChildStart shows up in some expected
    // logs and not in others.
    void SetUp() override {
        WindowWorld::SetUp();
        for (const char* name : {"A", "B", "C", "P"}) View(name);
    }
    // Fetches the singleton on every call instead of keeping a reference, because a test may
    // dispose the manager and go on with a new one.
    UIController& ui() { return UIController::Instance(); }
    // Opens the windows in order with None and lets everything finish.
    void Stack(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            ui().Open(name, UITweenType::None);
            // Settling after each open lets it finish before the next is queued, so the stack
            // order follows the list order.
            Settle();
        }
        // Drops the setup's entries, so a test's expected log starts with its own first action.
        TakeLog();
    }
};

TEST_F(WindowScenarioTest, OpenInOrder) {
    ui().Open("A", UITweenType::None, UIArgs{std::any(1)});
    // One frame starts the queued open but is too short for the load to arrive, so the busy and
    // frozen state can be seen here.
    Frames(1);
    EXPECT_TRUE(ui().isBusy);
    EXPECT_TRUE(UICommpont::isFreezed());  // frozen while the view loads
    Settle();
    // RecView logs the number of arguments, not their values: one std::any gives Refresh(1).
    EXPECT_EQ(TakeLog(), (Log{"A.OnChildStart", "A.OnOpenStart", "UIOpenStart:A", "A.EnterAnimator", "A.Refresh(1)",
                              "Event_OpenUI:A", "A.OnOpenComplete", "UIOpenComplete:A"}));

    ui().Open("B", UITweenType::Left);
    Settle();
    // B's open starts; A is hidden with the inverse transition after B's "UIOpenStart".
    EXPECT_EQ(TakeLog(), (Log{"B.OnChildStart", "B.OnOpenStart", "UIOpenStart:B", "B.EnterAnimator", "B.Refresh(0)",
                              "Event_OpenUI:B", "A.ExitAnimator", "UICloseStart:A", "A.OnCloseStart", "Event_CloseUI:A",
                              "B.OnOpenComplete", "UIOpenComplete:B", "A.OnCloseComplete"}));
    EXPECT_EQ(StackNames(), (Log{"A", "B"}));
    EXPECT_FALSE(ui().Get("A")->isVisiable());  // hidden and kept
    // isActive follows whether the view is loaded and isVisiable whether it is shown, so a hidden
    // window that is kept is active but not visible.
    EXPECT_TRUE(ui().Get("A")->isActive());
    EXPECT_TRUE(ui().Get("B")->isVisiable());
    EXPECT_EQ(ViewOf("B")->model->direction, UIOpenDirection::Forward);
    EXPECT_EQ(ViewOf("B")->model->lastUI, ui().Get("A"));
    EXPECT_EQ(ViewOf("B")->model->visitCount, 1);
    EXPECT_EQ(ui().Get("B")->gameObject()->parent()->name(), "Windows");
}

TEST_F(WindowScenarioTest, TheOpenEndsWhenTheViewIsShownAndTheHiddenWindowsStartedClosing) {
    Stack({"A"});
    ui().Open("B", UITweenType::Fade);
    Frames(3);  // the load arrives at the second frame
    // The manager is idle again while the fade still plays. This is why Settle also waits for the
    // tweens of all records and not just for isBusy.
    EXPECT_FALSE(ui().isBusy);
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_TRUE(ui().Get("B")->uiTweener.IsActive());  // its animation still runs
}

TEST_F(WindowScenarioTest, OpenByInsertionHidesEverythingAboveTopFirst) {
    Stack({"A", "B", "C"});
    ui().Open("A", UITweenType::Left, OpenFlag::Insertion);
    Settle();
    // A has no OnChildStart because its view was loaded by the earlier open. C, the top window,
    // starts closing before B.
    EXPECT_EQ(TakeLog(), (Log{"A.OnOpenStart", "UIOpenStart:A", "A.EnterAnimator", "A.Refresh(0)", "Event_OpenUI:A",
                              "C.ExitAnimator", "UICloseStart:C", "C.OnCloseStart", "Event_CloseUI:C", "B.ExitAnimator",
                              "UICloseStart:B", "B.OnCloseStart", "Event_CloseUI:B", "A.OnOpenComplete",
                              "UIOpenComplete:A", "C.OnCloseComplete", "B.OnCloseComplete"}));
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_EQ(ViewOf("A")->model->direction, UIOpenDirection::Backward);
    // Stack made the first visit and the insertion the second; the count belongs to the window and
    // carries on while it is hidden.
    EXPECT_EQ(ViewOf("A")->model->visitCount, 2);
}

TEST_F(WindowScenarioTest, OpenByInsertionOfAWindowNotInTheStackHidesAllAndPushes) {
    Stack({"B", "C"});
    ui().Open("A", UITweenType::Up, OpenFlag::Insertion);
    Settle();
    const Log log = TakeLog();
    // Entries 0 to 5 are A's own open, from OnChildStart to Event_OpenUI. The two closes write
    // four entries each, which makes 6 to 13, with 14 as the exclusive end.
    EXPECT_EQ(Log(log.begin() + 6, log.begin() + 14),
              (Log{"C.ExitAnimator", "UICloseStart:C", "C.OnCloseStart", "Event_CloseUI:C", "B.ExitAnimator",
                   "UICloseStart:B", "B.OnCloseStart", "Event_CloseUI:B"}));
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_EQ(ViewOf("A")->model->direction, UIOpenDirection::Forward);
}

TEST_F(WindowScenarioTest, AnInorderOpenOfAStackedWindowPushesASecondEntry) {
    // The second open of A finds B on top, so it is a real open that pushes an entry. With A on
    // top it would only refresh.
    Stack({"A", "B", "A"});
    EXPECT_EQ(StackNames(), (Log{"A", "B", "A"}));
    ui().Close("A", UITweenType::None);
    Settle();
    // Removing the lower entry instead would have left B, A.
    EXPECT_EQ(StackNames(), (Log{"A", "B"}));  // the upper entry went
}

TEST_F(WindowScenarioTest, APopupOverAWindowAndItsClose) {
    Stack({"A"});
    ui().Popup("P", UITweenType::Scale);
    Settle();
    EXPECT_EQ(TakeLog(), (Log{"P.OnChildStart", "P.OnOpenStart", "UIOpenStart:P", "P.EnterAnimator", "P.Refresh(0)",
                              "Event_OpenUI:P", "P.OnOpenComplete", "UIOpenComplete:P"}));
    EXPECT_TRUE(ui().Get("A")->isVisiable());  // the window underneath stays shown
    EXPECT_EQ(ui().Get("P")->gameObject()->parent()->name(), "TopWindow");
    EXPECT_TRUE(ViewOf("P")->model->isPopup);

    EXPECT_EQ(ui().Close("P", UITweenType::Scale), ui().Get("P"));
    Settle();
    // A was never hidden, so it gets only a refresh and Event_OpenUI when the popup closes, with
    // no open hooks and no enter animation. Both come before the popup's OnCloseComplete.
    EXPECT_EQ(TakeLog(), (Log{"P.ExitAnimator", "UICloseStart:P", "P.OnCloseStart", "Event_CloseUI:P", "A.Refresh(0)",
                              "Event_OpenUI:A", "P.OnCloseComplete"}));
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_EQ(ViewOf("A")->model->lastUI, ui().Get("P"));
    EXPECT_FALSE(ui().Get("P")->isVisiable());
}

TEST_F(WindowScenarioTest, OpenOfTheWindowAlreadyOnTopOnlyRefreshes) {
    Stack({"A"});
    // The manager handles one queued open per frame. This one ends within its frame because A is
    // already on top, and B stays queued behind it.
    ui().Open("A", UITweenType::Fade, UIArgs{std::any(1), std::any(2)});
    ui().Open("B", UITweenType::None);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A.Refresh(2)", "Event_OpenUI:A"}));
    EXPECT_FALSE(ui().isBusy);
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_FALSE(ui().Get("A")->uiTweener.IsActive());
    const UIModel& m = *ViewOf("A")->model;
    EXPECT_EQ(m.direction, UIOpenDirection::Stay);
    // A refresh counts as a visit, and the requested tween is stored in the model although no
    // animation plays.
    EXPECT_EQ(m.visitCount, 2);
    EXPECT_EQ(m.tweenType, UITweenType::Fade);
    EXPECT_EQ(ui().readyOpenWindow().size(), 1u);
    Frames(1);  // the next queued open starts on the next frame
    EXPECT_TRUE(ui().readyOpenWindow().empty());
    EXPECT_TRUE(ui().isBusy);
}

TEST_F(WindowScenarioTest, CloseBeforeOpenInOneFrame) {
    Stack({"A"});
    // The open is queued first on purpose: the log shows that a waiting close is run ahead of a
    // waiting open.
    ui().Open("B", UITweenType::None);
    ui().Close("A", UITweenType::None);
    Frames(1);
    // None ends at this frame's tween update; the open waits for the next frame.
    EXPECT_EQ(TakeLog(), (Log{"A.ExitAnimator", "UICloseStart:A", "A.OnCloseStart", "Event_CloseUI:A", "A.OnCloseComplete"}));
    EXPECT_EQ(ui().readyOpenWindow().size(), 1u);
    EXPECT_FALSE(ui().isBusy);
    Settle();
    // A has already left the stack when B opens, so no window needs hiding and the log holds B's
    // entries alone.
    EXPECT_EQ(TakeLog(), (Log{"B.OnChildStart", "B.OnOpenStart", "UIOpenStart:B", "B.EnterAnimator",
                              "B.Refresh(0)", "Event_OpenUI:B", "B.OnOpenComplete", "UIOpenComplete:B"}));
    EXPECT_EQ(StackNames(), (Log{"B"}));
}

TEST_F(WindowScenarioTest, TwoClosesOfTheOnlyWindow) {
    Stack({"A"});
    ui().Close("A", UITweenType::None);
    // Close only queues, so A is still in the stack at this call and the request is accepted. By
    // its turn the stack is empty, and it ends with an error and no hooks.
    ui().Close("A", UITweenType::None);
    // The capture must exist before the frames run, since the error is logged when the second
    // close is processed, not when it is requested.
    engine::LogCapture capture;
    Settle();
    EXPECT_EQ(TakeLog(), (Log{"A.ExitAnimator", "UICloseStart:A", "A.OnCloseStart", "Event_CloseUI:A", "A.OnCloseComplete"}));
    EXPECT_TRUE(capture.HasError("当前页面为空,无法关闭当前界面"));
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FALSE(ui().isBusy);
    EXPECT_EQ(ui().Close("A", UITweenType::None), nullptr);  // not in the stack: nothing queued
    EXPECT_TRUE(ui().readyCloseWin().empty());
}

TEST_F(WindowScenarioTest, BackReturnsToTheWindowUnderneathWithTheInverseTransition) {
    // The argument is there to be seen again: going back to A later logs Refresh(1), so the
    // arguments of its first open are kept and reused.
    ui().Open("A", UITweenType::None, UIArgs{std::any(7)});
    Settle();
    ui().Open("B", UITweenType::Left);
    Settle();
    TakeLog();
    ui().Back();
    // OnExit is called inside Back itself, before any frame has run; the reopening of A is only
    // queued.
    EXPECT_EQ(TakeLog(), (Log{"B.OnExit"}));
    ASSERT_EQ(ui().readyOpenWindow().size(), 1u);
    // B came in with Left, so A is reopened with the inverse, Right. Insertion then takes B off
    // the stack above A.
    EXPECT_EQ(ui().readyOpenWindow().front().tween, UITweenType::Right);
    EXPECT_EQ(ui().readyOpenWindow().front().flag, OpenFlag::Insertion);
    Settle();
    EXPECT_EQ(TakeLog(), (Log{"A.OnOpenStart", "UIOpenStart:A", "A.EnterAnimator", "A.Refresh(1)", "Event_OpenUI:A",
                              "B.ExitAnimator", "UICloseStart:B", "B.OnCloseStart", "Event_CloseUI:B", "A.OnOpenComplete",
                              "UIOpenComplete:A", "B.OnCloseComplete"}));
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_EQ(ViewOf("A")->model->direction, UIOpenDirection::Backward);

    ui().Back();  // one window: nothing
    Settle();
    EXPECT_EQ(TakeLog(), (Log{"A.OnExit"}));
}

TEST_F(WindowScenarioTest, BackOnAPopupClosesItAndMarksTheWindowUnderneathBackward) {
    Stack({"A"});
    ui().Popup("P", UITweenType::Down);
    Settle();
    TakeLog();
    ui().Back();
    ASSERT_EQ(ui().readyCloseWin().size(), 1u);
    // A popup is closed with the tween it was opened with, not the inverse: Down stays Down.
    EXPECT_EQ(ui().readyCloseWin().front().tween, UITweenType::Down);
    // The direction is set by Back itself, before the queued close has had a frame.
    EXPECT_EQ(ViewOf("A")->model->direction, UIOpenDirection::Backward);
    Settle();
    EXPECT_EQ(StackNames(), (Log{"A"}));
}

TEST_F(WindowScenarioTest, BackWithTheMessageBoxShownOnlyAnswersTheBox) {
    Stack({"A", "B"});
    int answered = 0;
    // Returning true tells Back that the box took the request, so it queues neither an open nor a
    // close. The handler refers to a local of this test; the fixture's TearDown resets it to null.
    UIViewBase::SetMessageBoxBack([&] {
        ++answered;
        return true;
    });
    ui().Back();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(ui().readyOpenWindow().empty());
    EXPECT_TRUE(ui().readyCloseWin().empty());
}

// One combination of the two ClearStack flags with the state expected right after the call.
struct ClearCase {
    bool destroyThem;
    bool containCurrent;
    // Window names expected on the stack, bottom first.
    Log stack;
    Log loaded;  // windows whose views are still loaded
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << (c.destroyThem ? "Destroy" : "Keep") << (c.containCurrent ? "All" : "BelowTop");
}

class ClearStackTest : public WindowScenarioTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearStackTest, Flags) {
    const ClearCase& c = GetParam();
    Stack({"A", "B", "C"});
    ui().Popup("P", UITweenType::None);  // P is known and closed again, so not stacked
    Settle();
    ui().Close("P", UITweenType::None);
    Settle();
    // ClearStack takes effect during the call, so the stack and the loaded views are checked
    // before any frame runs.
    ui().ClearStack(c.destroyThem, c.containCurrent);
    EXPECT_EQ(StackNames(), c.stack);
    Log loaded;
    // The names are visited in the order used by the expected lists, because the vectors are
    // compared element by element.
    for (const char* name : {"A", "B", "C", "P"})
        if (ui().Get(name)->isActive()) loaded.push_back(name);
    EXPECT_EQ(loaded, c.loaded);
    Frames(1);  // destruction takes effect at the end of the frame; nothing else happens
    EXPECT_FALSE(ui().isBusy);
}

// With destroy set and the current window excluded, C survives while A, B and also P are unloaded,
// so destruction reaches known windows that are not stacked. With destroy unset all four views
// stay loaded, even when the stack is emptied.
INSTANTIATE_TEST_SUITE_P(Cases, ClearStackTest,
                         ::testing::Values(ClearCase{false, false, {"C"}, {"A", "B", "C", "P"}},
                                           ClearCase{false, true, {}, {"A", "B", "C", "P"}},
                                           ClearCase{true, false, {"C"}, {"C"}},
                                           ClearCase{true, true, {}, {}}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             // Builds names such as DestroyBelowTop. GoogleTest needs them unique
                             // within the suite and free of spaces and punctuation.
                             return std::string(info.param.destroyThem ? "Destroy" : "Keep") +
                                    (info.param.containCurrent ? "All" : "BelowTop");
                         });

TEST_F(WindowScenarioTest, AViewThatFailsToLoadEndsTheOpenWithNothingShown) {
    Stack({"A"});
    engine::LogCapture capture;
    // No prefab is registered under this name, so the load itself fails. A stays shown because
    // windows underneath are hidden only after the new one has reached UIOpenStart.
    ui().Open("Missing", UITweenType::Left);
    Settle();
    EXPECT_TRUE(capture.HasError("the view of Missing could not be loaded"));
    EXPECT_TRUE(TakeLog().empty());  // no hooks, no window events
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_FALSE(ui().isBusy);
    EXPECT_TRUE(ui().Get("A")->isVisiable());
    ui().Open("B", UITweenType::None);  // the manager goes on
    Settle();
    EXPECT_EQ(StackNames(), (Log{"A", "B"}));
}

TEST_F(WindowScenarioTest, APrefabWithoutAViewFailsLikeAMissingOne) {
    // This prefab can be loaded but lists no components, so the open gets past the load and fails
    // at the search for the view.
    engine::Assets::RegisterText("Assets/Bundles/UI/Plain/Plain.prefab", R"({"name": "Plain"})");
    engine::LogCapture capture;
    ui().Open("Plain", UITweenType::None);
    Settle();
    EXPECT_TRUE(capture.HasError("has no view component"));
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(WindowScenarioTest, ACloseWithTheViewGoneEndsAtOnce) {
    Stack({"A", "B"});
    // Destroys only the view; A's record stays in the stack, so the close below is still accepted.
    ui().Get("A")->Destroy();
    ui().Close("A", UITweenType::Fade);
    Frames(1);
    // The window events are still sent, but A's hooks are missing as there is no view to call.
    // Nothing waits for the Fade either: one frame completes the close. B, now the only window, is
    // refreshed.
    EXPECT_EQ(TakeLog(), (Log{"UICloseStart:A", "Event_CloseUI:A", "B.Refresh(0)", "Event_OpenUI:B"}));
    EXPECT_EQ(StackNames(), (Log{"B"}));
    EXPECT_FALSE(ui().isBusy);
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(WindowScenarioTest, ACloseQueuedForAWindowTakenOffTheStackStillRunsAndRemovesNothing) {
    Stack({"B", "A"});
    // Whether the window is stacked is checked at the time of the call, so the request is queued
    // and the record returned.
    ASSERT_EQ(ui().Close("B", UITweenType::None), ui().Get("B"));
    ui().ClearStack(false, false);  // B leaves the stack before the close's turn
    Settle();
    // The close runs in full although B has no entry left to remove, and the top window A is
    // refreshed as after an ordinary close.
    EXPECT_EQ(TakeLog(), (Log{"B.ExitAnimator", "UICloseStart:B", "B.OnCloseStart", "Event_CloseUI:B", "A.Refresh(0)",
                              "Event_OpenUI:A", "B.OnCloseComplete"}));
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_EQ(ViewOf("A")->model->lastUI, ui().Get("A"));  // refreshed with itself as lastUI
}

TEST_F(WindowScenarioTest, InputIsFrozenUnderTheWindowNameWhileATransitionRuns) {
    Stack({"A"});
    ui().Close("A", UITweenType::Fade);
    Frames(1);
    ASSERT_EQ(UICommpont::GetFreezeList().size(), 1u);
    EXPECT_EQ(UICommpont::GetFreezeList()[0], FreezeKey("A"));
    EXPECT_TRUE(UICommpont::Mask()->gameObject()->activeSelf());
    EXPECT_FALSE(ui().canPhysiceback());
    // The mask is drawn above the windows.
    engine::SceneObject* canvas = UICommpont::Mask()->gameObject()->parent();
    // Being the last child is what puts the mask on top, so a window object added after it under
    // the same canvas would be drawn over it.
    EXPECT_EQ(canvas->children().back(), UICommpont::Mask()->gameObject());
    Settle();
    EXPECT_FALSE(UICommpont::Mask()->gameObject()->activeSelf());
    EXPECT_TRUE(ui().canPhysiceback());
}

TEST_F(WindowScenarioTest, AWindowReopenedBeforeItsCloseEndedStaysShown) {
    Stack({"A"});
    ui().Open("B", UITweenType::Fade);
    // The open has ended by now, so the manager can accept A again while A's own hiding animation
    // is still running.
    Frames(3);  // B shown, A's close animation under way
    ASSERT_TRUE(ui().Get("A")->uiTweener.IsActive());
    ui().Open("A", UITweenType::None, OpenFlag::Insertion);
    Settle();
    // The end of the older close must not hide A. If it did, A would be on the stack but
    // invisible.
    EXPECT_TRUE(ui().Get("A")->isVisiable());
    EXPECT_EQ(StackNames(), (Log{"A"}));
}

TEST_F(WindowScenarioTest, DestroyingTheViewDuringItsCloseEndsTheClose) {
    Stack({"A", "B"});
    ui().Close("B", UITweenType::Fade);
    // The close starts in the first frame and its fade is still playing after the second, so the
    // manager is busy when the views are destroyed.
    Frames(2);
    ASSERT_TRUE(ui().isBusy);
    ui().ClearStack(true, true);
    // No frame has run since ClearStack: destroying the view ends the close and releases the input
    // freeze within the call.
    EXPECT_FALSE(ui().isBusy);
    EXPECT_FALSE(UICommpont::isFreezed());
    Settle();
    ui().Open("A", UITweenType::None);  // loads anew
    Settle();
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_TRUE(ui().Get("A")->isVisiable());
}

TEST_F(WindowScenarioTest, DisposeDuringATransitionIsSafe) {
    Stack({"A"});
    ui().Open("B", UITweenType::Fade);
    Frames(3);
    UIController::Instance().Dispose();
    // The freeze list is held by UICommpont, not by the manager, so it is cleared separately.
    UICommpont::ClearList();
    // A fixed number of frames is needed here. Settle looks at the new manager, which is idle and
    // has no records, and could return before the old animations end.
    Frames(20);  // the old records' animations end without touching the new manager
    EXPECT_TRUE(ui().winList().empty());
    EXPECT_FALSE(ui().isBusy);
}

TEST_F(WindowScenarioTest, ChainsOfTheSameWindowShowItEachTime) {
    View("RewardUI");
    auto chain = UISequence::Create("rewards");
    // Three links name the same window and differ only in their argument, so the chain cannot tell
    // its steps apart by window name.
    for (int i = 0; i < 3; ++i) chain->Add("RewardUI", UITweenType::None, OpenFlag::Inorder, UIArgs{std::any(i)});
    int completed = 0;
    chain->OnComplete([&] { ++completed; });
    chain->Popup();
    Settle();
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(ui().Get("RewardUI")->isVisiable()) << shown;
        // Completion must wait for the last close: it is still 0 while the third window is shown
        // and becomes 1 after the loop.
        EXPECT_EQ(completed, 0);
        // Closing the shown window is what moves the chain on; the Settle that follows also covers
        // the opening of the next link.
        ui().Close("RewardUI", UITweenType::None);
        Settle();
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ui().Get("RewardUI")->isVisiable());
    // A finished chain is no longer found under its name.
    EXPECT_EQ(UISequence::GetSequence("rewards"), nullptr);
    const Log log = TakeLog();
    // A mere refresh of a window already on top does not send UIOpenStart, so three of them prove
    // three real opens.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UIOpenStart:RewardUI"), 3);
}

}  // namespace
}  // namespace Module
