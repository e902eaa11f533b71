// Pointer routing through a small screen: taps, masks, release-over-press, drags, canvas groups.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "UITestScreen.h"

namespace engine::testing {
namespace {

// Paths of object names from the root down, by which the driver finds a widget. The tests also use
// the fixed point (560, 540), the middle of Start on the default screen.
constexpr const char* kStart = "UIRoot/Canvas/Windows/MainUI/StartBtn";
constexpr const char* kOption = "UIRoot/Canvas/Windows/MainUI/OptionBtn";

// Collects the names of clicked buttons in the order of the clicks. The listeners keep a pointer
// to this object, so it must stay in place while clicks can still arrive.
struct Clicks {
    std::vector<std::string> log;
    void Watch(Button* b) {
        b->onClick.AddListener([this, b] { log.push_back(b->name()); });
    }
};

// Records every pointer event it receives.
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IInitializePotentialDragHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    std::vector<std::string> events;
    // Only the addresses are kept, so a test can check that all events of one pointer carried the
    // same record.
    std::vector<const PointerEventData*> records;
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("potential", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    // Each handler goes through here, so events and records stay in step: the same index in both
    // belongs to one event.
    void Note(const char* what, PointerEventData& e) {
        events.emplace_back(what);
        records.push_back(&e);
    }
};

TEST(EventSystem, TapByPathClicksTheButtonAndBubblesFromItsLabel) {
    World world;
    TestScreen screen(world);
    Clicks clicks;
    clicks.Watch(screen.start);
    clicks.Watch(screen.option);
    EXPECT_EQ(UIDriver::ScreenPosition(kStart)->x, 560.0f);
    // The label covers the button and is hit first; the click bubbles to the button.
    EXPECT_EQ(UIDriver::HitAt(*UIDriver::ScreenPosition(kStart)), screen.label->gameObject());
    ASSERT_TRUE(UIDriver::Tap(kStart));
    ASSERT_TRUE(UIDriver::Tap(kOption));
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"StartBtn", "OptionBtn"}));
    EXPECT_EQ(UIDriver::ReadText("UIRoot/Canvas/Windows/MainUI/StartBtn/Label"), "Start");
}

TEST(EventSystem, AnActiveFullScreenMaskBlocksEveryTap) {
    World world;
    TestScreen screen(world);
    Clicks clicks;
    clicks.Watch(screen.start);
    screen.maskRect->gameObject()->SetActive(true);
    // The tap returns true with the mask in the way, so its result does not say that a button was
    // clicked. Only the empty log shows that.
    EXPECT_TRUE(UIDriver::Tap(kStart));
    EXPECT_TRUE(screen.toggles[1]->isOn() == false);
    UIDriver::TapAt({960, 240});  // TabB
    EXPECT_TRUE(clicks.log.empty());
    EXPECT_FALSE(screen.toggles[1]->isOn());
    // A point far from any button also hits the mask, which shows that it covers the screen and
    // not just the widgets.
    EXPECT_EQ(UIDriver::HitAt({10, 10}), screen.maskRect->gameObject());
    screen.maskRect->gameObject()->SetActive(false);
    // The same tap works once the mask is off, so the mask alone had blocked it.
    UIDriver::Tap(kStart);
    EXPECT_EQ(clicks.log.size(), 1u);
}

TEST(EventSystem, AClickNeedsTheReleaseOverThePressedWidget) {
    World world;
    TestScreen screen(world);
    Clicks clicks;
    clicks.Watch(screen.start);
    clicks.Watch(screen.option);
    struct Case {
        Vector2 press, release;
        std::vector<std::string> clicked;
    };
    const std::vector<Case> cases = {
        {{560, 540}, {1360, 540}, {}},             // pressed Start, released on Option
        {{560, 540}, {100, 100}, {}},              // released over nothing
        {{560, 540}, {600, 560}, {"StartBtn"}},    // still over Start
        {{100, 100}, {560, 540}, {}},              // pressed nothing, released on Start
    };
    for (const Case& c : cases) {
        clicks.log.clear();
        // Press and release come without a move in between, so the release itself must look up
        // what lies under its own point.
        UIDriver::Press(c.press);
        UIDriver::Release(c.release);
        EXPECT_EQ(clicks.log, c.clicked);
    }
    // The cases that ended elsewhere must not leave the button looking pressed.
    EXPECT_FALSE(screen.start->IsPressed());
}

