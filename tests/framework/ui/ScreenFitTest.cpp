// Canvas size and safe strip, the scaler's match mode, the orientation watch and the fitting of
// marked elements clear of the cut-out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/shell/TestEntry.h"
#include "framework/ui/CanvasFiter.h"
#include "framework/ui/RootCanvas.h"
#include "framework/ui/ScreenOrientationListener.h"
#include "framework/ui/UIFitTools.h"
#include "framework/ui/UIFitTools_Pos.h"
#include "framework/ui/UIFitTools_Pos_Dynamic.h"

namespace Module {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;

constexpr ScreenOrientation kLeft = ScreenOrientation::LandscapeLeft;    // 3: cut-out on the left
constexpr ScreenOrientation kRight = ScreenOrientation::LandscapeRight;  // 4: cut-out on the right

// The tests drive static state (Screen, the orientation watch, EventCenter) from a world built
// anew for each test. The usual order is display first, then Canvas, then the elements below it
// with their fields set, and then one world.Step, in which the start hooks size the canvas and fit
// the elements. Later turns reach the elements as events, without a further step.
class ScreenFitTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::SetFixedDeltaTime(0); }
    // World is a member, so its objects still exist here and go afterwards with the fixture. What
    // would outlive the test is the static state cleared below; left alone, it would carry one
    // test's orientation, subscribers or display into the next.
    void TearDown() override {
        // Instance() creates the watch on demand, as Turn relies on, so the HasInstance check
        // keeps a test without turns from creating one merely to dispose of it.
        if (ScreenOrientationListener::HasInstance()) ScreenOrientationListener::Instance().Dispose();
        RootCanvas::SetInstance(nullptr);
        EventCenter::Reset();
        Screen::Reset();
    }

    // "UIRoot/Canvas" with its scaler, the root canvas and the match fitter.
    RectTransform* Canvas() {
        engine::SceneObject* root = world.CreateObject("UIRoot");
        RectTransform* canvas = RectTransform::Create(world, "Canvas", root->transform());
        canvas->gameObject()->AddComponent<engine::Canvas>();
        canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        // Adding the component already makes it RootCanvas::Instance(). The sizes are another
        // matter: the tests read them after a Step or a direct ResetCanvas.
        rootCanvas = canvas->gameObject()->AddComponent<RootCanvas>();
        canvas->gameObject()->AddComponent<CanvasFiter>();
        return canvas;
    }
    // The phone of the examples: 2400 x 1080 with a 2250 x 1080 safe area (margin 150).
    void Phone() {
        Screen::SetDisplay(2400, 1080);
        Screen::SetSafeArea({150, 0, 2250, 1080});
    }
    // Calls the check by hand instead of waiting for a frame hook, so the event has been raised
    // and the subscribed elements have refitted by the time Turn returns. Portrait, or the side
    // reported last, raises nothing.
    void Turn(ScreenOrientation so) {
        Screen::SetOrientation(so);
        ScreenOrientationListener::Instance().CheckScreenOrientation();
    }

    engine::World world;
    RootCanvas* rootCanvas = nullptr;
};

