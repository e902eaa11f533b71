// Toggles and toggle groups: tap rules, the off-then-on report order, start and code paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "UITestScreen.h"

namespace engine::testing {
namespace {

constexpr const char* kTabs = "UIRoot/Canvas/Windows/MainUI/Tabs/";

struct Reports {
    std::vector<std::string> log;
    void Watch(Toggle* t) {
        t->onValueChanged.AddListener([this, t](bool on) { log.push_back(t->name() + (on ? " on" : " off")); });
    }
};

TEST(Toggle, TheFirstMemberIsSwitchedOnAtStartWhenSwitchOffIsNotAllowed) {
    World world;
    TestScreen screen(world);
    Reports reports;
    for (Toggle* t : screen.toggles) reports.Watch(t);
    world.Step(0.1f);
    EXPECT_EQ(reports.log, std::vector<std::string>{"TabA on"});
    EXPECT_EQ(UIDriver::ReadToggle(std::string(kTabs) + "TabA"), true);
    EXPECT_EQ(screen.group->toggles(), screen.toggles);  // in the order they joined
}

TEST(Toggle, TappingAnotherMemberReportsTheOldOneOffBeforeTheNewOneOn) {
    World world;
    TestScreen screen(world);
    world.Step(0.1f);
    Reports reports;
    for (Toggle* t : screen.toggles) reports.Watch(t);
    ASSERT_TRUE(UIDriver::Tap(std::string(kTabs) + "TabC"));
    EXPECT_EQ(reports.log, (std::vector<std::string>{"TabA off", "TabC on"}));
    EXPECT_EQ(screen.group->GetFirstActiveToggle(), screen.toggles[2]);
    // The member that is on: a tap keeps it on while switching off is not allowed; the value is
    // reported again (listeners ignore a repeated value).
    reports.log.clear();
    UIDriver::Tap(std::string(kTabs) + "TabC");
    EXPECT_EQ(reports.log, std::vector<std::string>{"TabC on"});
    EXPECT_TRUE(screen.toggles[2]->isOn());
    reports.log.clear();
    // Allowed: the tap switches it off and none is on.
    screen.group->allowSwitchOff = true;
    UIDriver::Tap(std::string(kTabs) + "TabC");
    EXPECT_EQ(reports.log, std::vector<std::string>{"TabC off"});
    EXPECT_FALSE(screen.group->AnyTogglesOn());
}

TEST(Toggle, CodePathsNotifyToggleOnAndSetAllTogglesOff) {
    World world;
    TestScreen screen(world);
    world.Step(0.1f);
    Reports reports;
    for (Toggle* t : screen.toggles) reports.Watch(t);
    screen.toggles[1]->SetIsOn(true);
    EXPECT_EQ(reports.log, (std::vector<std::string>{"TabA off", "TabB on"}));
    reports.log.clear();
    // Silent form: the others go off without reports.
    screen.toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(screen.toggles[0]->isOn());
    EXPECT_FALSE(screen.toggles[1]->isOn());
    EXPECT_TRUE(reports.log.empty());
    screen.group->SetAllTogglesOff();
    EXPECT_EQ(reports.log, std::vector<std::string>{"TabA off"});
    EXPECT_FALSE(screen.group->allowSwitchOff);
    EXPECT_FALSE(screen.group->AnyTogglesOn());
    // Enabling the group again restores one member on.
    screen.group->SetEnabled(false);
    screen.group->SetEnabled(true);
    EXPECT_TRUE(screen.toggles[0]->isOn());
}

TEST(Toggle, ADisabledMemberLeavesTheGroupAndAnEnabledOneRejoinsAtTheEnd) {
    World world;
    TestScreen screen(world);
    world.Step(0.1f);
    screen.toggles[0]->gameObject()->SetActive(false);
    EXPECT_EQ(screen.group->toggles(), (std::vector<Toggle*>{screen.toggles[1], screen.toggles[2]}));
    screen.toggles[0]->gameObject()->SetActive(true);
    EXPECT_EQ(screen.group->toggles(), (std::vector<Toggle*>{screen.toggles[1], screen.toggles[2], screen.toggles[0]}));
    // It came back on: the others were switched off.
    EXPECT_TRUE(screen.toggles[0]->isOn());
    EXPECT_EQ(screen.group->ActiveToggles().size(), 1u);
}

TEST(Toggle, AToggleWithoutAGroupFlipsFreelyAndANonInteractableOneIgnoresTaps) {
    World world;
    TestScreen screen(world);
    Toggle* loose = WithImage<Toggle>(Box(world, "Loose", screen.mainUI, {0, 0}, {100, 100}));
    Reports reports;
    reports.Watch(loose);
    UIDriver::TapAt({960, 540});
    UIDriver::TapAt({960, 540});
    EXPECT_EQ(reports.log, (std::vector<std::string>{"Loose on", "Loose off"}));
    loose->SetInteractable(false);
    UIDriver::TapAt({960, 540});
    EXPECT_FALSE(loose->isOn());
}

}  // namespace
}  // namespace engine::testing
