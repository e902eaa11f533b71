// The tutorial mask: taps inside and outside the step's rectangle, no rectangle, a transparent
// mask, accumulating actions, its place at creation, and the shipped mask of "UIScene".
#include "game/progression/TeachingMaskUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "framework/ui/WidgetWorld.h"
#include "game/level/LevelRunWorld.h"
#include "game/progression/Teaching.h"

namespace Game {
namespace {

using engine::UIDriver;

// A mask is laid over a button, given actions with an optional rectangle and tapped at chosen
// points; the heard list tells whether the step's action or the button underneath reacted. Further
// tests move the mask and other widgets to new parents and back, comparing parent and sibling
// index, since the order among siblings decides what lies on top. The last test boots the game and
// checks where its own mask sits in the canvas.
class TeachingMaskUITest : public Module::Testing::WidgetWorld {
protected:
    // A button "Target" (200 x 100 at the centre) under a full-screen mask.
    void SetUp() override {
        WidgetWorld::SetUp();
        target = Widget<engine::Button>("Target", {0, 0});
        // A "button" entry would mean that a tap got through the mask.
        target->onClick.AddListener([this] { heard.push_back("button"); });
        engine::RectTransform* rt = Box("TeachingMask", {0, 0});
        // Anchored from corner to corner with no extra size, so the mask covers its whole parent.
        rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        mask = rt->gameObject()->AddComponent<TeachingMaskUI>();
        // A mask hides itself when it is created, so it has to be opened before it can take taps.
        mask->OpenMask();
    }
    engine::RectTransform* TargetRect() const { return engine::RectTransform::Of(target->gameObject()); }
    // Takes an offset from the centre of the screen and runs one frame so that the tap is handled
    // before the test looks at the result.
    void Tap(engine::Vector2 pos) {
        UIDriver::TapAt(At(pos));
        Frames(1);
    }

