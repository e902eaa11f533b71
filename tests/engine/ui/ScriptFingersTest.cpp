// The key script's held presses, releases and drags, the driver's visibility and value reads,
// a flattened rectangle's hit test and random points in the unit disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/KeyScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIDriver.h"
#include "UITestScreen.h"

namespace engine::testing {
namespace {

// Must match the object ScriptRun builds under the main UI. The scripts spell the same path out in
// their text.
constexpr const char* kPad = "UIRoot/Canvas/Windows/MainUI/Pad";

// Records what reaches it, one word an event, with the pointer and the x position.
class Finger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IBeginDragHandler,
               public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> seen;
    // Taken from whichever event came last, the lift and the end of a drag included.
    float lastX = 0;
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    // The pointer number is joined to the word, so "down1" and "down2" tell two fingers apart in
    // one list.
    void Note(const char* what, PointerEventData& e) {
        seen.push_back(std::string(what) + std::to_string(e.pointerId));
        lastX = e.position.x;
    }
};

// Member order matters: screen is built from world, so world has to be declared first, and it is
// destroyed after screen.
struct ScriptRun {
    World world;
    TestScreen screen{world};
    Finger* pad = nullptr;
    std::shared_ptr<KeyScript> source;

    explicit ScriptRun(const std::string& text) {
        pad = WithImage<Finger>(Box(world, "Pad", screen.mainUI, {0, -100}, {400, 200}));
        std::string error;
        auto script = KeyScript::Parse(text, &error);
        EXPECT_TRUE(script) << error;
        // Held by shared pointer because the test goes on asking finished() after the same script
        // has been handed to Input.
        source = std::make_shared<KeyScript>(std::move(*script));
        // The script knows widgets by path alone; the driver is what ties those paths to the UI,
        // so it is set before the first frame runs.
        source->SetWidgetDriver(UIDriver::ScriptDriver());
        Input::SetSource(source);
    }
    // Frames last a tenth of a second, so script times turn directly into frame counts: a line at
    // 0.5 has not run after three frames and has after six.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.1f);
    }
};

TEST(KeyScriptFingers, PressHoldsUntilItsRelease) {
    ScriptRun run("0.1 press UIRoot/Canvas/Windows/MainUI/Pad\n0.5 release UIRoot/Canvas/Windows/MainUI/Pad\n");
    // Stops at about 0.3, between the press and the release, so a finger that lifted by itself
    // would show here.
    run.Frames(3);
    EXPECT_EQ(run.pad->seen, (std::vector<std::string>{"down1"}));
    run.Frames(3);
    EXPECT_EQ(run.pad->seen, (std::vector<std::string>{"down1", "up1"}));
    EXPECT_TRUE(run.source->finished());
}

TEST(KeyScriptFingers, TimedDragMovesOncePerFrameThenLifts) {
    ScriptRun run("0.1 drag UIRoot/Canvas/Windows/MainUI/Pad 100 0 0.4\n");
    // Read before the first frame, since the pointer positions below are measured from where the
    // drag starts.
    const float startX = UIDriver::ScreenPosition(kPad)->x;
    run.Frames(3);  // pressed at 0.1, moved at 0.2 and 0.3
    EXPECT_FALSE(run.source->finished());
    // Two tenths of the 0.4 seconds have passed, so half of the 100 is covered.
    EXPECT_NEAR(run.pad->lastX, startX + 50, 0.5f);
    run.Frames(3);
    EXPECT_TRUE(run.source->finished());
    EXPECT_EQ(run.pad->seen.front(), "down1");
    // The lift is reported before the end of the drag, so "end1" comes last and "up1" is counted
    // separately.
    EXPECT_EQ(run.pad->seen.back(), "end1");
    EXPECT_EQ(std::count(run.pad->seen.begin(), run.pad->seen.end(), "up1"), 1);
    EXPECT_NEAR(run.pad->lastX, startX + 100, 0.5f);
    const auto drags = std::count(run.pad->seen.begin(), run.pad->seen.end(), "drag1");
    // A drag that jumped to its end in one move would give fewer reports than this.
    EXPECT_GE(drags, 3);
}

TEST(KeyScriptFingers, UntimedDragHappensAtOnceAndTwoFingersStayApart) {
    // The press keeps pointer 1 held, so the drag at the same time and place has to use pointer 2.
    // With no duration given, it goes down, moves and lifts within the two frames, and the first
    // finger stays down.
    ScriptRun run("0.1 press UIRoot/Canvas/Windows/MainUI/Pad\n0.1 drag UIRoot/Canvas/Windows/MainUI/Pad 80 0\n");
    run.Frames(2);
    EXPECT_EQ(run.pad->seen.front(), "down1");
    EXPECT_EQ(run.pad->seen[1], "down2");
    EXPECT_EQ(std::count(run.pad->seen.begin(), run.pad->seen.end(), "up2"), 1);
    EXPECT_EQ(std::count(run.pad->seen.begin(), run.pad->seen.end(), "up1"), 0);
}

