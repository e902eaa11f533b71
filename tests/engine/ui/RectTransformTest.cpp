// Layout maths of RectTransform, the canvas scaler, and layout groups.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {
namespace {

// With the pivot in the middle, the edges lie at x -200 and 200 and y -100 and 100. The expected
// numbers of the tests that use this parent are worked out from those edges.
RectTransform* Parent(World& world) {
    RectTransform* p = RectTransform::Create(world, "Parent");
    p->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    return p;
}

TEST(RectTransform, AnchorsPivotAndSizeGiveTheRectangleAndTheLocalPosition) {
    World world;
    RectTransform* parent = Parent(world);  // rect (-200, -100, 400, 200)
    // rect is measured from the child's own pivot, while local is where that pivot lies from the
    // parent's pivot. The two can differ completely for the same layout.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 local;
    };
    // In the second row the anchor is the parent's corner (-200, -100), and adding (10, 20) gives
    // (-190, -80). In the fourth the anchors span the parent, so sizeDelta is added to its size:
    // 400 - 20 = 380 by 200 - 10 = 190. The last stretches in x alone: width 400 + 0, height 30,
    // and y is -100 + 5 = -95.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        {{0, 1}, {0, 1}, {0.5f, 1}, {0, 0}, {100, 50}, {-50, -50, 100, 50}, {-200, 100}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {-200, 0, 400, 30}, {0, -95}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = RectTransform::Create(world, "Child", parent);
        rt->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        EXPECT_EQ(rt->rect(), c.rect);
        const Vector3 local = rt->transform()->localPosition();
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        EXPECT_EQ((Vector2{local.x, local.y}), c.local);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    }
}

TEST(RectTransform, OffsetsSizeWithAnchorsAndParentEdges) {
    World world;
    RectTransform* parent = Parent(world);
    RectTransform* rt = RectTransform::Create(world, "Child", parent);
    rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Offsets run from the anchor corners to the rectangle's corners, so inward is positive for
    // the minimum and negative for the maximum. The width becomes 400 - 150 - 30 = 220 and the
    // height 200 - 0 - 20 = 180.
    rt->SetOffsetMin({150, 0});     // left edge pushed in by 150
    rt->SetOffsetMax({-30, -20});   // right edge in by 30, top down by 20
    EXPECT_EQ(rt->offsetMin(), (Vector2{150, 0}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -20}));
    EXPECT_FLOAT_EQ(rt->rect().width, 220.0f);
    EXPECT_FLOAT_EQ(rt->rect().height, 180.0f);
    // The anchors still span the parent's 400, so a width of 100 has to be stored as a sizeDelta
    // of 100 - 400 = -300.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100.0f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -300.0f);
    // This call does move the anchors: both y anchors go to the top edge. The pivot is central, so
    // it ends up 10 plus half of 40 below the edge at 100, which is 70.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    EXPECT_EQ(rt->anchorMin().y, 1.0f);
    EXPECT_FLOAT_EQ(rt->rect().height, 40.0f);
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().y, 100 - 10 - 20.0f);
}

TEST(RectTransform, ChildrenFollowTheirParentAndDirectMovesAreReadBack) {
    World world;
    RectTransform* parent = Parent(world);
    RectTransform* corner = RectTransform::Create(world, "Corner", parent);
    corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    EXPECT_FLOAT_EQ(corner->transform()->localPosition().x, 200.0f);
    // The right edge moves from 200 to 300 and carries the corner along. Its anchored position
    // stays zero, since that is the distance from the anchor and not from the parent's centre.
    parent->SetSizeDelta({600, 200});
    EXPECT_FLOAT_EQ(corner->transform()->localPosition().x, 300.0f);
    EXPECT_EQ(corner->anchoredPosition(), Vector2::zero());
    // A move through the Transform shows as the anchored position.
    corner->transform()->SetLocalPosition({250, 100, 5});
    // The anchor is at (300, 100) after the resize, so (250, 100) reads back as (-50, 0); z is
    // passed through unchanged.
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-50, 0}));
    EXPECT_FLOAT_EQ(corner->anchoredPosition3D().z, 5.0f);
    Vector3 world4[4];
    corner->GetWorldCorners(world4);
    // Index 2 is the top right corner. With the pivot at (1, 1) that corner is the transform's own
    // position, and the parent sits at the origin, so world and local numbers agree.
    EXPECT_EQ(world4[2], (Vector3{250, 100, 5}));
}

