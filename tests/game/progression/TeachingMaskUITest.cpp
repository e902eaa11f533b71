// The tutorial mask: taps inside and outside the step's rectangle, no rectangle, a transparent
// mask, accumulating actions, its place at creation, and the shipped mask of "UIScene".
#include "game/progression/TeachingMaskUI.h"

#include <gtest/gtest.h>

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

class TeachingMaskUITest : public Module::Testing::WidgetWorld {
protected:
    // A button "Target" (200 x 100 at the centre) under a full-screen mask.
    void SetUp() override {
        WidgetWorld::SetUp();
        target = Widget<engine::Button>("Target", {0, 0});
        target->onClick.AddListener([this] { heard.push_back("button"); });
        engine::RectTransform* rt = Box("TeachingMask", {0, 0});
        rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        mask = rt->gameObject()->AddComponent<TeachingMaskUI>();
        mask->OpenMask();
    }
    engine::RectTransform* TargetRect() const { return engine::RectTransform::Of(target->gameObject()); }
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
    const Case cases[] = {{{0, 0}, true}, {{90, 40}, true}, {{300, 0}, false}, {{0, -200}, false}};
    for (const Case& c : cases) {
        heard.clear();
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
    mask->ClearAction();
    Tap({0, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"step"});
}

TEST_F(TeachingMaskUITest, ActionsAccumulateUntilClearedAndTheLastRectangleHolds) {
    engine::RectTransform* other = Box("Other", {500, 0});
    other->SetAsLastSibling();
    mask->transform()->SetAsLastSibling();
    mask->AddClickAction([this] { heard.push_back("first"); }, other);
    mask->AddClickAction([this] { heard.push_back("second"); }, TargetRect());
    Tap({500, 0});
    EXPECT_TRUE(heard.empty());
    Tap({0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TeachingMaskUITest, ADestroyedTargetContainsNoPointAndClearingForgetsThePointerHook) {
    std::vector<engine::Vector2> downs;
    mask->onPointDown = [&downs](engine::Vector2 p) { downs.push_back(p); };
    mask->AddClickAction([this] { heard.push_back("step"); }, TargetRect());
    world->Destroy(target->gameObject());
    Frames(1);
    Tap({0, 0});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(downs.size(), 1u);
    mask->ClearAction();
    Tap({0, 0});
    EXPECT_EQ(downs.size(), 1u);
}

TEST_F(TeachingMaskUITest, CreationHidesTheMaskDarkensItAndRecordsItsPlace) {
    engine::RectTransform* rt = Box("Second", {0, 0});
    auto* second = rt->gameObject()->AddComponent<TeachingMaskUI>();
    EXPECT_EQ(TeachingMaskUI::Instance(), second);
    EXPECT_FALSE(rt->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rt->gameObject()->GetComponent<engine::Image>()->color.a, TeachingMaskUI::DarkAlpha);
    const int32_t index = rt->GetSiblingIndex();
    rt->SetParent(TargetRect(), true);
    second->ReturnToPlace();
    EXPECT_EQ(rt->parent(), screen);
    EXPECT_EQ(rt->GetSiblingIndex(), index);
    second->SetAlpha(3);
    EXPECT_FLOAT_EQ(rt->gameObject()->GetComponent<engine::Image>()->color.a, 1.0f);
}

TEST_F(TeachingMaskUITest, AMovedWidgetAndAMovedMaskReturnToTheirPlaces) {
    Teaching run(TeachingName::RunTeaching);
    engine::RectTransform* stick = Box("Stick", {-400, 0});
    engine::RectTransform* row = Box("Row", {400, 0});
    Box("Under", {0, 0}, {10, 10}, row);
    const int32_t stickIndex = stick->GetSiblingIndex();
    run.SetTeachParent(stick, mask->transform());
    EXPECT_EQ(stick->parent(), mask->transform());
    EXPECT_EQ(stick->GetSiblingIndex(), 0);
    run.ReturnTeachParent(stick);
    EXPECT_EQ(stick->parent(), screen);
    EXPECT_EQ(stick->GetSiblingIndex(), stickIndex);

    engine::RectTransform* over = Box("Over", {0, 0}, {10, 10}, row);
    Teaching::SetMaskParent(over, row);
    EXPECT_EQ(mask->transform()->parent(), row);
    EXPECT_EQ(mask->transform()->GetSiblingIndex() + 1, over->GetSiblingIndex());
    Teaching::SetMaskParent(over, row);
    EXPECT_EQ(mask->transform()->GetSiblingIndex() + 1, over->GetSiblingIndex());
    Teaching::ReturnMaskParent();
    EXPECT_EQ(mask->transform()->parent(), mask->maskParent());
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), mask->maskChildIndex());
}

class ShippedTeachingMaskTest : public Testing::LevelRunWorld {};

TEST_F(ShippedTeachingMaskTest, TheMaskLiesAboveTheWindowsAndBelowTheLoadingScreenAndTheFreezeMask) {
    Booted();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(world->Find("UIRoot/Canvas/TeachingMask"), mask->gameObject());
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    const auto index = [this](const char* path) { return world->Find(path)->transform()->GetSiblingIndex(); };
    EXPECT_GT(index("UIRoot/Canvas/TeachingMask"), index("UIRoot/Canvas/CommonPopup"));
    EXPECT_GT(index("UIRoot/Canvas/TeachingMask"), index("UIRoot/Canvas/Windows"));
    EXPECT_LT(index("UIRoot/Canvas/TeachingMask"), index("UIRoot/Canvas/Loading"));
    EXPECT_LT(index("UIRoot/Canvas/TeachingMask"), index("UIRoot/Canvas/Mask"));
    EXPECT_EQ(mask->maskChildIndex(), index("UIRoot/Canvas/TeachingMask"));
}

}  // namespace
}  // namespace Game
