// Toggles and toggle groups: the switch order, sounds and analytics, current toggle and index,
// selection by index, sorting, creation from an asset, pooling, gating.
#include "framework/ui/UIToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/WidgetComponents.h"

namespace Module {
namespace {

using engine::UIDriver;
using Testing::WidgetWorld;

// Checks UIToggle and UIToggleGroup through simulated taps and direct calls. Build creates a group
// with lettered members and runs one frame so that the group can make its default selection;
// Record is called after it, so that selection stays out of the log. A test then switches members
// and compares the order in which listeners heard it. Sounds arrive through the recording player
// of WidgetWorld and analytics through Sent, which also empties the list of calls. CreatToggleTest
// extends the fixture with a prefab for the tests of creation.
class UIToggleTest : public WidgetWorld {
public:
    // Tabs/TabA, TabB, TabC (200 x 100 at x = -300, 0, 300), each with On and Off marks; the
    // fields are set before the objects are created.
    void Build(bool startSetDefault = true, int count = 3) {
        tabs = Box("Tabs", {0, -300}, {900, 100});
        // While the parent is inactive, the components added below do not wake, so the group, its
        // flag and the members' settings are complete when SetActive(true) runs.
        tabs->gameObject()->SetActive(false);
        group = tabs->gameObject()->AddComponent<UIToggleGroup>();
        group->startSetDefault = startSetDefault;
        for (int i = 0; i < count; ++i) {
            const std::string n = std::string("Tab") + static_cast<char>('A' + i);
            // Members stand 300 apart: index 0 at -300, 1 at 0, 2 at 300, and a fourth at 600.
            engine::RectTransform* rt = Box(n, {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 100}, tabs);
            auto* t = rt->gameObject()->AddComponent<UIToggle>();
            // With this flag a member reports its changes to analytics under its object name.
            t->_config.flag = UIButtonFlag::Analystics;
            t->onGo = world->CreateObject("On", rt->transform());
            t->offGo = world->CreateObject("Off", rt->transform());
            t->SetGroup(group);
            // Keeps the order of creation, which the group's own list loses once it is sorted.
            members.push_back(t);
        }
        tabs->gameObject()->SetActive(true);
        Frames(1);  // start: the group's default selection
    }
    // Must follow Build, which fills the members. Each lambda copies t, because the loop variable
    // is gone by the time a listener runs.
    void Record() {
        for (UIToggle* t : members) t->AddListener([this, t](bool on) { heard.push_back(t->name() + (on ? " on" : " off")); });
        group->AddListener([this](UIToggle* t, bool on) { heard.push_back("group " + t->name() + (on ? " on" : " off")); });
    }
    // The full path from the root object, as UIDriver::Tap expects it.
    static std::string PathOf(const std::string& tab) { return "UIRoot/Canvas/Screen/Tabs/" + tab; }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.Get()->activeSelf(); }

    engine::RectTransform* tabs = nullptr;
    UIToggleGroup* group = nullptr;
    std::vector<UIToggle*> members;
    std::vector<std::string> heard;
};

TEST_F(UIToggleTest, TappingAnotherMemberSwitchesOffThenOnAndMovesTheCurrentToggle) {
    // The rules have to be loaded before Build, since the default selection already sends a
    // report.
    AnalyticsFor({"TabA", "TabB", "TabC"});
    Build();
    UIToggle *a = members[0], *b = members[1];
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(group->currentToggle(), a);
    EXPECT_EQ(Sent(), std::vector<std::string>{"TabA"});  // the start's selection is a change
    EXPECT_EQ(a->clickCount(), 1);
    Record();

    ASSERT_TRUE(UIDriver::Tap(PathOf("TabB")));
    // The old member goes off before the new one comes on, and for each change the member's own
    // listener runs before the group's.
    EXPECT_EQ(heard, (std::vector<std::string>{"TabA off", "group TabA off", "TabB on", "group TabB on"}));
    EXPECT_EQ(group->currentToggle(), b);
    EXPECT_EQ(group->currentIndex(), 1);
    EXPECT_TRUE(Shown(b->onGo));
    EXPECT_FALSE(Shown(b->offGo));
    EXPECT_FALSE(Shown(a->onGo));
    EXPECT_TRUE(Shown(a->offGo));
    // The count follows changes, not taps: TabA came on at the start (1) and went off now (2),
    // though it was not tapped at all.
    EXPECT_EQ(a->clickCount(), 2);
    EXPECT_EQ(b->clickCount(), 1);
    // TabA appears again because switching off is reported too; the event from the start was
    // already removed by the earlier Sent.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"TabA", "TabB"}));
    // One tap gives one sound, although two toggles changed.
    EXPECT_EQ(sounds, std::vector<std::string>{"click"});
    // Build sets no sound, so the name comes from commonButtonAudio in the test configuration.
    EXPECT_EQ(b->config().audio, "click");

    // The member that is on, tapped again: the sound, nothing else.
    heard.clear();
    ASSERT_TRUE(UIDriver::Tap(PathOf("TabB")));
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(b->clickCount(), 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"click", "click"}));
}

