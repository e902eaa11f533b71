// The drag surface: one or several pointers, per-frame drag from the current position, removal at
// the end of the frame after release, zero notifications on stop, disable and application pause.
#include "framework/ui/UIScrollBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/ui/UIDriver.h"

namespace Module {
namespace {

using engine::UIDriver;
using engine::Vector2;
using Testing::WidgetWorld;

// Drives a UIScrollBase with simulated pointers and compares the exact text its listeners record.
// SetUp attaches one recorder to each of the five notifications, and a test then alternates
// UIDriver input, Frames and Take. Press, drag start and release are heard as soon as the driver
// call returns, whereas drag lines need a frame to pass, so the place of Frames decides what is
// expected. Take empties the log, so an expectation covers what happened since the previous Take.
// V cuts coordinates toward zero, so a direction of (0.6, 0.8) is recorded as (0,0).
std::string V(Vector2 v) { return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")"; }

// A surface of 1000 x 600 at the screen's centre (screen x 460..1460, y 240..840).
class UIScrollBaseTest : public WidgetWorld {
public:
    void SetUp() override {
        // The base set-up must come first: Box needs the world and the screen panel that it
        // creates.
        WidgetWorld::SetUp();
        surface = Box("Stick", {0, 0}, {1000, 600})->gameObject()->AddComponent<UIScrollBase>();
        surface->AddDragPrepare([this](Vector2 p) { heard.push_back("press " + V(p)); });
        surface->AddPointUp([this](Vector2 p) { heard.push_back("release " + V(p)); });
        surface->AddDragDown([this](Vector2 p, Vector2 d) { heard.push_back("start " + V(p) + " dir " + V(d)); });
        surface->AddDragUp([this](Vector2 p, Vector2 d) { heard.push_back("end " + V(p) + " dir " + V(d)); });
        surface->AddDrag([this](Vector2 p, Vector2 m, float t) {
            heard.push_back("drag " + V(p) + " by " + V(m));
            times.push_back(t);
        });
    }
    // Hands over the recorded lines and leaves the log empty in one step.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    UIScrollBase* surface = nullptr;
    std::vector<std::string> heard;
    // The third argument of each drag call. Take does not clear it, so it keeps growing through a
    // test.
    std::vector<float> times;
};

TEST_F(UIScrollBaseTest, OnePointerDragsFrameByFrameFromItsCurrentPosition) {
    UIDriver::Press({960, 540});
    // The direction is the unit vector from the press: (960,580) minus (960,540) is (0,40), which
    // gives (0,1).
    UIDriver::Move({960, 580});  // past the threshold: the drag begins, pointing from the press
    EXPECT_EQ(Take(), (std::vector<std::string>{"press (960,540)", "start (960,580) dir (0,1)"}));
    Frames(1);
    UIDriver::Move({990, 580});
    Frames(1);
    Frames(1);  // no movement: a zero movement
    // The first frame's movement counts from the press, 580 - 540 = 40, so the distance used up by
    // the threshold is not lost. The next counts from the previous frame: 990 - 960 = 30.
    EXPECT_EQ(Take(), (std::vector<std::string>{"drag (960,580) by (0,40)", "drag (990,580) by (30,0)", "drag (990,580) by (0,0)"}));
    ASSERT_EQ(times.size(), 3u);
    // Three frames of 1/30 s give 0.1, so the time passed to listeners is the total since the drag
    // began, not the length of one frame.
    EXPECT_NEAR(times[2], 3.0f / 30, 1e-5);
    UIDriver::Release({990, 580});
    EXPECT_EQ(Take(), (std::vector<std::string>{"release (990,580)", "end (990,580) dir (0,0)"}));
    EXPECT_EQ(surface->pointInfo().size(), 1u);  // until the end of the frame
    Frames(1);
    EXPECT_TRUE(surface->pointInfo().empty());
    EXPECT_TRUE(Take().empty());
}

TEST_F(UIScrollBaseTest, ATapGivesOnePressAndOneReleaseAndThePointerLeavesAtTheEndOfTheFrame) {
    UIDriver::TapAt({700, 400});
    EXPECT_EQ(Take(), (std::vector<std::string>{"press (700,400)", "release (700,400)"}));
    Frames(1);
    EXPECT_TRUE(surface->pointInfo().empty());
}

TEST_F(UIScrollBaseTest, WithoutMultiTouchASecondFingerIsHeardButNotTracked) {
    UIDriver::Press({700, 540}, 0);
    UIDriver::Press({1200, 540}, 1);
    UIDriver::Move({1200, 600}, 1);
    Frames(1);
    UIDriver::Release({1200, 600}, 1);
    // The second finger's press is reported, but its move and release add no start, drag, release
    // or end line.
    EXPECT_EQ(Take(), (std::vector<std::string>{"press (700,540)", "press (1200,540)"}));
    // The one entry is the first finger, which is still held down.
    EXPECT_EQ(surface->pointInfo().size(), 1u);
}

TEST_F(UIScrollBaseTest, SeveralPointersDragTogetherInTableOrder) {
    surface->isMutiTouch = true;
    UIDriver::Press({700, 540}, 0);
    UIDriver::Press({1200, 540}, 1);
    UIDriver::Move({700, 600}, 0);
    UIDriver::Move({1200, 480}, 1);
    // Drops the press and start lines so that the next check sees just the drags.
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drag (700,600) by (0,60)", "drag (1200,480) by (0,-60)"}));
    UIDriver::Move({720, 600}, 0);
    UIDriver::Move({1180, 480}, 1);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drag (720,600) by (20,0)", "drag (1180,480) by (-20,0)"}));
    // One finger ends its drag: the other's per-frame calls stop until it moves again.
    UIDriver::Release({720, 600}, 0);
    Take();
    Frames(1);
    EXPECT_TRUE(Take().empty());
    UIDriver::Move({1170, 480}, 1);
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"drag (1170,480) by (-10,0)"});
    // The released finger left the table at the end of its frame; the one still held remains.
    EXPECT_EQ(surface->pointInfo().size(), 1u);
}