// ResetCanvas maps the screen onto a 1920 x 1080 reference. From 16:9 upwards the height is held
// at 1080 and the width follows; below that the width is held at 1920 and the height follows.
// SafeWidth is the safe area's width in the same units.
TEST_F(ScreenFitTest, CanvasSizeAndSafeWidth) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int32_t w, h;
        Rect safe;  // width 0: the whole screen
        float width, height, safeWidth;
    };
    // Worked rows: 2560 x 1440 scales by 1080 / 1440 = 0.75, so a safe width of 2400 pixels
    // becomes 1800. 1919 x 1080 is just too narrow for 16:9, so its height is 1080 * 1920 / 1919,
    // about 1080.563. 1024 x 768 gives 768 * 1920 / 1024 = 1440.
    const std::vector<Case> cases = {
        {2400, 1080, {150, 0, 2250, 1080}, 2400, 1080, 2250},
        {2400, 1080, {0, 0, 0, 0}, 2400, 1080, 2400},
        // 16:9 exactly is on the wide side of the single-precision threshold: the safe area counts.
        {1920, 1080, {0, 0, 0, 0}, 1920, 1080, 1920},
        {1920, 1080, {120, 0, 1800, 1080}, 1920, 1080, 1800},
        {2560, 1440, {160, 0, 2400, 1440}, 1920, 1080, 1800},
        {2340, 1080, {140, 0, 2200, 1080}, 2340, 1080, 2200},
        // Narrower than 16:9: the reference width stands and the canvas grows taller.
        {1919, 1080, {0, 0, 0, 0}, 1920, 1080.56287f, 1920},
        {1024, 768, {0, 0, 0, 0}, 1920, 1440, 1920},
        // An unusable safe area leaves no margin: the safe strip is the whole canvas.
        {1024, 768, {0, 0, nan, 768}, 1920, 1440, 1920},
        {2400, 1080, {0, 0, nan, 1080}, 2400, 1080, 2400},
        {2400, 1080, {0, 0, 2250, inf}, 2400, 1080, 2400},
        {2400, 1080, {0, 0, 2250, 0}, 2400, 1080, 2400},
    };
    Canvas();
    for (const Case& c : cases) {
        // SetDisplay must come before SetSafeArea, because it also drops the safe area of the
        // previous row: the second row expects the full 2400 right after the first one set 2250.
        Screen::SetDisplay(c.w, c.h);
        if (c.safe.width != 0 || std::isnan(c.safe.width)) Screen::SetSafeArea(c.safe);
        rootCanvas->ResetCanvas();
        EXPECT_FLOAT_EQ(rootCanvas->Width, c.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(rootCanvas->Height, c.height) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(rootCanvas->SafeWidth, c.safeWidth) << c.w << "x" << c.h << " safe " << c.safe.width;
    }
    // InitSafeWidth overwrites the strip that ResetCanvas worked out, so it comes after the loop.
    // The canvas is still 2400 wide from the last row, which makes the strip 2400 - 174 = 2226.
    rootCanvas->InitSafeWidth();
    EXPECT_FLOAT_EQ(rootCanvas->SafeWidth, 2400 - 174.0f);
}

TEST_F(ScreenFitTest, TheRootCanvasSizesItselfAtStartAndIsTheInstance) {
    Phone();
    // The instance and the two references are checked before the first Step: they are in place as
    // soon as the component is added, so other components can use them in their own start hooks.
    RectTransform* canvas = Canvas();
    EXPECT_EQ(RootCanvas::Instance(), rootCanvas);
    EXPECT_EQ(rootCanvas->CurrentCanvas.Get(), canvas->GetComponent<engine::Canvas>());
    EXPECT_EQ(rootCanvas->rectTransform.Get(), canvas);
    world.Step(0.1f);
    // The start hooks have run by now without any call to ResetCanvas. The margin is 2400 - 2250 =
    // 150, and 2400 / 1080 is wider than 16:9, hence the match factor of 1.
    EXPECT_FLOAT_EQ(rootCanvas->Width - rootCanvas->SafeWidth, 150.0f);
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 1.0f);
    // Destroying the canvas must also clear the static instance, or later users would be left with
    // a pointer to a dead component.
    world.DestroyImmediate(canvas->gameObject());
    EXPECT_EQ(RootCanvas::Instance(), nullptr);
}