TEST_F(UIToggleTest, CurrentToggleOfAFreshGroupFollowsStartSetDefault) {
    Build(true);
    EXPECT_EQ(group->currentToggle(), members[0]);
    EXPECT_EQ(group->currentIndex(), 0);
    // The old group has to be gone before Build makes another with the same names, and members
    // must be emptied because its pointers now lead to destroyed toggles.
    engine::DestroyImmediate(tabs->gameObject());
    members.clear();
    Build(false);
    EXPECT_FALSE(members[0]->isOn());  // no default selection either
    EXPECT_EQ(group->currentToggle(), nullptr);
    EXPECT_EQ(group->currentIndex(), -1);
}

TEST_F(UIToggleTest, NotifyToggleOnByIndex) {
    Build();
    Record();
    // With three members the valid indexes are 0 to 2; 5 and -1 are ignored and the selection
    // stays where it was.
    group->NotifyToggleOn(5, true, UIButtonFlag{});
    group->NotifyToggleOn(-1, true, UIButtonFlag{});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(members[0]->isOn());

    // The flag given here holds for this one call: it silences the sound, and the member's own
    // flag is back afterwards.
    group->NotifyToggleOn(2, true, UIButtonFlag::NoAudio);
    EXPECT_EQ(heard, (std::vector<std::string>{"TabA off", "group TabA off", "TabC on", "group TabC on"}));
    EXPECT_EQ(group->currentIndex(), 2);
    EXPECT_TRUE(Shown(members[2]->onGo));
    EXPECT_FALSE(Shown(members[1]->onGo));
    EXPECT_TRUE(Shown(members[1]->offGo));
    EXPECT_EQ(members[2]->config().flag, UIButtonFlag::Analystics);  // restored
    EXPECT_TRUE(sounds.empty());
}

TEST_F(UIToggleTest, BoundArgumentsComeAfterTheValue) {
    Build();
    std::vector<std::string> got;
    members[1]->AddListener([&](bool on, int i) { got.push_back(std::to_string(on) + ":" + std::to_string(i)); }, 1);
    members[1]->AddListener([&](bool on, int i, const std::string& s) { got.push_back(std::to_string(on) + ":" + std::to_string(i) + s); }, 1,
                            std::string("b"));
    group->AddListener([&](UIToggle* t, bool on, int page) { got.push_back(t->name() + std::to_string(on) + std::to_string(page)); }, 9);
    members[1]->SetIsOn(true);
    // Reading the first entry: the name TabA, 0 for off, then the bound page 9. TabB's two
    // listeners follow in the order they were added, and the group's listener hears TabB last.
    EXPECT_EQ(got, (std::vector<std::string>{"TabA09", "1:1", "1:1b", "TabB19"}));
    got.clear();
    // The listeners hold a reference to the local got, so the objects are destroyed while it still
    // exists.
    engine::DestroyImmediate(tabs->gameObject());
}

TEST_F(UIToggleTest, SortTogglesMovesTheObjectsToTheSortedOrder) {
    Build(true, 4);
    // A negative result puts x first. For x = TabD and y = TabC the comparator gives -1, so the
    // names run downwards.
    group->SortToggles<UIToggle>([](UIToggle* x, UIToggle* y) { return x->name() > y->name() ? -1 : (x->name() < y->name() ? 1 : 0); }, true);
    std::vector<std::string> order;
    for (engine::Toggle* t : group->toggles()) order.push_back(t->name());
    EXPECT_EQ(order, (std::vector<std::string>{"TabD", "TabC", "TabB", "TabA"}));
    for (size_t i = 0; i < group->toggles().size(); ++i)
        EXPECT_EQ(group->toggles()[i]->transform()->GetSiblingIndex(), static_cast<int32_t>(i));
    // The index is the position in the sorted list, not the order of creation.
    EXPECT_EQ(members[3]->index(), 0);
}

TEST_F(UIToggleTest, ReturningAGroupDetachesEveryMember) {
    Build(true, 4);
    int calls = 0;
    group->AddListener([&](UIToggle*, bool) { ++calls; });
    engine::LogCapture log;
    group->ReturnToPool();  // from no pool: logged and deactivated
    EXPECT_TRUE(log.HasError("came from no pool"));
    EXPECT_TRUE(group->toggles().empty());
    for (UIToggle* t : members) EXPECT_EQ(t->group(), nullptr);
    // Returning the group also removes its listeners, not just its members.
    EXPECT_EQ(group->onToggleChange.Count(), 0u);
}