TEST_F(UIScrollBaseTest, StopAndDisableWithPointersNotifyZerosAndEmptyTheTableAtTheNextStep) {
    surface->Stop();
    surface->gameObject()->SetActive(false);
    surface->gameObject()->SetActive(true);
    EXPECT_TRUE(Take().empty());  // nothing tracked: nobody hears anything

    UIDriver::Press({960, 540});
    UIDriver::Move({960, 600});
    Take();
    surface->Stop();
    // Stop sends the end before the release, the reverse of an ordinary release, and with zeros in
    // place of the pointer's position.
    EXPECT_EQ(Take(), (std::vector<std::string>{"end (0,0) dir (0,0)", "release (0,0)"}));
    EXPECT_EQ(surface->pointInfo().size(), 1u);
    Frames(1);
    EXPECT_TRUE(surface->pointInfo().empty());
    Take();

    // This pointer is pressed but does not move, yet disabling the surface sends the drag end as
    // well as the release.
    UIDriver::Press({800, 540}, 2);
    surface->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"press (800,540)", "end (0,0) dir (0,0)", "release (0,0)"}));
    surface->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(surface->pointInfo().empty());
}

TEST_F(UIScrollBaseTest, TheApplicationPausingEndsEverythingAtOnceEvenWithNoPointer) {
    world->SendApplicationPause(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end (0,0) dir (0,0)", "release (0,0)"}));
    world->SendApplicationPause(false);
    EXPECT_TRUE(Take().empty());
    UIDriver::Press({960, 540});
    UIDriver::Move({960, 600});
    Take();
    world->SendApplicationPause(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end (0,0) dir (0,0)", "release (0,0)"}));
    // No frame has run since the pause, so the table is emptied on the spot, where Stop leaves it
    // until the next frame.
    EXPECT_TRUE(surface->pointInfo().empty());
}

TEST_F(UIScrollBaseTest, DragTimeRunsWhileTheGameIsPausedAndBoundArgumentsFollow) {
    std::vector<std::string> bound;
    // The values 1 and "left" are stored with the listener and follow the three drag arguments, so
    // each call records "left" + "1".
    surface->AddDrag([&](Vector2, Vector2, float, int stick, const std::string& who) { bound.push_back(who + std::to_string(stick)); }, 1,
                     std::string("left"));
    TimeHelper::Pause();
    UIDriver::Press({960, 540});
    UIDriver::Move({960, 600});
    Frames(2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1], 2.0f / 30, 1e-5);
    EXPECT_EQ(bound, (std::vector<std::string>{"left1", "left1"}));
    // The pointer is still held, so without ClearDrag this frame would add a third entry.
    surface->ClearDrag();
    Frames(1);
    EXPECT_EQ(bound.size(), 2u);
}

}  // namespace
}  // namespace Module