TEST(EventSystem, ADragPastTheThresholdBecomesADragAndNotAClick) {
    World world;
    TestScreen screen(world);
    Clicks clicks;
    for (Button* b : screen.items) clicks.Watch(b);
    const Vector2 item1{960, 840};
    // The numbers below hold only if the press lands on this item, so the test stops here if the
    // layout differs.
    ASSERT_EQ(UIDriver::HitAt(item1), screen.items[1]->gameObject());

    // Below the threshold (10 px): still a click.
    UIDriver::Press(item1);
    // Moves 6 px, which stays under the threshold: the item is clicked and the content does not
    // scroll.
    UIDriver::Move(item1 + Vector2{0, 6});
    UIDriver::Release(item1 + Vector2{0, 6});
    EXPECT_EQ(clicks.log, std::vector<std::string>{"Item1"});
    EXPECT_EQ(screen.content->anchoredPosition().y, 0.0f);

    // Past it: the scroll view drags, the item is released without a click.
    clicks.log.clear();
    UIDriver::Press(item1);
    UIDriver::Move(item1 + Vector2{0, 30});
    // The item loses its press as soon as the scroll view takes over the drag, not only at the
    // release, and so it cannot be clicked any more.
    EXPECT_FALSE(screen.items[1]->IsPressed());
    EXPECT_TRUE(screen.scroll->isDragging());
    // The pointer is now 120 px from the press, but the first 30 px only started the drag, which
    // leaves 90 for the content.
    UIDriver::Move(item1 + Vector2{0, 120});
    UIDriver::Release(item1 + Vector2{0, 120});
    EXPECT_TRUE(clicks.log.empty());
    // The content follows the pointer from where the drag began (30 px up).
    EXPECT_FLOAT_EQ(screen.content->anchoredPosition().y, 90.0f);
    EXPECT_FALSE(screen.scroll->isDragging());
    // The content moved up by 90: item 2 now covers the point item 1 was pressed at.
    EXPECT_EQ(UIDriver::HitAt({960, 840}), screen.items[2]->gameObject());
}

TEST(EventSystem, OnePersistentRecordPerPointerAndTheEventOrder) {
    World world;
    TestScreen screen(world);
    // Sits on the button's own object, so the pressed object and the dragged object are the same
    // one.
    Probe* probe = screen.start->gameObject()->AddComponent<Probe>();
    UIDriver::Press({560, 540}, 3);
    // These 20 px pass the threshold, so this one move brings both "begin" and "drag", and the
    // next move brings "drag" alone.
    UIDriver::Move({560, 560}, 3);
    UIDriver::Move({560, 600}, 3);
    UIDriver::Release({560, 600}, 3);
    // Here "up" comes only with the release, since the drag stays on the pressed object. It comes
    // before "end", and there is no "click" because the pointer had dragged.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "potential", "begin", "drag", "drag", "up", "end"}));
    const PointerEventData* record = EventSystem::GetPointer(3);
    ASSERT_NE(record, nullptr);
    for (const PointerEventData* r : probe->records) EXPECT_EQ(r, record);
    EXPECT_EQ(record->pointerId, 3);
    EXPECT_EQ(record->pressPosition, (Vector2{560, 540}));
    // The record keeps the place of the press and the latest position apart, and it can still be
    // read after the release.
    EXPECT_EQ(record->position, (Vector2{560, 600}));
    EXPECT_FALSE(record->pressed);
    // The same pointer's next press reuses the record.
    UIDriver::Press({560, 540}, 3);
    EXPECT_EQ(EventSystem::GetPointer(3), record);
    UIDriver::Release({560, 540}, 3);
    // Without a drag the click is sent last. Press and release at one point also show that the
    // earlier drag left nothing behind in the reused record.
    EXPECT_EQ(probe->events.back(), "click");
}

TEST(EventSystem, CanvasGroupsBlockRaycastsAndInteraction) {
    World world;
    TestScreen screen(world);
    Clicks clicks;
    clicks.Watch(screen.start);
    auto* group = screen.mainUI->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the parent window, so it takes the whole subtree out of the hit test, and
    // nothing at all is hit at Start's place.
    group->blocksRaycasts = false;
    UIDriver::Tap(kStart);
    EXPECT_TRUE(clicks.log.empty());
    EXPECT_EQ(UIDriver::HitAt({560, 540}), nullptr);
    // A group that ignores its parents opens the subtree again.
    auto* inner = screen.start->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    UIDriver::Tap(kStart);
    EXPECT_EQ(clicks.log.size(), 1u);
    // Not interactable: hit, but no click.
    group->blocksRaycasts = true;
    group->interactable = false;
    // Start must listen to its parents again, or the window's group could not reach it and the tap
    // would still click.
    inner->ignoreParentGroups = false;
    UIDriver::Tap(kStart);
    EXPECT_EQ(clicks.log.size(), 1u);
    // The state read through the driver includes the groups above the button: nothing was changed
    // on the button itself.
    EXPECT_EQ(UIDriver::ReadInteractable(kStart), false);
}

