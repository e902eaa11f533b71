// Tab trees: the report order of selection, closing and forced refreshes; remembered states;
// the one replacing listener; the tree's shape.
#include "framework/ui/ToggleTree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/ui/UIDriver.h"

namespace Module {
namespace {

using engine::UIDriver;
using Testing::WidgetWorld;
using S = ToggleTreeStation;

// These names form the report text, so a move from S::Off to S::On is compared as "Off>On".
const char* Name(S s) {
    switch (s) {
        case S::Off: return "Off";
        case S::On: return "On";
        case S::Unactive: return "Unactive";
    }
    return "?";
}

// Records its hook.
class ProbeTab : public ToggleTree {
public:
    // Null unless a test wants to see the hook's place in the order; the vector must outlive every
    // station change made while it is set.
    std::vector<std::string>* hooks = nullptr;

protected:
    void OnToggleChanged(S from, S to) override {
        if (hooks) hooks->push_back("hook " + name() + " " + Name(from) + ">" + Name(to));
    }
};

// R with children A and B; A with children A1 and A2; all Off. Each tab is a box on screen.
class ToggleTreeTest : public WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        // Parents stand before their children, so tabs[parent] is already filled when a child
        // looks it up, and A joins R before B, which gives A index 0. The boxes are 200 wide and
        // 300 apart, so they don't overlap and a tap meets one tab.
        const std::vector<std::pair<std::string, std::string>> shape = {{"R", ""}, {"A", "R"}, {"B", "R"}, {"A1", "A"}, {"A2", "A"}};
        float x = -600;
        for (const auto& [name, parent] : shape) {
            engine::RectTransform* rt = Box(name, {x, 0}, {200, 100});
            x += 300;
            // Inactive while the component is added, so _parent is already set when activation
            // runs the creation code.
            rt->gameObject()->SetActive(false);
            auto* tab = rt->gameObject()->AddComponent<ProbeTab>();
            if (!parent.empty()) tab->_parent = tabs[parent];
            tabs[name] = tab;
            rt->gameObject()->SetActive(true);  // created: joins its parent's children
            // Added after activation, so nothing reported during creation is recorded. A tab keeps
            // one listener: a test that adds its own to a tab gets no more entries for that tab in
            // reports.
            tab->AddListener([this, tab](S from, S to) { reports.push_back(tab->name() + " " + Name(from) + ">" + Name(to)); });
        }
    }
    // True means the tap was delivered, not that the tab reacted: taps on the root and on a
    // non-interactable tab return true as well.
    bool Tap(const std::string& tab) { return UIDriver::Tap("UIRoot/Canvas/Screen/" + tab); }
    // Empties the list as it hands it out, so each check sees just the reports since the last
    // call.
    std::vector<std::string> Take() { return std::exchange(reports, {}); }
    std::string States() {
        std::string out;
        for (const char* n : {"A", "B", "A1", "A2"}) out += std::string(n) + "=" + Name(tabs[n]->station()) + " ";
        return out;
    }

    std::map<std::string, ProbeTab*> tabs;
    std::vector<std::string> reports;
};

TEST_F(ToggleTreeTest, ReportOrderOfSelectionClosingAndReopening) {
    struct Step {
        const char* what;
        std::function<void(ToggleTreeTest&)> act;
        std::vector<std::string> reports;
        std::string states;
    };
    // The steps share one tree, and each starts from the states the one before it left, so they
    // can't be reordered. A1 is On when B is tapped, which is why it comes back On with A, while
    // A2 comes back Off.
    const Step steps[] = {
        {"open the first page", [](ToggleTreeTest& t) { t.tabs["R"]->NotifyToggleOn(0, false); }, {"A Off>On"},
         "A=On B=Off A1=Off A2=Off "},
        {"tap A1", [](ToggleTreeTest& t) { ASSERT_TRUE(t.Tap("A1")); }, {"A1 Off>On"}, "A=On B=Off A1=On A2=Off "},
        {"tap B: A closes, its children remember and go inactive",
         [](ToggleTreeTest& t) { ASSERT_TRUE(t.Tap("B")); },
         {"A1 On>Unactive", "A2 Off>Unactive", "A On>Off", "B Off>On"},
         "A=Off B=On A1=Unactive A2=Unactive "},
        {"tap A: its children come back, then B closes, A reports last",
         [](ToggleTreeTest& t) { ASSERT_TRUE(t.Tap("A")); },
         {"A1 Unactive>On", "A2 Unactive>Off", "B On>Off", "A Off>On"},
         "A=On B=Off A1=On A2=Off "},
        {"a root ignores taps", [](ToggleTreeTest& t) { ASSERT_TRUE(t.Tap("R")); }, {}, "A=On B=Off A1=On A2=Off "},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*this);
        EXPECT_EQ(Take(), s.reports);
        EXPECT_EQ(States(), s.states);
    }
}

