// Window records: transitions (kinds, timing, start and end values, overrides), unloading,
// reloading, record events; the stack order; view parts; window chains.
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPartTween.h"
#include "framework/ui/WindowWorld.h"

namespace Module {
namespace {

using Testing::RecView;
using Testing::WindowWorld;
using Log = std::vector<std::string>;

// Checks single window records and the stack that holds them, from transitions, unloading and
// reloading to part animations and sample content. SetUp leaves A open and settled with an empty
// log, so a test can act on the record a straight away. Calls such as JustOpen and JustClose act
// on the record directly and are stepped with Frames, while Open, Popup and Close go through the
// UIController and need Settle to finish. The parameterised fixtures below build on this state,
// one for the length of transitions and one for the order of the stack.
class WindowRecordTest : public WindowWorld {
public:
    void SetUp() override {
        WindowWorld::SetUp();
        View("A");
        View("B");
        ui().Open("A", UITweenType::None);
        Settle();
        TakeLog();
        a = ui().Get("A");
    }
    UIController& ui() { return UIController::Instance(); }
    // Frames until the callback reports completion (at most `limit`); -1 when it never does.
    int FramesUntilDone(const std::function<engine::Tween(UIObject::TweenCallback)>& start, int limit = 100) {
        // The callback is called twice, with false when the transition starts and with true when
        // it completes, and each call sets its own flag.
        bool started = false, done = false;
        start([&](bool completed) { (completed ? done : started) = true; });
        // No frame has run yet, so the start must be reported from within the call itself.
        EXPECT_TRUE(started);
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            // A result of 1 means that the transition completed in the first frame after the call.
            if (done) return i;
        }
        return -1;
    }
    UIObjectPtr a;
};

// One row of the timing table: a transition, its settings and the number of frames it should take.
struct TimingCase {
    const char* name;
    UITweenType kind;
    float interval;  // a one-shot override when > 0
    float delay;     // the view's delay
    int frames;      // frames of 1/30 s until the open completes
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already has a plain base, so the parameter is added through WithParamInterface,
// which provides GetParam.
class TransitionTimingTest : public WindowRecordTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TransitionTimingTest, OpenCompletesAfterDelayAndDurationOnUnscaledTime) {
    const TimingCase& c = GetParam();
    a->viewBase()->delay = c.delay;
    // A row with 0 keeps the default duration, because no override is set at all.
    if (c.interval > 0) a->SetTweenInterval(c.interval);
    engine::Time::SetTimeScale(0);  // transitions ignore the time scale
    EXPECT_EQ(FramesUntilDone([&](auto cb) { return a->JustOpen(c.kind, cb); }), c.frames);
    // The time scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

// With frames of 1/30 s, the default 0.4 s takes 12 frames and the one-second override 30. A delay
// of 0.2 s adds 6, giving 18. None and the undefined value 99 have no animation and complete in
// the first frame.
INSTANTIATE_TEST_SUITE_P(Kinds, TransitionTimingTest,
                         ::testing::Values(TimingCase{"None", UITweenType::None, 0, 0, 1},
                                           TimingCase{"Fade", UITweenType::Fade, 0, 0, 12},
                                           TimingCase{"Left", UITweenType::Left, 0, 0, 12},
                                           TimingCase{"Right", UITweenType::Right, 0, 0, 12},
                                           TimingCase{"Up", UITweenType::Up, 0, 0, 12},
                                           TimingCase{"Down", UITweenType::Down, 0, 0, 12},
                                           TimingCase{"Scale", UITweenType::Scale, 0, 0, 12},
                                           TimingCase{"ScaleForOneSecond", UITweenType::Scale, 1, 0, 30},
                                           TimingCase{"FadeAfterDelay", UITweenType::Fade, 0, 0.2f, 18},
                                           TimingCase{"Unknown", static_cast<UITweenType>(99), 0, 0, 1}),
                         [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// The marker is where the view stands when it starts to open and where it ends after closing.
struct SlideCase {
    UITweenType kind;
    engine::Vector3 marker;
};

TEST_F(WindowRecordTest, SlidesStartAndEndAtTheMarkers) {
    // Each marker lies one full screen away from the centre: 1920 sideways or 1080 up or down.
    for (const SlideCase& c : {SlideCase{UITweenType::Left, {-1920, 0, 0}}, SlideCase{UITweenType::Right, {1920, 0, 0}},
                               SlideCase{UITweenType::Up, {0, 1080, 0}}, SlideCase{UITweenType::Down, {0, -1080, 0}}}) {
        engine::Transform* t = a->viewBase()->transform();
        a->uiTweener = a->JustOpen(c.kind, nullptr);
        // The view jumps to the marker within the call, before any frame, so it is not seen at its
        // final place first.
        EXPECT_EQ(t->localPosition(), c.marker);
        Frames(12);
        EXPECT_EQ(t->localPosition(), engine::Vector3(0, 0, 0));
        // TweenUI plays the animation alone, so the end position can still be read. JustClose also
        // resets the view at the end, as the unload test shows for the scale.
        a->TweenUI(c.kind, UIObject::OpenOrClose::Close);
        EXPECT_EQ(t->localPosition(), engine::Vector3(0, 0, 0));
        Frames(12);
        EXPECT_EQ(t->localPosition(), c.marker);
        // Brings the view back to the centre before the next case.
        t->SetLocalPosition({0, 0, 0});
    }
}

TEST_F(WindowRecordTest, FadeAddsAnAlphaGroupAndScaleGrowsFromZero) {
    engine::SceneObject* o = a->gameObject();
    // The view starts without an alpha group; the first fade adds one.
    ASSERT_EQ(o->GetComponent<engine::CanvasGroup>(), nullptr);
    a->JustOpen(UITweenType::Fade, nullptr);
    auto* group = o->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    // Half of the 12 frames. The check asks for a value between the ends and so does not depend on
    // the curve.
    Frames(6);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Frames(6);
    EXPECT_EQ(group->alpha, 1.0f);
    a->JustOpen(UITweenType::Scale, nullptr);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(0, 0, 0));
    Frames(12);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(WindowRecordTest, TheOverrideLastsUntilTheNextRefresh) {
    a->SetTweenInterval(1);
    // The override applies to closing as well: one second is 30 frames instead of the default 12.
    EXPECT_EQ(FramesUntilDone([&](auto cb) { return a->JustClose(UITweenType::Fade, cb); }), 30);
    ui().Open("B", UITweenType::None);
    Settle();
    ui().Get("B")->SetTweenInterval(1);
    ui().Open("A", UITweenType::Fade, OpenFlag::Insertion);  // the refresh after the open clears it
    Settle();
    // The first part of the pair tells whether an override is set; the 12 frames below confirm
    // that the default is back.
    EXPECT_FALSE(a->setInterval.first);
    EXPECT_EQ(FramesUntilDone([&](auto cb) { return a->JustOpen(UITweenType::Fade, cb); }), 12);
}

TEST_F(WindowRecordTest, WithoutAViewNothingStartsAndNothingCallsBack) {
    // Removes the view but keeps the record, which must still answer calls.
    a->Destroy();
    engine::LogCapture capture;
    bool called = false;
    // The returned tween is inactive, and the callback is not even given the start report.
    EXPECT_FALSE(a->JustOpen(UITweenType::Fade, [&](bool) { called = true; }).IsActive());
    EXPECT_FALSE(a->TweenUI(UITweenType::Fade, UIObject::OpenOrClose::Open).IsActive());
    EXPECT_FALSE(called);
    EXPECT_TRUE(capture.HasError("View尚未加载"));
    EXPECT_FALSE(a->isVisiable());
}

TEST_F(WindowRecordTest, OpenCompleteHandlersRunOnceAndCloseHandlersReaddedWaitForTheNextClose) {
    int opened = 0, sequence = 0;
    a->OnOpenComplete.Add([&](UITweenType) { ++opened; });
    // Declared before it is assigned so that the lambda can add itself again. It is captured by
    // reference and must live as long as the handler can run.
    std::function<void(UITweenType)> again;
    again = [&](UITweenType) {
        ++sequence;
        a->onSequenceComplete.Add(again);
    };
    a->onSequenceComplete.Add(again);
    Log order;
    a->OnCloseComplete.Add([&](UITweenType) { order.push_back("close"); });
    a->onSequenceComplete.Add([&](UITweenType) { order.push_back("sequence"); });
    a->JustOpen(UITweenType::None, nullptr);
    Frames(1);
    a->JustOpen(UITweenType::None, nullptr);
    Frames(1);
    // Two opens but one call: a handler is dropped once it has been raised.
    EXPECT_EQ(opened, 1);
    a->JustClose(UITweenType::None, nullptr);
    Frames(1);
    EXPECT_EQ(sequence, 1);
    // On a close, OnCloseComplete is raised before onSequenceComplete.
    EXPECT_EQ(order, (Log{"close", "sequence"}));
    a->JustOpen(UITweenType::None, nullptr);
    Frames(1);
    a->JustClose(UITweenType::None, nullptr);
    Frames(1);
    EXPECT_EQ(sequence, 2);  // re-added during the raise: raised at the next close
    // The two handlers that did not add themselves again stay silent at the second close.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(WindowRecordTest, UnloadResetsTheViewForTheNextOpen) {
    engine::SceneObject* o = a->gameObject();
    a->JustClose(UITweenType::Scale, nullptr);
    Frames(12);
    EXPECT_FALSE(o->activeSelf());
    // Whatever scale the closing animation left, the view is back at full size, so a later open
    // without animation shows it properly.
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(a->gameObject(), o);  // kept: a second open costs no load
}

TEST_F(WindowRecordTest, DestroyViewOnCloseDestroysAtTheEndOfTheCloseAndTheNextOpenLoadsAnew) {
    // Set on the view, which is destroyed with it, so the view loaded by the next open has its own
    // value.
    a->viewBase()->destroyViewOnClose = true;
    ui().Close("A", UITweenType::Fade);
    Settle();
    EXPECT_FALSE(a->isActive());
    TakeLog();
    ui().Open("A", UITweenType::None);
    Settle();
    ASSERT_TRUE(a->isActive());
    // A was already opened in SetUp, so a model kept from then would have counted an earlier
    // visit.
    EXPECT_EQ(a->viewBase()->model->visitCount, 1);  // a fresh model
    // The log begins with the start of the view, which a view that was kept would not go through
    // again.
    EXPECT_EQ(TakeLog().front(), "A.OnChildStart");
}

TEST_F(WindowRecordTest, ReloadKeepsTheOpenStateForTheRefresh) {
    ui().Open("B", UITweenType::None, UIArgs{std::any(3)});
    Settle();
    UIObjectPtr b = ui().Get("B");
    engine::SceneObject* old = b->gameObject();
    TakeLog();
    bool shown = false;
    b->ReloadUI([&] { shown = true; });
    // The old view is destroyed within the call, while the new one arrives some frames later; in
    // between the record has no active view.
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_FALSE(b->isActive());
    Frames(2);
    Settle();
    EXPECT_TRUE(shown);
    // The reload runs the whole opening again, from the start of the view to the completed open,
    // though nobody called Open.
    EXPECT_EQ(TakeLog(), (Log{"B.OnChildStart", "B.OnOpenStart", "B.Refresh(1)",
                              "Event_OpenUI:B", "B.OnOpenComplete", "UIOpenComplete:B"}));
    // The window that was open before B is still known, although the model that held it went with
    // the old view.
    EXPECT_EQ(b->viewBase()->model->lastUI, ui().Get("A"));
    EXPECT_EQ(b->viewBase()->model->visitCount, 0);  // a fresh model; only the refresh got the kept values
}

TEST_F(WindowRecordTest, OnLoadViewIsRaisedForEveryLoad) {
    int loads = 0;
    UIObjectPtr b = ui().Get("B");
    // Added once but raised at both loads, unlike the open and close handlers, which are dropped
    // after one call. The view already knows its record at this point.
    b->OnLoadView.Add([&](UIViewBase* v) {
        ++loads;
        EXPECT_EQ(v->uiConfig, b);
        EXPECT_FALSE(v->gameObject()->activeSelf());  // deactivated before it is announced
    });
    ui().Open("B", UITweenType::None);
    Settle();
    b->ReloadUI(nullptr);
    Frames(2);  // the reload is no queued transition: wait for its load
    Settle();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(b->isInit());
}

// One row of the stack table. Both lists run from the bottom entry to the top one.
struct SortCase {
    const char* name;
    Log stack;
    const char* record;
    OpenFlag flag;
    Log result;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortStackTest : public WindowRecordTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortStackTest, Order) {
    const SortCase& c = GetParam();
    UIController& m = ui();
    // SetUp left A open, so the stack is emptied before the row's own entries are put in.
    m.ClearStack(false, true);
    // Inorder appends without looking for duplicates, so the starting stack can hold the same
    // window twice.
    for (const std::string& name : c.stack) m.SortStack(m.Get(name), OpenFlag::Inorder);
    m.SortStack(m.Get(c.record), c.flag);
    EXPECT_EQ(StackNames(), c.result);
}

// Insertion goes back to the topmost entry of the window and drops what lies above it: A, B, A, C
// becomes A, B, A. If the window is not in the stack, all entries go and it stands alone, so B, C
// becomes A. Inorder adds on top, and the undefined flag 7 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortStackTest,
    ::testing::Values(SortCase{"PushOnEmpty", {}, "A", OpenFlag::Inorder, {"A"}},
                      SortCase{"PushAgain", {"A", "B"}, "A", OpenFlag::Inorder, {"A", "B", "A"}},
                      SortCase{"InsertionReturns", {"A", "B", "C"}, "A", OpenFlag::Insertion, {"A"}},
                      SortCase{"InsertionOnTop", {"A", "B"}, "B", OpenFlag::Insertion, {"A", "B"}},
                      SortCase{"InsertionToUpperEntry", {"A", "B", "A", "C"}, "A", OpenFlag::Insertion, {"A", "B", "A"}},
                      SortCase{"InsertionNotInStack", {"B", "C"}, "A", OpenFlag::Insertion, {"A"}},
                      SortCase{"UnknownFlag", {"B"}, "A", static_cast<OpenFlag>(7), {"B"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(WindowRecordTest, InvertSwapsTheSlides) {
    EXPECT_EQ(UIModel::Invert(UITweenType::Left), UITweenType::Right);
    EXPECT_EQ(UIModel::Invert(UITweenType::Right), UITweenType::Left);
    EXPECT_EQ(UIModel::Invert(UITweenType::Up), UITweenType::Down);
    EXPECT_EQ(UIModel::Invert(UITweenType::Down), UITweenType::Up);
    // Transitions without a direction map to themselves.
    EXPECT_EQ(UIModel::Invert(UITweenType::Fade), UITweenType::Fade);
    EXPECT_EQ(UIModel::Invert(UITweenType::Scale), UITweenType::Scale);
}

TEST_F(WindowRecordTest, TheModelClockRunsOnUnscaledTimeAlsoWhilePaused) {
    TimeHelper::Pause();
    const float before = a->viewBase()->model->time;
    Frames(3);
    // Three frames of 1/30 s make 0.1 s, although the game is paused.
    EXPECT_NEAR(a->viewBase()->model->time - before, 0.1f, 1e-4f);
    TimeHelper::Continue();
}

TEST_F(WindowRecordTest, RecordBasics) {
    // The path repeats the name as folder and file, while GetUIPrefabPath stops at the folder.
    EXPECT_EQ(a->path(), "UI/A/A.prefab");
    EXPECT_EQ(a->GetUIPrefabPath(), "UI/A");
    EXPECT_EQ(a->ToString(), "A");
    EXPECT_EQ(ui().Get("A"), a);
    a->SetVisiable(false);
    EXPECT_FALSE(a->isVisiable());
    // Without a scene object to convert, both functions return the zero vector.
    EXPECT_EQ(UIController::Convert3DToUI(nullptr, {1, 2, 3}), engine::Vector2(0, 0));
    EXPECT_EQ(UIController::Convert3DToUIWorld(nullptr, {1, 2, 3}), engine::Vector2(0, 0));
}

// ---- view parts, part animations, sample content ----

TEST_F(WindowRecordTest, PartAnimationsPlayForwardAndBackAndEndlessOnesAreLeftAlone) {
    engine::SceneObject* view = a->gameObject();
    // The part is attached below the view, where the animators find it.
    auto* once = world->CreateObject("Once", view->transform())->AddComponent<UIPartTween>();
    once->kind = UIPartTween::Kind::Scale;
    once->from = {0.5f, 0.5f, 0.5f};
    once->to = {1, 1, 1};
    auto* endless = world->CreateObject("Endless", view->transform())->AddComponent<UIPartTween>();
    // A loop count of -1 marks the part as endless. Its start value of 5 would show in the
    // position if the animator touched it.
    endless->loops = -1;
    endless->from = {5, 5, 5};
    int finished = 0;
    a->viewBase()->EnterAnimator([&] { ++finished; });
    // The callback does not wait for the animation, which still has its ten frames to run.
    EXPECT_EQ(finished, 1);  // at once
    // The start value is applied within the call, before the first frame.
    EXPECT_EQ(once->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(endless->tween().IsActive());
    Frames(10);
    EXPECT_EQ(once->transform()->localScale(), engine::Vector3(1, 1, 1));
    a->viewBase()->ExitAnimator([&] { ++finished; });
    Frames(10);
    // The exit plays the same animation backwards, so it ends at the start value.
    EXPECT_EQ(once->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(endless->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(finished, 2);
}

// A part whose restart fails. EnterAnimator restarts the parts it finds, so the exception is
// raised inside it.
class ThrowingPart : public UIPartTween {
public:
    void Restart() override { throw std::runtime_error("broken part"); }
};

TEST_F(WindowRecordTest, APartAnimationFailureStillFinishesAndIsPassedOn) {
    engine::SceneObject* view = a->gameObject();
    world->CreateObject("Part", view->transform())->AddComponent<ThrowingPart>();
    int finished = 0;
    EXPECT_THROW(a->viewBase()->EnterAnimator([&] { ++finished; }), std::runtime_error);
    // The callback has run even though the exception left EnterAnimator, so a caller waiting for
    // it is not stuck.
    EXPECT_EQ(finished, 1);
}

TEST_F(WindowRecordTest, AFailingEnterAnimatorDoesNotStopTheOpen) {
    world->CreateObject("Part", ui().Get("A")->gameObject()->transform())->AddComponent<ThrowingPart>();
    ui().Open("B", UITweenType::None);
    Settle();
    // Insertion returns to the A already in the stack and drops B above it, so the view that holds
    // the failing part is shown again.
    ui().Open("A", UITweenType::None, OpenFlag::Insertion);
    // Created after Open, since the queued transition, and with it the failure, runs during
    // Settle.
    engine::LogCapture capture;
    Settle();
    // Here the exception is logged and does not reach the caller, and the open still completes.
    EXPECT_TRUE(capture.HasError("broken part"));
    EXPECT_EQ(StackNames(), (Log{"A"}));
    EXPECT_TRUE(a->isVisiable());
}

TEST_F(WindowRecordTest, TheSampleViewsLoadFromContent) {
    ui().Open("SampleUI", UITweenType::Fade);
    Settle();
    UIObjectPtr sample = ui().Get("SampleUI");
    ASSERT_TRUE(sample->isVisiable());
    // Normal windows are placed under "Windows"; the popup further down goes under "TopWindow".
    EXPECT_EQ(sample->gameObject()->parent()->name(), "Windows");
    EXPECT_EQ(sample->gameObject()->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text, "Sample");
    engine::Text* label = nullptr;
    sample->viewBase()->LoadPrefab<engine::Text>("Item", sample->gameObject()->transform(), [&](engine::Text* t) { label = t; });
    Frames(2);
    EXPECT_EQ(label, nullptr);  // the item's root has no Text: the typed form hands over null
    engine::SceneObject* item = nullptr;
    // Loads the same part as a plain object. PartPath turns the short name into the path that the
    // loader needs.
    AssetLoad::LoadGameObject(sample->viewBase()->PartPath("Item"), nullptr, [&](engine::SceneObject* o) { item = o; });
    Frames(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "Item");

    ui().Popup("SamplePopup", UITweenType::Scale);
    Settle();
    UIObjectPtr popup = ui().Get("SamplePopup");
    ASSERT_TRUE(popup->isVisiable());
    EXPECT_EQ(popup->gameObject()->parent()->name(), "TopWindow");
    ui().Close("SamplePopup", UITweenType::Scale);
    Settle();
    EXPECT_FALSE(popup->isActive());  // destroyViewOnClose
}

}  // namespace
}  // namespace Module
