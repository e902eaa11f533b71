// Input fields, sliders, scroll positions, the driver's readers and the runner script's taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/KeyScript.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIDriver.h"
#include "UITestScreen.h"

namespace engine::testing {
namespace {

TEST(InputField, ReportsEachChangeShowsItAndKeepsTheLimit) {
    World world;
    TestScreen screen(world);
    // The centre lies at (960 + 0, 540 + 100), which is the point tapped below to give the field
    // its focus.
    RectTransform* box = Box(world, "Name", screen.mainUI, {0, 100}, {300, 60});
    box->gameObject()->AddComponent<Image>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = Stretched(world, "Text", box)->gameObject()->AddComponent<Text>();
    // "tomb" fills the limit exactly, so one more character is enough to show the cut.
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& v) { changes.push_back(v); });
    field->onEndEdit.AddListener([&](const std::string& v) { ends.push_back(v); });
    UIDriver::TapAt({960, 640});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(UIDriver::Type("UIRoot/Canvas/Windows/MainUI/Name", "tomb"));
    field->SetText("tombs");          // cut to "tomb": no change
    // In UTF-8 this text takes 12 bytes, so it survives whole only because the limit counts
    // characters and not bytes.
    field->SetText("门口守卫");        // four code points
    EXPECT_EQ(changes, (std::vector<std::string>{"tomb", "门口守卫"}));
    EXPECT_EQ(UIDriver::ReadText("UIRoot/Canvas/Windows/MainUI/Name/Text"), "门口守卫");
    // The path of the field itself reads the same text as the path of its Text child.
    EXPECT_EQ(UIDriver::ReadText("UIRoot/Canvas/Windows/MainUI/Name"), "门口守卫");
    // Setting the text does not end the edit; leaving the field does, and it reports the final
    // text once.
    field->DeactivateInputField();
    EXPECT_EQ(ends, std::vector<std::string>{"门口守卫"});
    // A field that is not interactable refuses typed text, and the driver says so by returning
    // false.
    field->SetInteractable(false);
    EXPECT_FALSE(UIDriver::Type("UIRoot/Canvas/Windows/MainUI/Name", "x"));
}