TEST(RectTransform, CanvasScalerMatchesWidthOrHeight) {
    World world;
    struct Case {
        int32_t w, h;
        float match;
        float scale;
        Vector2 size;
    };
    // The match picks the axis that sets the scale: 0 takes width over 1920 and 1 takes height
    // over 1080. For 2400 x 1080 by width that is 2400 / 1920 = 1.25, and the canvas is 1080 /
    // 1.25 = 864 high. In the last row both ratios are 2, so a half match gives 2 as well.
    const std::vector<Case> cases = {
        {1920, 1080, 0, 1.0f, {1920, 1080}},
        {2400, 1080, 1, 1.0f, {2400, 1080}},
        {2400, 1080, 0, 1.25f, {1920, 864}},
        {1024, 768, 0, 1024.0f / 1920.0f, {1920, 1440}},
        {3840, 2160, 0.5f, 2.0f, {1920, 1080}},
    };
    SceneObject* o = world.CreateObject("Canvas");
    o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        // No frame is stepped between the change and the reads, so scale and size must be up to
        // date on demand.
        Screen::SetDisplay(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        const Rect r = RectTransform::Of(o)->rect();
        EXPECT_NEAR(r.width, c.size.x, 0.01f);
        EXPECT_NEAR(r.height, c.size.y, 0.01f);
    }
    // A safe area set for the phone is scaled with the resolution.
    Screen::SetDisplay(2400, 1080);
    Screen::SetSafeArea({150, 0, 2250, 1080});
    // Half the display's width and height halves the safe area too: 150 becomes 75 and 2250
    // becomes 1125. The display's own resolution still reads 2400.
    Screen::SetResolution(1200, 540, true);
    EXPECT_EQ(Screen::safeArea(), (Rect{75, 0, 1125, 540}));
    EXPECT_EQ(Screen::currentResolution().width, 2400);
    // Screen's state is shared by the whole program, so it is put back for the tests that run
    // later.
    Screen::Reset();
}

TEST(LayoutGroup, PlacesActiveChildrenInOrderAndFitsItsLength) {
    World world;
    RectTransform* list = RectTransform::Create(world, "List");
    list->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {200, 0});
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The first two numbers are the sides and the last two the top and bottom. Controlled width is
    // therefore 200 - 5 - 5 = 190, whatever width an item asked for.
    layout->padding = {5, 5, 10, 10};
    layout->spacing = 4;
    layout->childControlWidth = true;
    layout->fitContentSize = true;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        RectTransform* item = RectTransform::Create(world, "Item", list);
        item->SetSizeDelta({50, 30});
        items.push_back(item);
    }
    // The layout is applied here, so the sizes and positions are read after this call, and it is
    // repeated once the children change.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(list->rect().height, 10 + 30 * 3 + 4 * 2 + 10.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(items[static_cast<size_t>(i)]->rect().width, 190.0f);
        // The list's top is at y 0 (pivot at the top): items go down from the padding.
        EXPECT_FLOAT_EQ(items[static_cast<size_t>(i)]->transform()->localPosition().y, -10 - 15 - 34.0f * static_cast<float>(i));
    }
    // Order follows the sibling order; hidden children take no place.
    items[2]->transform()->SetAsFirstSibling();
    items[0]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // The order is now item 2, then item 1, with item 0 hidden. Centres fall at -10 - 15 = -25 and
    // one step of 30 + 4 lower at -59, and the list shrinks to 84.
    EXPECT_FLOAT_EQ(items[2]->transform()->localPosition().y, -25.0f);
    EXPECT_FLOAT_EQ(items[1]->transform()->localPosition().y, -59.0f);
    EXPECT_FLOAT_EQ(list->rect().height, 10 + 30 * 2 + 4 + 10.0f);
}

}  // namespace
}  // namespace engine::testing