// The factor is either 0 (match the width) or 1 (match the height), with no blend between, so
// exact comparison is right. Exactly 16:9 gives 0 and a single extra pixel of width gives 1. The
// border case falls differently in RootCanvas, where 1920 x 1080 counts as wide and its safe area
// is honoured.
TEST_F(ScreenFitTest, ScalerMatchesTheHeightOnlyBeyond16By9) {
    struct Case {
        int32_t w, h;
        float match;
    };
    for (const Case& c : std::vector<Case>{{1920, 1080, 0}, {1921, 1080, 1}, {2400, 1080, 1}, {1024, 768, 0}, {3840, 2160, 0}}) {
        EXPECT_EQ(CanvasFiter::MatchFactor(c.w, c.h), c.match) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenFitTest, OrientationWatchRaisesOnlyLandscapeChanges) {
    std::vector<ScreenOrientation> raised;
    Subscription s = EventCenter::Subscribe(FrameworkEventKey::ScreenOrientationChange,
                                            [&](ScreenOrientation so) { raised.push_back(so); });
    // The entry adds the watch to its per-frame hooks at creation.
    auto* entry = world.CreateObject("GamePlay")->AddComponent<testing::TestEntry>(nullptr);
    // Turn is not used in this test. The check runs through OnGameUpdate, so an orientation is
    // noticed in the Step after it was set.
    entry->OnGameUpdate.Add(Bind(ScreenOrientationListener::Instance(), &ScreenOrientationListener::CheckScreenOrientation));
    Screen::SetOrientation(kLeft);
    world.Step(0.1f);  // the first report: 3
    // The same side again on a second frame: the watch compares with its last report and stays
    // silent.
    world.Step(0.1f);
    Screen::SetOrientation(kRight);
    world.Step(0.1f);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    world.Step(0.1f);
    Screen::SetOrientation(kRight);  // back through portrait to the same side: nothing
    world.Step(0.1f);
    // Portrait and Unknown leave the last report untouched. That is why the return to the right
    // side above was silent, while the left side below counts as a change.
    Screen::SetOrientation(ScreenOrientation::Unknown);
    world.Step(0.1f);
    Screen::SetOrientation(kLeft);
    world.Step(0.1f);
    EXPECT_EQ(raised, (std::vector<ScreenOrientation>{kLeft, kRight, kLeft}));
    EXPECT_EQ(ScreenOrientationListener::Instance().last, kLeft);
}

// A stretched element has one edge pulled in by margin * ratio, on the side of the cut-out. A
// centred one takes the safe width and moves by half the margin, as long as its fit type covers
// that side. Otherwise it keeps its start geometry.
TEST_F(ScreenFitTest, ElementFittingTable) {
    using FT = UIFitTools::FitType;
    struct Case {
        bool stretched;
        FT type;
        float ratio;
        ScreenOrientation so;
        Vector2 offsetMin, offsetMax;  // stretched elements
        float width, x;                // centred elements (start: 600 wide at x 10)
    };
    // The margin is 2400 - 2250 = 150, so a ratio of 0.5 pulls a stretched edge in by 75. With the
    // cut-out on the left the safe strip runs from 150 to 2400. Its centre, 1275, lies 75 right of
    // the canvas centre at 1200, so x goes from 10 to 85; on the right it goes to 10 - 75 = -65.
    const std::vector<Case> cases = {
        {true, FT::Fit_Both, 1, kLeft, {150, 0}, {0, 0}, 0, 0},
        {true, FT::Fit_Both, 1, kRight, {0, 0}, {-150, 0}, 0, 0},
        {true, FT::Fit_Left, 1, kLeft, {150, 0}, {0, 0}, 0, 0},
        {true, FT::Fit_Left, 1, kRight, {0, 0}, {0, 0}, 0, 0},
        {true, FT::Fit_Right, 1, kLeft, {0, 0}, {0, 0}, 0, 0},
        {true, FT::Fit_Right, 1, kRight, {0, 0}, {-150, 0}, 0, 0},
        {true, FT::Fit_Both, 0.5f, kLeft, {75, 0}, {0, 0}, 0, 0},
        {false, FT::Fit_Right, 1, kLeft, {}, {}, 600, 10},
        {false, FT::Fit_Right, 1, kRight, {}, {}, 2250, -65},
        {false, FT::Fit_Left, 1, kLeft, {}, {}, 2250, 85},
        {false, FT::Fit_Left, 1, kRight, {}, {}, 600, 10},
        {false, FT::Fit_Both, 0.5f, kLeft, {}, {}, 2250, 85},  // the ratio is not used here
        {false, FT::Fit_Both, 1, kRight, {}, {}, 2250, -65},
    };
    Phone();
    RectTransform* canvas = Canvas();
    for (const Case& c : cases) {
        // The orientation is set without Turn, so no event is raised. The fit checked below comes
        // from the element's own start hook, which reads the current side.
        Screen::SetOrientation(c.so);
        RectTransform* rt = RectTransform::Create(world, "Element", canvas);
        if (c.stretched) {
            // Anchors over the whole parent with a zero size delta put both offsets at 0, so the
            // offsets read back are the fit's contribution alone.
            rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        } else {
            rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {600, 100});
        }
        auto* fit = rt->gameObject()->AddComponent<UIFitTools>();
        // The fields can be set after AddComponent because they are not read before the start hook
        // in the coming Step.
        fit->fitType = c.type;
        fit->ratio = c.ratio;
        world.Step(0.1f);
        // In the first round the canvas starts in this same Step, so the two values also show that
        // it has its sizes by the time an element below it fits.
        EXPECT_FLOAT_EQ(fit->safeWidth, 2250.0f);
        EXPECT_FLOAT_EQ(fit->width, 2400.0f);
        if (c.stretched) {
            EXPECT_EQ(rt->offsetMin(), c.offsetMin) << static_cast<int>(c.type) << " " << static_cast<int>(c.so);
            EXPECT_EQ(rt->offsetMax(), c.offsetMax) << static_cast<int>(c.type) << " " << static_cast<int>(c.so);
        } else {
            EXPECT_FLOAT_EQ(rt->rect().width, c.width) << static_cast<int>(c.type) << " " << static_cast<int>(c.so);
            EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.x) << static_cast<int>(c.type) << " " << static_cast<int>(c.so);
            EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 20.0f);
            EXPECT_FLOAT_EQ(rt->rect().height, 100.0f);
        }
        // A new element per row keeps one row's fitted geometry from becoming the start geometry
        // of the next.
        world.DestroyImmediate(rt->gameObject());
    }
}