TEST_F(UIToggleTest, AToggleOutsideAGroupReportsItsChangesAndSkipsTheGroupStep) {
    engine::RectTransform* rt = Box("Music", {0, 0});
    // The object is inactive while the component is added, as in Build, so the toggle wakes once
    // it is complete.
    rt->gameObject()->SetActive(false);
    auto* t = rt->gameObject()->AddComponent<UIToggle>();
    rt->gameObject()->SetActive(true);
    std::vector<bool> values;
    t->AddListener([&](bool on) { values.push_back(on); });
    ASSERT_TRUE(UIDriver::Tap("UIRoot/Canvas/Screen/Music"));
    ASSERT_TRUE(UIDriver::Tap("UIRoot/Canvas/Screen/Music"));
    // Without a group the second tap switches the toggle off, whereas a group member that is on
    // stays on.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(t->clickCount(), 2);
    // An index needs a group; without one the answer is -1.
    EXPECT_EQ(t->index(), -1);
    t->ReturnToPool();
    EXPECT_EQ(t->onClick.Count(), 0u);
}

TEST_F(UIToggleTest, AToggleOnAnotherChannelNeverReports) {
    engine::RectTransform* rt = Box("Vip", {0, 0});
    rt->gameObject()->SetActive(false);
    auto* t = rt->gameObject()->AddComponent<UIToggle>();
    // The test configuration is for googlePlay, so a toggle meant for another channel is gated,
    // here by becoming uninteractive.
    t->_config.channel = ChannelType::TapTap;
    t->_config.logical = NoChannelLogical::Uninteractive;
    t->transition = engine::Selectable::Transition::None;
    // The capture has to start before activation, because the message about the missing transition
    // is logged as the toggle wakes.
    engine::LogCapture log;
    rt->gameObject()->SetActive(true);
    EXPECT_TRUE(log.HasError("按钮过渡为none"));
    EXPECT_FALSE(t->interactable());
    int calls = 0;
    t->AddListener([&](bool) { ++calls; });
    // Even a change made from code stays silent here: no listener runs and the count remains 0.
    t->SetIsOn(true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(t->clickCount(), 0);
    // A request to show the toggle does not override the channel: the object ends up inactive.
    t->OnActive(true);
    EXPECT_FALSE(rt->gameObject()->activeSelf());
}

// Registers the widget components so that the prefab text can name UIToggle by its type. The flag
// value 1 in that text is read back as NoAudio in the test below.
class CreatToggleTest : public UIToggleTest {
public:
    void SetUp() override {
        UIToggleTest::SetUp();
        RegisterWidgetComponents();
        engine::Assets::RegisterText("Assets/Bundles/UI/Tab.prefab",
                                     R"({"name": "Tab", "components": [{"type": "UIToggle", "fields": {"config": {"flag": 1}}}]})");
    }
};

TEST_F(CreatToggleTest, CreatesMembersInOrderAndCallsBackOnceAllArrived) {
    // Starts with an empty group and no default selection, so that the members found later come
    // from CreatToggle.
    Build(false, 0);
    // Both loading modes must give the same order. The group is reused, so each pass has to leave
    // it empty.
    for (bool byOrder : {true, false}) {
        SCOPED_TRACE(byOrder);
        std::vector<UIToggle*> created;
        int callbacks = 0;
        group->CreatToggle<UIToggle>("UI/Tab.prefab", tabs->transform(), 3, [&](const std::vector<UIToggle*>& list) {
            created = list;
            ++callbacks;
        }, byOrder);
        // Loading takes frames; the loop stops as soon as the callback has run and gives up after
        // ten.
        for (int i = 0; i < 10 && callbacks == 0; ++i) Frames(1);
        ASSERT_EQ(callbacks, 1);
        ASSERT_EQ(created.size(), 3u);
        // The group's list holds the engine's base type, so it is cast before the comparison. This
        // local hides the fixture's field of the same name.
        std::vector<UIToggle*> members;
        for (engine::Toggle* t : group->toggles()) members.push_back(dynamic_cast<UIToggle*>(t));
        EXPECT_EQ(members, created);
        for (UIToggle* t : created) {
            EXPECT_EQ(t->uiGroup(), group);
            EXPECT_EQ(t->config().flag, UIButtonFlag::NoAudio);
        }
        // Returning a toggle removes it from the group's list, so the loop runs over the separate
        // copy in created.
        for (UIToggle* t : created) t->ReturnToPool();
        EXPECT_TRUE(group->toggles().empty());
    }
    int callbacks = 0;
    // With a count of 0 there is nothing to load, and the callback runs before CreatToggle
    // returns, with an empty list.
    group->CreatToggle<UIToggle>("UI/Tab.prefab", tabs->transform(), 0, [&](const std::vector<UIToggle*>& list) {
        EXPECT_TRUE(list.empty());
        ++callbacks;
    }, true);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace Module