    engine::Button* target = nullptr;
    TeachingMaskUI* mask = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TeachingMaskUITest, OnlyATapInsideTheRectangleRunsTheActionAndTheWidgetUnderneathGetsNone) {
    struct Case {
        engine::Vector2 at;
        bool inside;
    };
    // The target reaches from -100 to 100 across and from -50 to 50 up and down. {90, 40} is
    // therefore just inside, {300, 0} misses on x and {0, -200} misses on y.
    const Case cases[] = {{{0, 0}, true}, {{90, 40}, true}, {{300, 0}, false}, {{0, -200}, false}};
    for (const Case& c : cases) {
        heard.clear();
        // Actions add up, so without this the second pass would hear "step" twice.
        mask->ClearAction();
        mask->AddClickAction([this] { heard.push_back("step"); }, TargetRect());
        Tap(c.at);
        EXPECT_EQ(heard, c.inside ? std::vector<std::string>{"step"} : std::vector<std::string>{}) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TeachingMaskUITest, WithoutARectangleATapAnywhereRunsTheAction) {
    mask->AddClickAction([this] { heard.push_back("step"); }, nullptr);
    Tap({700, 400});
    EXPECT_EQ(heard, std::vector<std::string>{"step"});
}

TEST_F(TeachingMaskUITest, ATransparentMaskStillTakesEveryTap) {
    mask->SetAlpha(0);
    mask->AddClickAction([this] { heard.push_back("step"); }, TargetRect());
    Tap({0, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"step"});
    // With no action left the mask still swallows the tap: the button lies right under this point,
    // yet heard gains no "button" entry.
    mask->ClearAction();
    Tap({0, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"step"});
}

TEST_F(TeachingMaskUITest, ActionsAccumulateUntilClearedAndTheLastRectangleHolds) {
    engine::RectTransform* other = Box("Other", {500, 0});
    other->transform()->SetAsLastSibling();
    // The mask goes back on top, because the new box was just made the last sibling and would
    // otherwise lie over it.
    mask->transform()->SetAsLastSibling();
    mask->AddClickAction([this] { heard.push_back("first"); }, other);
    mask->AddClickAction([this] { heard.push_back("second"); }, TargetRect());
    // This point is inside the first rectangle, but the second call replaced it, so neither action
    // runs. A tap in the second rectangle then runs both, in the order they were added.
    Tap({500, 0});
    EXPECT_TRUE(heard.empty());
    Tap({0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TeachingMaskUITest, ADestroyedTargetContainsNoPointAndClearingForgetsThePointerHook) {
    std::vector<engine::Vector2> downs;
    mask->onPointDown = [&downs](engine::Vector2 p) { downs.push_back(p); };
    mask->AddClickAction([this] { heard.push_back("step"); }, TargetRect());
    // A destroyed rectangle is not the same as none: it does not fall back to accepting a tap
    // anywhere.
    world->Destroy(target->gameObject());
    Frames(1);
    Tap({0, 0});
    EXPECT_TRUE(heard.empty());
    // The pointer hook hears the tap even though it hit no rectangle, and it goes quiet only after
    // ClearAction.
    EXPECT_EQ(downs.size(), 1u);
    mask->ClearAction();
    Tap({0, 0});
    EXPECT_EQ(downs.size(), 1u);
}

TEST_F(TeachingMaskUITest, CreationHidesTheMaskDarkensItAndRecordsItsPlace) {
    engine::RectTransform* rt = Box("Second", {0, 0});
    auto* second = rt->gameObject()->AddComponent<TeachingMaskUI>();
    // The mask from SetUp exists already, so this shows that the newest one takes over as
    // Instance.
    EXPECT_EQ(TeachingMaskUI::Instance(), second);
    EXPECT_FALSE(rt->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rt->gameObject()->GetComponent<engine::Image>()->color.a, TeachingMaskUI::DarkAlpha);
    const int32_t index = rt->transform()->GetSiblingIndex();
    // Moved under the button, so that ReturnToPlace has both a parent and an index to restore.
    rt->transform()->SetParent(target->transform(), true);
    second->ReturnToPlace();
    EXPECT_EQ(rt->transform()->parent(), screen->transform());
    EXPECT_EQ(rt->transform()->GetSiblingIndex(), index);
    // Alpha is clamped: 3 ends up as 1.
    second->SetAlpha(3);
    EXPECT_FLOAT_EQ(rt->gameObject()->GetComponent<engine::Image>()->color.a, 1.0f);
}

TEST_F(TeachingMaskUITest, AMovedWidgetAndAMovedMaskReturnToTheirPlaces) {
    Teaching run(TeachingName::RunTeaching);
    engine::RectTransform* stick = Box("Stick", {-400, 0});
    engine::RectTransform* row = Box("Row", {400, 0});
    // Gives the row a child at index 0, so "Over" below comes second and the mask has to be
    // slipped in between them, not merely placed first.
    Box("Under", {0, 0}, {10, 10}, row);
    engine::Transform* s = stick->transform();
    const int32_t stickIndex = s->GetSiblingIndex();
    run.SetTeachParent(s, mask->transform());
    EXPECT_EQ(s->parent(), mask->transform());
    EXPECT_EQ(s->GetSiblingIndex(), 0);
    run.ReturnTeachParent(s);
    EXPECT_EQ(s->parent(), screen->transform());
    EXPECT_EQ(s->GetSiblingIndex(), stickIndex);

    engine::RectTransform* over = Box("Over", {0, 0}, {10, 10}, row);
    Teaching::SetMaskParent(over->transform(), row->transform());
    EXPECT_EQ(mask->transform()->parent(), row->transform());
    EXPECT_EQ(mask->transform()->GetSiblingIndex() + 1, over->transform()->GetSiblingIndex());
    // Repeated with the mask already in the row. After the first call the order is Under 0, mask
    // 1, Over 2, and it has to stay so although taking the mask out shifts "Over" down by one.
    Teaching::SetMaskParent(over->transform(), row->transform());
    EXPECT_EQ(mask->transform()->GetSiblingIndex() + 1, over->transform()->GetSiblingIndex());
    Teaching::ReturnMaskParent();
    EXPECT_EQ(mask->transform()->parent(), mask->maskParent());
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), mask->maskChildIndex());
}

// Runs on the booted game's own scene instead of a mask built by hand.
class ShippedTeachingMaskTest : public Testing::LevelRunWorld {};

TEST_F(ShippedTeachingMaskTest, TheMaskLiesAboveTheWindowsAndBelowTheLoadingScreenAndTheFreezeMask) {
    Booted();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    ASSERT_NE(mask, nullptr);
    engine::Transform* self = mask->transform();
    ASSERT_EQ(self->parent(), world->Find("UIRoot/Canvas")->transform());
    EXPECT_EQ(mask->gameObject()->name(), "TeachingMask");
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    std::vector<std::string> order;
    for (int32_t i = 0; i < self->parent()->childCount(); ++i) order.push_back(self->parent()->GetChild(i)->gameObject()->name());
    // Gives the number of children when the name is absent.
    const auto index = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    const int32_t at = self->GetSiblingIndex();
    EXPECT_EQ(index("TeachingMask"), at);
    EXPECT_GT(at, index("Windows"));
    EXPECT_GT(at, index("CommonPopup"));
    EXPECT_LT(at, index("Loading"));
    EXPECT_LT(at, index("Mask"));
    // An absent "Mask" would get an index beyond every child and pass the check above, so its
    // presence is proved separately.
    EXPECT_LT(index("Mask"), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_EQ(mask->maskChildIndex(), at);
    EXPECT_EQ(mask->maskParent(), self->parent());
}

}  // namespace
}  // namespace Game