TEST_F(ScreenFitTest, IsStretchAllFitsCentredAnchorsAsStretched) {
    Phone();
    RectTransform* canvas = Canvas();
    RectTransform* rt = RectTransform::Create(world, "Bar", canvas);
    // These anchors stretch the bar across but not upwards, and isStretchAll has it fitted by its
    // offsets all the same. Around its anchor line the bar starts with y offsets of -40 and 40.
    rt->SetLayout({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 80});
    auto* fit = rt->gameObject()->AddComponent<UIFitTools>();
    fit->fitType = UIFitTools::FitType::Fit_Both;
    fit->isStretchAll = true;
    world.Step(0.1f);
    // Both offsets are written whole, so the y parts become 0 as well. No orientation was set in
    // this test: the default one fits as a cut-out on the left, and the default ratio takes the
    // full 150.
    EXPECT_EQ(rt->offsetMin(), (Vector2{150, 0}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{0, 0}));
}

TEST_F(ScreenFitTest, TurningOverRefitsFromTheStartGeometry) {
    Phone();
    RectTransform* canvas = Canvas();
    RectTransform* bar = RectTransform::Create(world, "Bar", canvas);
    bar->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bar->gameObject()->AddComponent<UIFitTools>()->fitType = UIFitTools::FitType::Fit_Both;
    RectTransform* panel = RectTransform::Create(world, "Panel", canvas);
    panel->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {600, 100});
    panel->gameObject()->AddComponent<UIFitTools>()->fitType = UIFitTools::FitType::Fit_Left;
    RectTransform* button = RectTransform::Create(world, "Button", canvas);
    button->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 40}, {100, 100});
    button->gameObject()->AddComponent<UIFitTools_Pos_Dynamic>()->fitType = UIFitTools_Pos_Dynamic::FitType::Pos_Left;
    std::vector<ScreenOrientation> raised;
    Subscription s = EventCenter::Subscribe(FrameworkEventKey::ScreenOrientationChange,
                                            [&](ScreenOrientation so) { raised.push_back(so); });
    // Reported before the elements have started, so that the turns below are measured against a
    // known side. The clear() after the Step drops this report from the list.
    Turn(kLeft);  // the watch's first report
    world.Step(0.1f);
    raised.clear();
    // Geometry as fitted for the left side; each later return to the left has to reproduce it
    // exactly.
    const Vector2 barMin = bar->offsetMin(), barMax = bar->offsetMax();
    const Vector2 panelAt = panel->anchoredPosition(), panelSize = panel->sizeDelta();
    const Vector2 buttonAt = button->anchoredPosition();
    // The dynamic shift is the whole margin, not half of it: -300 + 150 = -150.
    EXPECT_EQ(buttonAt, (Vector2{-150, 40}));
    Turn(kRight);
    // The panel and the button fit the left side only, so with the cut-out on the right they go
    // back to their start geometry, while the bar swaps its inset to the other edge.
    EXPECT_EQ(bar->offsetMax(), (Vector2{-150, 0}));
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(button->anchoredPosition(), (Vector2{-300, 40}));
    // Repeated turns bring out drift. If a fit were added to the already fitted position, the
    // button would creep from -150 to 0 and onwards instead of returning to -150.
    Turn(kLeft);
    Turn(kRight);
    Turn(kLeft);
    EXPECT_EQ(raised, (std::vector<ScreenOrientation>{kRight, kLeft, kRight, kLeft}));
    EXPECT_EQ(bar->offsetMin(), barMin);
    EXPECT_EQ(bar->offsetMax(), barMax);
    EXPECT_EQ(panel->anchoredPosition(), panelAt);
    EXPECT_EQ(panel->sizeDelta(), panelSize);
    EXPECT_EQ(button->anchoredPosition(), buttonAt);
    // Destroyed elements stop listening.
    world.DestroyImmediate(panel->gameObject());
    // Raised with the panel gone: a handler left behind would work on a destroyed element. The bar
    // must go on following the turns.
    Turn(kRight);
    EXPECT_EQ(bar->offsetMax(), (Vector2{-150, 0}));
}