TEST(Slider, PressAndDragSetTheValueAndMoveTheFill) {
    World world;
    TestScreen screen(world);
    // The box reaches from y 670 to 710 on screen and so meets the lower edge of the List at 690.
    // As the later sibling it lies on top and gets the press.
    RectTransform* area = Box(world, "Volume", screen.mainUI, {0, 150}, {400, 40});
    area->gameObject()->AddComponent<Image>();
    auto* slider = area->gameObject()->AddComponent<Slider>();
    // The fill starts out stretched over the whole slider; the slider shows its value by moving
    // the right anchor.
    RectTransform* fill = Stretched(world, "Fill", area);
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans x 760..1160 on screen; halves round to even.
    UIDriver::Press({860, 690});             // a quarter: 2.5 rounds to 2
    UIDriver::Move({1060, 690});             // three quarters: 7.5 rounds to 8
    UIDriver::Release({1060, 690});
    // The release happens where the last move ended, so it changes nothing and adds no third
    // entry.
    EXPECT_EQ(values, (std::vector<float>{2, 8}));
    // The fraction comes from the rounded value, 8 / 10, and not from the pointer, which stands at
    // 0.75. The fill follows the same fraction.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    // A value set from code is held to the range as well: 20 becomes the maximum of 10.
    slider->SetValue(20);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST(ScrollRect, NormalisedPositionsFollowTheContent) {
    World world;
    TestScreen screen(world);
    // Content 1000 high in a 300 high view, showing its top.
    EXPECT_FLOAT_EQ(screen.scroll->verticalNormalizedPosition(), 1.0f);
    std::vector<Vector2> changes;
    screen.scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    // Position 1 is the top and 0 the bottom. The content can travel 1000 - 300 = 700, so the
    // bottom puts its anchored y at 700.
    screen.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(screen.content->anchoredPosition().y, 700.0f);
    EXPECT_EQ(changes.size(), 1u);
    // The view covers y 690 to 990 on screen. At the bottom the last item fills 690 to 790, so a
    // point at 740 hits its middle.
    EXPECT_EQ(UIDriver::HitAt({960, 740}), screen.items[9]->gameObject());
    // Elastic: dragged past the end, it snaps back when the drag ends.
    UIDriver::Drag("UIRoot/Canvas/Windows/MainUI/List", {0, 200});
    EXPECT_FLOAT_EQ(screen.content->anchoredPosition().y, 700.0f);
    screen.scroll->movementType = ScrollRect::MovementType::Clamped;
    // Four steps of 25 px: the drag begins after the first, so the content moves 75.
    UIDriver::Drag("UIRoot/Canvas/Windows/MainUI/List", {0, -100});
    EXPECT_FLOAT_EQ(screen.content->anchoredPosition().y, 625.0f);
    // The position counts from the bottom: (700 - 625) / 700.
    EXPECT_NEAR(screen.scroll->verticalNormalizedPosition(), 75.0f / 700.0f, 1e-5f);
    // Clamped: it never leaves the end.
    UIDriver::Drag("UIRoot/Canvas/Windows/MainUI/List", {0, 400});
    // The content is 75 short of the end, so a drag of 400 runs well past it and the surplus is
    // dropped.
    EXPECT_FLOAT_EQ(screen.content->anchoredPosition().y, 700.0f);
}

TEST(UIDriver, MissingAndOffScreenObjectsAreNotTapped) {
    World world;
    TestScreen screen(world);
    LogCapture log;
    EXPECT_FALSE(UIDriver::Tap("UIRoot/Canvas/Nothing"));
    // The button stays active but its centre moves to x 5960 on a screen 1920 wide, so this tap
    // fails for another reason than the missing path does.
    RectTransform::Of(screen.option->gameObject())->SetAnchoredPosition({5000, 0});
    EXPECT_FALSE(UIDriver::Tap("UIRoot/Canvas/Windows/MainUI/OptionBtn"));
    EXPECT_TRUE(log.HasError("no active UI object at 'UIRoot/Canvas/Nothing'"));
    EXPECT_TRUE(log.HasError("off screen"));
    // The object exists but has no Toggle, which gives no value rather than false.
    EXPECT_EQ(UIDriver::ReadToggle("UIRoot/Canvas/Windows/MainUI/OptionBtn"), std::nullopt);
    UIDriver::PressKey(KeyCode::Escape);
    // The key counts as down in the frame after the call, so the world must step before the check.
    world.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST(KeyScript, TapLinesTapWidgetsThroughTheDriver) {
    World world;
    TestScreen screen(world);
    std::string error;
    // The last path contains a space: everything after "tap" up to the end of the line belongs to
    // the path.
    auto script = KeyScript::Parse("0.1 tap UIRoot/Canvas/Windows/MainUI/StartBtn\n0.2 Escape\n0.3 tap UIRoot/None Here\n", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events().size(), 3u);
    EXPECT_EQ(script->events()[2].widget, "UIRoot/None Here");
    EXPECT_FALSE(KeyScript::Parse("0.1 tap\n", &error));
    EXPECT_EQ(error, "line 1: expected the path of the widget to tap");
    // Input shares the script, and the test keeps its own pointer to ask later whether it has
    // finished.
    auto source = std::make_shared<KeyScript>(std::move(*script));
    // The script knows no widgets of its own and hands its tap lines to this driver, so the driver
    // is set before the script starts to run.
    source->SetWidgetDriver(UIDriver::ScriptDriver());
    Input::SetSource(source);
    int clicks = 0;
    screen.start->onClick.AddListener([&] { ++clicks; });
    LogCapture log;
    // Four steps reach 0.4, clearly past the last line at 0.3, so float rounding of the summed
    // steps cannot leave that line waiting.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_EQ(clicks, 1);
    // A tap without a target is logged and does not stop the script, which still runs to its end.
    EXPECT_TRUE(log.HasError("nothing to tap at 'UIRoot/None Here'"));
    EXPECT_TRUE(source->finished());
}

}  // namespace
}  // namespace engine::testing