TEST_F(ToggleTreeTest, AForcedRefreshRestoresTheRememberedStatesWithReportsFromTheSubtree) {
    tabs["R"]->NotifyToggleOn(0, false);
    ASSERT_TRUE(Tap("A1"));
    Take();
    EXPECT_EQ(tabs["A1"]->lastActiveStation(), S::Off);  // remembered only when A closes
    // A1 is On but its remembered state is still Off, so the forced refresh switches it Off. A2
    // and A are reported too, as Off>Off and On>On: force reports even a state that doesn't
    // change.
    tabs["R"]->NotifyToggleOn(0, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A1 On>Off", "A2 Off>Off", "A On>On"}));
    EXPECT_EQ(tabs["A1"]->station(), S::Off);
    // Without force, selecting what is already on reports nothing.
    tabs["R"]->NotifyToggleOn(tabs["A"], false);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ToggleTreeTest, WritingUnactiveRemembersTheChildrensStates) {
    tabs["R"]->NotifyToggleOn(0, false);
    ASSERT_TRUE(Tap("A1"));
    Take();
    // Unactive spreads downwards first, so both children report before A does, and each keeps the
    // state it had: A1 remembers On.
    tabs["A"]->SetStation(S::Unactive);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A1 On>Unactive", "A2 Off>Unactive", "A On>Unactive"}));
    EXPECT_EQ(tabs["A1"]->lastActiveStation(), S::On);
    // Writing On restores the children from what they remember, with no tap on A1.
    tabs["A"]->SetStation(S::On);
    EXPECT_EQ(tabs["A1"]->station(), S::On);
}

TEST_F(ToggleTreeTest, TheHookRunsBeforeTheListenerAndASecondListenerReplacesTheFirst) {
    std::vector<std::string> order;
    tabs["B"]->hooks = &order;
    // The arguments after the callback are bound and passed behind the two stations. Here page is
    // 1, and this listener never runs because the next call replaces it.
    tabs["B"]->AddListener([&](S, S to, int page) { order.push_back("first " + std::to_string(page) + Name(to)); }, 1);
    tabs["B"]->AddListener([&](S, S to, int page, const std::string& tag) { order.push_back("second " + std::to_string(page) + tag + Name(to)); },
                           1, std::string("shop"));
    ASSERT_TRUE(Tap("B"));
    EXPECT_EQ(order, (std::vector<std::string>{"hook B Off>On", "second 1shopOn"}));
    // The vector is a local, while the tab lives on in the fixture; with the pointer cleared, a
    // later station change can't write to it.
    tabs["B"]->hooks = nullptr;
    tabs["B"]->ReturnToPool();  // from no pool: logged, deactivated, listener dropped
}

TEST_F(ToggleTreeTest, ShapeOfTheTree) {
    // The layer counts the steps up to the root: R is 0, A is 1, A1 is 2.
    EXPECT_EQ(tabs["A1"]->layer(), 2);
    EXPECT_EQ(tabs["A1"]->root(), tabs["R"]);
    EXPECT_EQ(tabs["R"]->root(), tabs["R"]);
    EXPECT_EQ(tabs["B"]->index(), 1);
    EXPECT_EQ(tabs["A2"]->index(), 1);
    EXPECT_EQ(tabs["R"]->index(), 0);
    EXPECT_EQ(tabs["R"]->layer(), 0);
    ASSERT_EQ(tabs["R"]->children().size(), 2u);
    // Moving a tab to another parent leaves the old one's children.
    tabs["A2"]->SetParent(tabs["B"]);
    EXPECT_EQ(tabs["A"]->children().size(), 1u);
    EXPECT_EQ(tabs["B"]->children().size(), 1u);
    // A2 was second under A, but B had no children, so its index falls from 1 to 0: the index
    // follows the present parent.
    EXPECT_EQ(tabs["A2"]->index(), 0);
    tabs["A2"]->SetParent(tabs["B"]);  // listed once
    EXPECT_EQ(tabs["B"]->children().size(), 1u);
}

TEST_F(ToggleTreeTest, ANonInteractableTabIgnoresTaps) {
    tabs["B"]->SetInteractable(false);
    ASSERT_TRUE(Tap("B"));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(tabs["B"]->station(), S::Off);
}

}  // namespace
}  // namespace Module