TEST_F(ScreenFitTest, A16By9ScreenMovesNothing) {
    // No safe area is set, so the strip equals the canvas, the margin is 0 and every shift derived
    // from it is 0 too.
    Screen::SetDisplay(1920, 1080);
    RectTransform* canvas = Canvas();
    RectTransform* bar = RectTransform::Create(world, "Bar", canvas);
    bar->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bar->gameObject()->AddComponent<UIFitTools>()->fitType = UIFitTools::FitType::Fit_Both;
    RectTransform* panel = RectTransform::Create(world, "Panel", canvas);
    // The panel is 1920 wide from the start because fitting a centred element sets its width to
    // the safe width. A narrower panel could be widened even though the margin is 0.
    panel->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {1920, 100});
    panel->gameObject()->AddComponent<UIFitTools>()->fitType = UIFitTools::FitType::Fit_Both;
    RectTransform* left = RectTransform::Create(world, "Left", canvas);
    left->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-800, 0}, {100, 100});
    left->gameObject()->AddComponent<UIFitTools_Pos>();
    RectTransform* right = RectTransform::Create(world, "Right", canvas);
    right->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 0}, {100, 100});
    right->gameObject()->AddComponent<UIFitTools_Pos_Dynamic>()->fitType = UIFitTools_Pos_Dynamic::FitType::Pos_Right;
    // The first round covers the fit at start, the second the refit that a turn sets off.
    for (ScreenOrientation so : {kLeft, kRight}) {
        Turn(so);
        world.Step(0.1f);
        EXPECT_FLOAT_EQ(rootCanvas->Width - rootCanvas->SafeWidth, 0.0f);
        EXPECT_EQ(bar->offsetMin(), (Vector2{0, 0}));
        EXPECT_EQ(bar->offsetMax(), (Vector2{0, 0}));
        EXPECT_EQ(panel->anchoredPosition(), (Vector2{10, 20}));
        EXPECT_FLOAT_EQ(panel->rect().width, 1920.0f);
        EXPECT_EQ(left->anchoredPosition(), (Vector2{-800, 0}));
        EXPECT_EQ(right->anchoredPosition(), (Vector2{800, 0}));
    }
}

