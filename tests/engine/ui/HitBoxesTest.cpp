// The hit test's cached subtree boxes never change what a tap finds: rectangles outside their
// parent, moved, added, resized, re-parented or turned out of the plane after a first hit test.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UIDriver.h"
#include "UITestScreen.h"

namespace engine::testing {
namespace {

// The overlay canvas is 1920 x 1080 at 1920 x 1080: screen = local + (960, 540).
Vector2 Screen(Vector2 local) { return local + Vector2{960, 540}; }

// Box places a child from its parent's centre, so far sits at (-600 + 500, 300 - 500) = (-100,
// -200) on the canvas, well clear of the panel's 100 x 100 square. A walk that skipped children
// when the point misses the parent's own rectangle would never reach it. The pointers are plain
// views of objects that live in the world.
struct Panel {
    explicit Panel(TestScreen& s) {
        panel = Box(s.world, "Panel", s.mainUI, {-600, 300}, {100, 100});
        panel->gameObject()->AddComponent<Image>();
        // Far outside the panel's own rectangle.
        far = Box(s.world, "Far", panel, {500, -500}, {80, 80});
        far->gameObject()->AddComponent<Image>();
    }
    RectTransform* panel;
    RectTransform* far;
};

TEST(HitBoxes, ARectangleOutsideItsParentIsFoundAndFollowedWhenItMoves) {
    World world;
    TestScreen s(world);
    Panel p(s);
    const Vector2 farAt = Screen({-100, -200});
    EXPECT_EQ(UIDriver::HitAt(farAt), p.far->gameObject());
    EXPECT_EQ(UIDriver::HitAt(farAt), p.far->gameObject());  // from the cached boxes
    // The offset is from the panel, so the new place is (-600, 300 + 200) = (-600, 500).
    p.far->SetAnchoredPosition({0, 200});
    EXPECT_NE(UIDriver::HitAt(farAt), p.far->gameObject());
    EXPECT_EQ(UIDriver::HitAt(Screen({-600, 500})), p.far->gameObject());
    // Halving the panel halves the child's offset and size: 200 up becomes 100, giving (-600,
    // 400), and the 80 square becomes 40. The old point, 100 higher, is now outside. The change is
    // made on the parent, yet the child's result must follow.
    p.panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(UIDriver::HitAt(Screen({-600, 400})), p.far->gameObject());
    EXPECT_NE(UIDriver::HitAt(Screen({-600, 500})), p.far->gameObject());
}

TEST(HitBoxes, ChildrenAddedResizedOrMovedInAfterAHitTestAreFound) {
    World world;
    TestScreen s(world);
    Panel p(s);
    const Vector2 empty = Screen({-800, -400});
    // This miss runs a hit test before the new child exists, so the checks below start from boxes
    // already worked out.
    ASSERT_EQ(UIDriver::HitAt(empty), nullptr);
    // As a grandchild of the panel it lands at (-100 - 700, -200 - 200) = (-800, -400), the point
    // just found empty, so the boxes of both ancestors must grow to take it in.
    RectTransform* late = Box(world, "Late", p.far, {-700, -200}, {40, 40});
    late->gameObject()->AddComponent<Image>();
    EXPECT_EQ(UIDriver::HitAt(empty), late->gameObject());
    late->gameObject()->SetActive(false);
    EXPECT_EQ(UIDriver::HitAt(empty), nullptr);
    late->gameObject()->SetActive(true);
    // At 4 wide it reaches 2 to the side, so a point 10 away misses, though the former width of 40
    // would have held it. At 400 wide it reaches 200, and the point 150 away is found.
    late->SetSizeDelta({4, 4});
    EXPECT_EQ(UIDriver::HitAt(empty + Vector2{10, 0}), nullptr);
    late->SetSizeDelta({400, 40});
    EXPECT_EQ(UIDriver::HitAt(empty + Vector2{150, 0}), late->gameObject());
    // Moved in from another branch.
    RectTransform* other = Box(world, "Other", s.mainUI, {300, 100}, {50, 50});
    other->gameObject()->AddComponent<Image>();
    EXPECT_EQ(UIDriver::HitAt(Screen({300, 100})), other->gameObject());
    // Passing false keeps the local offset instead of the place on screen, so (300, 100) now
    // counts from far and the box jumps to (200, -100). The old place must then come up empty.
    other->transform()->SetParent(p.far->transform(), false);
    EXPECT_EQ(UIDriver::HitAt(Screen({-100 + 300, -200 + 100})), other->gameObject());
    EXPECT_EQ(UIDriver::HitAt(Screen({300, 100})), nullptr);
}

TEST(HitBoxes, AStretchedChildFollowsItsParentsAndTheScreensSize) {
    World world;
    TestScreen s(world);
    RectTransform* bar = Box(world, "Bar", s.mainUI, {0, -450}, {200, 60});
    RectTransform* fill = Stretched(world, "Fill", bar);
    fill->gameObject()->AddComponent<Image>();
    EXPECT_EQ(UIDriver::HitAt(Screen({90, -450})), fill->gameObject());
    EXPECT_EQ(UIDriver::HitAt(Screen({300, -450})), nullptr);
    // The fill takes its width from the bar, which grows from 100 to 400 on either side of the
    // centre. The point at 300 was a miss just above and is now a hit, with no call made on the
    // fill itself.
    bar->SetSizeDelta({800, 60});
    EXPECT_EQ(UIDriver::HitAt(Screen({300, -450})), fill->gameObject());
    // A corner-anchored button moves with the screen's width.
    RectTransform* corner = RectTransform::Create(world, "Corner", s.mainUI);
    corner->SetLayout({1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {60, 60});
    corner->gameObject()->AddComponent<Image>();
    EXPECT_EQ(UIDriver::HitAt({1870, 1030}), corner->gameObject());
    // The anchor is the top right corner, so x goes from 1920 - 50 = 1870 to 2400 - 50 = 2350,
    // while y stays at 1030 because the height is unchanged.
    engine::Screen::SetResolution(2400, 1080, true);
    EXPECT_EQ(UIDriver::HitAt({2350, 1030}), corner->gameObject());
    EXPECT_NE(UIDriver::HitAt({1870, 1030}), corner->gameObject());
}

TEST(HitBoxes, ASubtreeTurnedOutOfThePlaneIsStillWalked) {
    World world;
    TestScreen s(world);
    Panel p(s);
    const Vector2 farAt = Screen({-100, -200});
    ASSERT_EQ(UIDriver::HitAt(farAt), p.far->gameObject());
    // The hit test above has already seen the panel lying flat. Turning 30 degrees about the y
    // axis shortens x offsets by cos 30 = 0.866, so far is seen at -600 + 433 = -167, and its y of
    // -200 does not change.
    p.panel->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    const SceneObject* turned = UIDriver::HitAt(Screen({-600 + 500 * 0.866f, -200}));
    EXPECT_EQ(turned, p.far->gameObject());
}

}  // namespace
}  // namespace engine::testing
