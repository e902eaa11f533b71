// The collection window over the real content: it reacts to selections only once every cell
// exists, a selected new entry becomes seen (its mark and dots go), the back key closes the
// description first, and a tab without found entries shows neither model nor detail panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuWorld.h"
#include "engine/core/Log.h"
#include "framework/ui/UI3DShow.h"
#include "game/progression/Collection.h"
#include "game/screens/CollectionUI.h"

namespace Game {
namespace {

// OpenWindow waits twice, for the view and then for its isOpen flag, because the view exists
// before its cells do and ignores selections until then. The tests set an entry's station before
// opening the window, so that the first selection and the dots are built from it.
class CollectionUITest : public Testing::MenuWorld {
protected:
    static Collection* Entry(int32_t id) {
        // The list keeps ownership of the entry; an id that is not in it gives null.
        for (auto& c : Collection::collectionList())
            if (c->target()->dbData->ID == id) return c.get();
        return nullptr;
    }
    // Opens the window and runs until it reacts to selections.
    CollectionUI* OpenWindow() {
        Module::UIController::Instance().Open(CollectionUI::WindowName, Module::UITweenType::None);
        EXPECT_TRUE(RunUntil([] { return View<CollectionUI>(CollectionUI::WindowName) != nullptr; }));
        CollectionUI* view = View<CollectionUI>(CollectionUI::WindowName);
        EXPECT_TRUE(view && RunUntil([view] { return view->isOpen; }));
        Idle();
        return view;
    }
    static bool DotShown(CollectionUI* view, int32_t tab) { return view->toggleConfigs[tab].redPoint.Get()->gameObject()->activeSelf(); }
    static bool Previewing() {
        Module::UI3DShow* show = Module::UI3DShow::Instance();
        // The preview is keyed by the window's name, so a model shown for another window does not
        // count.
        return show && show->currModel.contains(CollectionUI::WindowName);
    }
    static CollectionUI* Top() {
        const auto& stack = Module::UIController::Instance().winList();
        // The cast gives null when another kind of window is on top, so comparing the result with
        // a view covers both an empty stack and a different window.
        return stack.empty() ? nullptr : dynamic_cast<CollectionUI*>(stack.back()->viewBase());
    }
};

TEST_F(CollectionUITest, TheWindowLoadsWithEveryCellAndNoBindingError) {
    // Capture starts before the menu is entered, so errors logged while it loads are caught as
    // well.
    engine::LogCapture log;
    ToMenu();
    CollectionUI* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(log.HasError("CollectionUI.prefab"));
    ASSERT_EQ(view->toggleConfigs.size(), 4u);
    size_t cells = 0;
    for (int32_t i = 0; i < 4; ++i) {
        CollectionPlane* page = view->toggleConfigs[i].viewGroup.Get();
        ASSERT_NE(page, nullptr);
        // A tab's index is also the collection type of its page, so the order of the tabs must
        // follow the type numbers 0 to 3.
        for (Collection* c : page->collections) EXPECT_EQ(c->target()->collectionType(), i);
        cells += page->items.size();
    }
    // The pages together must hold one cell for each entry; a smaller sum would mean that an entry
    // has no cell.
    EXPECT_EQ(cells, Collection::collectionList().size());
}

TEST_F(CollectionUITest, OpeningWaitsForTheCellsAndIgnoresEarlierSelections) {
    ToMenu();
    Collection* relic = Entry(20005);
    ASSERT_NE(relic, nullptr);
    relic->SetStation(CollectionStation::NewGet);
    Module::UIController::Instance().Open(CollectionUI::WindowName, Module::UITweenType::None);
    ASSERT_TRUE(RunUntil([] { return View<CollectionUI>(CollectionUI::WindowName) != nullptr; }));
    CollectionUI* view = View<CollectionUI>(CollectionUI::WindowName);
    ASSERT_FALSE(view->isOpen);
    CollectionPlane* page = view->toggleConfigs[0].viewGroup.Get();
    ASSERT_TRUE(RunUntil([page] { return !page->items.empty(); }));
    // The cells may all be finished by the time the wait above ends, and the window is then open
    // already. The early selection is tried only while it still has to be ignored.
    if (!view->isOpen) {
        view->OnSelectItem(page->items[0]);
        EXPECT_EQ(view->currentItem, nullptr) << "ignored before the window is open";
        // An ignored selection must leave the entry new, or its mark would be lost without the
        // player having seen it.
        EXPECT_EQ(relic->station(), CollectionStation::NewGet);
    }
    ASSERT_TRUE(RunUntil([view] { return view->isOpen; }));
    EXPECT_TRUE(view->initComplete);
    engine::CanvasGroup* cells = view->itemsCanvas.Get();
    ASSERT_TRUE(RunUntil([cells] { return cells->interactable; }, 120));
    EXPECT_FLOAT_EQ(cells->alpha, 1.0f);
    EXPECT_TRUE(cells->blocksRaycasts);
}

TEST_F(CollectionUITest, SelectingANewEntryMakesItSeenAndClearsItsDots) {
    ToMenu();
    Collection* relic = Entry(20005);
    Collection* resource = Entry(20012);
    ASSERT_TRUE(relic && resource);
    // One new entry on tab 0 and one on tab 2, so that clearing one dot can be told from clearing
    // both.
    relic->SetStation(CollectionStation::NewGet);
    resource->SetStation(CollectionStation::NewGet);
    CollectionUI* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    // The first tab's page selects its first found entry at the opening.
    ASSERT_NE(view->currentItem, nullptr);
    EXPECT_EQ(view->currentItem->target, relic);
    // The selection made by the opening already turned NewGet into Get; no tap was needed.
    EXPECT_EQ(relic->station(), CollectionStation::Get);
    EXPECT_FALSE(view->currentItem->tipObj.Get()->activeSelf());
    EXPECT_FALSE(DotShown(view, 0));
    EXPECT_TRUE(DotShown(view, 2));
    EXPECT_TRUE(Previewing());
    EXPECT_TRUE(view->propShow.Get()->gameObject()->activeSelf());
    const auto anyNew = [] {
        const auto& list = Collection::collectionList();
        return std::any_of(list.begin(), list.end(), [](const auto& c) { return c->redPointIsOn(); });
    };
    EXPECT_TRUE(anyNew()) << "the main menu's dot stays for the other new entry";

    engine::Toggle* tab = view->toggleConfigs[2].toggle.Get();
    // Switching the tab selects an entry on the new page by itself, which marks the second one
    // seen without a separate tap.
    tab->SetIsOn(true);
    Frames(1);
    EXPECT_FALSE(tab->IsInteractable()) << "the selected tab cannot be pressed again";
    EXPECT_TRUE(view->toggleConfigs[0].toggle.Get()->IsInteractable());
    ASSERT_NE(view->currentItem, nullptr);
    EXPECT_EQ(view->currentItem->target, resource);
    EXPECT_EQ(resource->station(), CollectionStation::Get);
    EXPECT_FALSE(DotShown(view, 2));
    EXPECT_FALSE(anyNew()) << "the last new entry takes the main menu's dot with it";
}

TEST_F(CollectionUITest, TheBackKeyClosesTheDescriptionFirstThenTheWindow) {
    ToMenu();
    Entry(20005)->SetStation(CollectionStation::Get);
    CollectionUI* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->currentItem, nullptr);
    view->OpenDesPanel();
    EXPECT_TRUE(view->desPanelObj.Get()->activeSelf());
    EXPECT_FALSE(view->propGroup.Get()->activeSelf());
    const std::string des = Module::Language::GetContent(Entry(20005)->target()->dbData->des);
    EXPECT_EQ(view->propDes.Get()->text, "\n" + des + "\n");
    // The first press is used up by the description: it brings the detail group back and leaves
    // the window open. Only the second press reaches the window, and closing it also drops the
    // preview.
    Back();
    EXPECT_FALSE(view->desPanelObj.Get()->activeSelf());
    EXPECT_TRUE(view->propGroup.Get()->activeSelf());
    EXPECT_EQ(Top(), view) << "the window stays";
    EXPECT_TRUE(view->isOpen);
    Back();
    Idle();
    EXPECT_NE(Top(), view);
    EXPECT_FALSE(view->isOpen);
    EXPECT_FALSE(Previewing());
}

TEST_F(CollectionUITest, ATabWithoutFoundEntriesShowsNoModelAndHidesTheDetailPanel) {
    ToMenu();
    Entry(20005)->SetStation(CollectionStation::Get);
    CollectionUI* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    // Checked before the switch, so that the missing preview afterwards is known to come from
    // changing tabs.
    EXPECT_TRUE(Previewing());
    view->toggleConfigs[1].toggle.Get()->SetIsOn(true);
    Frames(1);
    EXPECT_EQ(view->currentItem, nullptr);
    EXPECT_FALSE(Previewing());
    EXPECT_FALSE(view->propShow.Get()->gameObject()->activeSelf());
    view->OpenDesPanel();
    EXPECT_FALSE(view->desPanelObj.Get()->activeSelf()) << "no description without a selection";
}

}  // namespace
}  // namespace Game