// The static shift is half the margin, 150 / 2 = 75, and takes no account of the cut-out's side:
// left and right elements both move inwards in the same orientation.
TEST_F(ScreenFitTest, StaticShiftMovesByHalfTheMarginOnce) {
    Phone();
    RectTransform* canvas = Canvas();
    RectTransform* pointLeft = RectTransform::Create(world, "PointLeft", canvas);
    pointLeft->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 5}, {80, 80});
    // SetLayout has no depth, so z is given separately. The shift is expected to reset it to 0.
    pointLeft->SetAnchoredPosition3D({100, 5, 7});
    pointLeft->gameObject()->AddComponent<UIFitTools_Pos>()->fitType = UIFitTools_Pos::FitType::Pos_Left;
    RectTransform* pointRight = RectTransform::Create(world, "PointRight", canvas);
    pointRight->SetLayout({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 5}, {80, 80});
    pointRight->gameObject()->AddComponent<UIFitTools_Pos>()->fitType = UIFitTools_Pos::FitType::Pos_Right;
    RectTransform* barLeft = RectTransform::Create(world, "BarLeft", canvas);
    // A size delta of -20 about a centred pivot leaves 10 free at each end, so the offsets start
    // at 10 and -10. The shift moves one edge: the left bar's to 10 + 75 = 85, the right bar's to
    // -10 - 75 = -85.
    barLeft->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 50});
    barLeft->gameObject()->AddComponent<UIFitTools_Pos>()->fitType = UIFitTools_Pos::FitType::Pos_Left;
    RectTransform* barRight = RectTransform::Create(world, "BarRight", canvas);
    barRight->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 50});
    barRight->gameObject()->AddComponent<UIFitTools_Pos>()->fitType = UIFitTools_Pos::FitType::Pos_Right;
    world.Step(0.1f);
    EXPECT_EQ(pointLeft->anchoredPosition3D(), (engine::Vector3{175, 5, 0}));
    EXPECT_EQ(pointRight->anchoredPosition(), (Vector2{-175, 5}));
    EXPECT_EQ(barLeft->offsetMin(), (Vector2{10 + 75.0f, 0}));
    EXPECT_EQ(barLeft->offsetMax(), (Vector2{-10, 50}));
    EXPECT_EQ(barRight->offsetMin(), (Vector2{10, 0}));
    EXPECT_EQ(barRight->offsetMax(), (Vector2{-10 - 75.0f, 50}));
    Turn(kRight);  // the static shift does not follow the turns
    EXPECT_EQ(pointLeft->anchoredPosition(), (Vector2{175, 5}));
}

// The item moves by margin * ratio while the cut-out is on its own side and sits at its start
// position otherwise. The last row gives 150 * 0.5 = 75, to the left because the item belongs to
// the right side.
TEST_F(ScreenFitTest, DynamicShiftFollowsTheCutOutSide) {
    Phone();
    RectTransform* canvas = Canvas();
    struct Case {
        UIFitTools_Pos_Dynamic::FitType type;
        ScreenOrientation start;
        float ratio;
        float atStart, afterTurn;
    };
    using PT = UIFitTools_Pos_Dynamic::FitType;
    const std::vector<Case> cases = {
        {PT::Pos_Left, kLeft, 1, 150, 0},
        {PT::Pos_Left, kRight, 1, 0, 150},
        {PT::Pos_Right, kLeft, 1, 0, -150},
        {PT::Pos_Right, kRight, 0.5f, -75, 0},
    };
    for (const Case& c : cases) {
        // Turning before the item exists makes this side the watch's last report, so the opposite
        // turn below is sure to be a change and to raise an event.
        Turn(c.start);
        RectTransform* rt = RectTransform::Create(world, "Item", canvas);
        rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {80, 80});
        rt->SetAnchoredPosition3D({0, 30, 4});
        auto* fit = rt->gameObject()->AddComponent<UIFitTools_Pos_Dynamic>();
        fit->fitType = c.type;
        fit->ratio = c.ratio;
        world.Step(0.1f);
        EXPECT_EQ(rt->anchoredPosition3D(), (engine::Vector3{c.atStart, 30, 0}));  // z always goes to 0
        Turn(c.start == kLeft ? kRight : kLeft);
        EXPECT_EQ(rt->anchoredPosition3D(), (engine::Vector3{c.afterTurn, 30, 0}));
        // The watch raises nothing for portrait, so the item stays where the last landscape side
        // put it.
        Turn(ScreenOrientation::Portrait);
        EXPECT_EQ(rt->anchoredPosition3D(), (engine::Vector3{c.afterTurn, 30, 0}));
        world.DestroyImmediate(rt->gameObject());
    }
}

}  // namespace
}  // namespace Module