TEST(EventSystem, LaterSiblingsDrawOnTopAndInactiveOrDisabledGraphicsAreNotHit) {
    World world;
    TestScreen screen(world);
    Clicks clicks;
    clicks.Watch(screen.start);
    clicks.Watch(screen.option);
    // Move Option over Start: Option is the later sibling, so it is on top.
    RectTransform::Of(screen.option->gameObject())->SetAnchoredPosition({-400, 0});
    UIDriver::TapAt({560, 540});
    EXPECT_EQ(clicks.log, std::vector<std::string>{"OptionBtn"});
    // Order among siblings decides who is on top: as the first one, Option is drawn below Start,
    // and the same point now hits Start.
    screen.option->transform()->SetAsFirstSibling();
    UIDriver::TapAt({560, 540});
    EXPECT_EQ(clicks.log.back(), "StartBtn");
    // A graphic that is not a raycast target is passed through.
    screen.label->raycastTarget = false;
    // Both graphics must be passed through. If only one were, the other would still be hit and
    // Start would get the click.
    screen.start->gameObject()->GetComponent<Image>()->raycastTarget = false;
    UIDriver::TapAt({560, 540});
    EXPECT_EQ(clicks.log.back(), "OptionBtn");
}

TEST(EventSystem, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    World world;
    TestScreen screen(world);
    LogCapture log;
    int after = 0;
    screen.start->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    screen.option->onClick.AddListener([&] { ++after; });
    // The exception does not come out of the tap: it is logged, and the next tap on another button
    // works as usual.
    UIDriver::Tap(kStart);
    UIDriver::Tap(kOption);
    EXPECT_TRUE(log.HasError("listener broke"));
    EXPECT_EQ(after, 1);
}

TEST(EventSystem, ButtonListenersAsTheyStoodWhenTheTapBegan) {
    World world;
    TestScreen screen(world);
    std::vector<std::string> log;
    // Captured by reference and set only after the first listener is added, so that listener finds
    // the real key when it runs.
    UIEvent<>::Key second = 0;
    screen.start->onClick.AddListener([&] {
        log.push_back("first");
        screen.start->onClick.RemoveListener(second);
        screen.start->onClick.AddListener([&] { log.push_back("late"); });
    });
    second = screen.start->onClick.AddListener([&] { log.push_back("second"); });
    UIDriver::Tap(kStart);
    // The list in use is the one from the start of the click: "second" still runs although it was
    // just removed, and "late" waits although it was just added.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    UIDriver::Tap(kStart);
    // The first tap's changes show now. This tap adds one more "late", which would run only from
    // the next tap on.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
    screen.start->onClick.RemoveAllListeners();
    log.clear();
    UIDriver::Tap(kStart);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screen.start->onClick.GetListenerCount(), 0);
}

TEST(EventSystem, APressedButtonDestroyedBeforeTheReleaseClicksNothing) {
    World world;
    TestScreen screen(world);
    int clicks = 0;
    screen.start->onClick.AddListener([&] { ++clicks; });
    UIDriver::Press({560, 540});
    // Destroyed at once, while the pointer's record still has it as the pressed object. The
    // release must cope with that object being gone.
    DestroyImmediate(screen.start->gameObject());
    UIDriver::Release({560, 540});
    EXPECT_EQ(clicks, 0);
    // The record itself lives on after the destruction, but it no longer names a pressed object.
    EXPECT_EQ(EventSystem::GetPointer(0)->pointerPress(), nullptr);
}

TEST(EventSystem, TouchesArePolledFrameByFrame) {
    World world;
    TestScreen screen(world);
    UIDriver::Press({100, 100}, 0);
    world.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Press and move fall into one frame, so the touch still reads Began in that frame, already at
    // the moved position.
    UIDriver::Press({500, 500}, 1);
    UIDriver::Move({520, 500}, 1);
    world.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 2);
    // The first finger is held without a move, so it stays in the list as Stationary while the
    // second one changes.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{520, 500}));
    UIDriver::Move({540, 500}, 1);
    world.Step(0.1f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The difference to the position of the frame before: 540 - 520 = 20. The move made in the
    // frame of the press is not counted again.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{20, 0}));
    UIDriver::Release({540, 500}, 1);
    world.Step(0.1f);
    // A released touch stays readable for one frame as Ended and is gone in the next, which leaves
    // only finger 0.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    world.Step(0.1f);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST(EventSystem, ScaledCanvasMapsScreenPointsThroughTheScaleFactor) {
    World world;
    TestScreen screen(world);
    Screen::SetDisplay(2400, 1080);
    // Matching the height: scale 1, the canvas is 2400 wide.
    EXPECT_FLOAT_EQ(screen.canvasRect->rect().width, 2400.0f);
    // The middle is now at 1200, and Start lies 400 to its left, at 800.
    EXPECT_EQ(UIDriver::ScreenPosition(kStart)->x, 800.0f);
    Screen::SetDisplay(960, 540);
    EXPECT_FLOAT_EQ(screen.canvas->scaleFactor(), 0.5f);
    // At scale 0.5 the middle is at 480 and the offset of 400 shrinks to 200, which gives 280.
    EXPECT_EQ(UIDriver::ScreenPosition(kStart)->x, 280.0f);
    int clicks = 0;
    screen.start->onClick.AddListener([&] { ++clicks; });
    // Start's left edge is at 280 - 75 = 205 on this screen, so 210 hits and 200 misses. Without
    // the scale the edge would be farther out and both would hit.
    UIDriver::TapAt({210, 270});  // inside: 75 px half-width at this scale
    UIDriver::TapAt({200, 270});  // outside
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