TEST(KeyScriptFingers, LinesAreReadOrRefused) {
    std::string error;
    // The first path has a space in it, so a path does not simply end at the first blank. A drag
    // without its last number gets a duration of 0.
    const auto script = KeyScript::Parse("1 drag UIRoot/Main UI/Pad -5 7.5 2\n2 drag A/B 3 4\n3 release A/B\n", &error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    EXPECT_EQ(e[0].widget, "UIRoot/Main UI/Pad");
    EXPECT_EQ(e[0].delta.x, -5.0f);
    EXPECT_EQ(e[0].delta.y, 7.5f);
    EXPECT_EQ(e[0].seconds, 2.0);
    EXPECT_EQ(e[1].widget, "A/B");
    EXPECT_EQ(e[1].seconds, 0.0);
    EXPECT_EQ(e[2].action, KeyScript::Action::ReleaseWidget);
    // In turn: a missing y, a distance that is not a number, a negative duration and a press
    // without a path.
    for (const char* bad : {"1 drag A/B 3\n", "1 drag A/B x 4\n", "1 drag A/B 1 2 -1\n", "1 press\n"})
        EXPECT_FALSE(KeyScript::Parse(bad, &error)) << bad;
}

TEST(KeyScriptFingers, AReleaseWithNoFingerHeldIsLogged) {
    ScriptRun run("0.1 release UIRoot/Canvas/Windows/MainUI/Pad\n");
    // Set up before the frames run so that it catches the error logged during them.
    LogCapture log;
    run.Frames(2);
    EXPECT_TRUE(log.HasError("no finger held on"));
    EXPECT_TRUE(run.pad->seen.empty());
}

TEST(UIDriverReads, VisibilityFollowsActivityAndEveryGroupAbove) {
    World world;
    TestScreen screen(world);
    const std::string start = "UIRoot/Canvas/Windows/MainUI/StartBtn";
    EXPECT_TRUE(UIDriver::ReadVisible(start));
    // A path that leads nowhere reads as not visible, not as an error.
    EXPECT_FALSE(UIDriver::ReadVisible("UIRoot/Nothing"));
    auto* group = screen.mainUI->gameObject()->AddComponent<CanvasGroup>();
    // The group is on the button's parent, so the button is hidden by something it does not carry
    // itself.
    group->alpha = 0;
    EXPECT_FALSE(UIDriver::ReadVisible(start));
    EXPECT_EQ(UIDriver::ReadAlpha("UIRoot/Canvas/Windows/MainUI"), 0.0f);
    // Any alpha above zero counts as visible, however faint; an inactive object is hidden whatever
    // its alpha.
    group->alpha = 0.3f;
    EXPECT_TRUE(UIDriver::ReadVisible(start));
    screen.start->gameObject()->SetActive(false);
    EXPECT_FALSE(UIDriver::ReadVisible(start));
}

TEST(UIDriverReads, AlphaFillAndSlider) {
    World world;
    TestScreen screen(world);
    Image* image = screen.start->gameObject()->GetComponent<Image>();
    image->fillAmount = 0.25f;
    image->color.a = 0.5f;
    const std::string start = "UIRoot/Canvas/Windows/MainUI/StartBtn";
    EXPECT_EQ(UIDriver::ReadFill(start), 0.25f);
    EXPECT_EQ(UIDriver::ReadAlpha(start), 0.5f);
    // No slider gives an empty value, which a caller can tell from a slider standing at 0. The bar
    // below shows the same for fill, as it has a slider but no image.
    EXPECT_EQ(UIDriver::ReadSlider(start), std::nullopt);
    RectTransform* bar = Box(world, "Bar", screen.mainUI, {0, 200}, {300, 40});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->SetValue(0.75f);
    EXPECT_EQ(UIDriver::ReadSlider("UIRoot/Canvas/Windows/MainUI/Bar"), 0.75f);
    EXPECT_EQ(UIDriver::ReadFill("UIRoot/Canvas/Windows/MainUI/Bar"), std::nullopt);
}

TEST(RectangleContains, AZoneScaledToNothingHoldsNoPoint) {
    World world;
    TestScreen screen(world);
    RectTransform* zone = RectTransform::Of(screen.start->gameObject());
    const Vector2 centre = *UIDriver::ScreenPosition("UIRoot/Canvas/Windows/MainUI/StartBtn");
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(zone, centre));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(zone, centre + Vector2{0, 400}));
    // A zero on either axis leaves no area, and its transform has no inverse to carry a screen
    // point back into the rectangle. Both the centre and a far point must be refused.
    for (const Vector3 scale : {Vector3::zero(), Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
        zone->transform()->SetLocalScale(scale);
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(zone, centre));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(zone, centre + Vector2{0, 400}));
    }
    // A usable scale after the flat ones brings the zone back. At 1.5 times the height, 60 above
    // the centre is 40 in the zone's own units.
    zone->transform()->SetLocalScale({2.5f, 1.5f, 1});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(zone, centre + Vector2{0, 60}));
}

TEST(RandomDisc, PointsFallInsideAndSpreadOverTheArea) {
    auto scripted = std::make_shared<ScriptedRandom>();
    // Draws are used in pairs, radius then angle. The radius is the square root of its draw, so 1
    // gives 1 and 0.25 gives 0.5; the angle is a share of a full turn, so 0.25 points along y and
    // 0 along x.
    scripted->PushFloat(1.0f).PushFloat(0.25f).PushFloat(0.25f).PushFloat(0.0f);
    Random::SetSource(scripted);
    const Vector2 edge = Random::insideUnitCircle();  // radius 1, a quarter turn
    EXPECT_NEAR(edge.x, 0.0f, 1e-5f);
    EXPECT_NEAR(edge.y, 1.0f, 1e-5f);
    const Vector2 half = Random::insideUnitCircle();  // a quarter of the draws reach half the radius
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
    // Drops the scripted draws, as the loop below needs thousands of spread out values.
    Random::SetSource(nullptr);
    int inner = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f + 1e-5f);
        // Squared length under 0.25 means a radius under one half.
        if (p.sqrMagnitude() < 0.25f) ++inner;
    }
    // The inner disc has a quarter of the area, so about 1000 of the 4000 points belong there.
    // Using the draw itself as the radius would put about half of them inside. Chance alone strays
    // by roughly 0.007, well within the 0.04 allowed.
    EXPECT_NEAR(inner / 4000.0, 0.25, 0.04);
}

}  // namespace
}  // namespace engine::testing
