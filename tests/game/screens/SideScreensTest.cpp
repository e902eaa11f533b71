// The gallery, rank and mod screens over the real content: the gallery's back levels, rows with a medal for the first places and the
// number from the fourth, the list empty at every open, the name entry opening with its bindings,
// and the mod notice's value, copied-notice fade and quit.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/StringFormat.h"
#include "game/screens/ArtUI.h"
#include "game/screens/ModUI.h"
#include "game/screens/RankItem.h"
#include "game/screens/RankUI.h"

namespace Game {
namespace {

// Opens the gallery, rank, name-entry and mod windows straight through the window manager, without
// going through the menu's buttons, and then calls the views' own handlers. Each window test boots
// to the menu first, then opens its window while error log entries are being collected, so a
// broken binding shows up as a logged error even if the view exists. The rank row is the
// exception: it is instantiated from its prefab and filled directly. Closed windows are checked
// through the same view pointer, since closing deactivates the view.
class SideScreensTest : public Testing::MenuWorld {
protected:
    // Collects error entries only from the open request until the manager is idle. The sink refers
    // to the caller's vector, so it is removed before returning; errors logged later are not
    // recorded. The result is null if the window is missing or its view is not a T.
    template <class T>
    T* OpenLogged(const std::string& win, std::vector<std::string>& errors, const Module::UIArgs& args = {}) {
        const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
        });
        Module::UIController::Instance().Open(win, Module::UITweenType::None, args);
        Idle();
        engine::Log::RemoveSink(sink);
        return View<T>(win);
    }
};

TEST_F(SideScreensTest, TheFirstPlaceShowsItsMedalAndTheFourthItsNumber) {
    ToMenu();
    engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/UI/RankUI/RankItem.prefab", nullptr);
    ASSERT_NE(o, nullptr);
    auto* row = o->GetComponent<RankItem>();
    ASSERT_NE(row, nullptr);
    // One medal for each of the first three places; the row switches to a number from index 3 on.
    ASSERT_EQ(row->rank.size(), 3u);
    // The place counts from 0, so this is the winner. 3725 s is 1 h 2 min 5 s, which exercises
    // every part of the time text.
    row->SetItem(0, "A", 3725);
    EXPECT_TRUE(row->rank[0].Get()->activeSelf());
    EXPECT_FALSE(row->rank[1].Get()->activeSelf());
    EXPECT_FALSE(row->rank2.Get()->gameObject()->activeSelf());
    EXPECT_EQ(row->name.Get()->text, "A");
    EXPECT_EQ(row->time.Get()->text, Module::ExtendUtil::ToTimeShow(3725, Module::Language::GetContent("1612")));
    // The same row is filled again, so the medal left on by the first call has to be turned off.
    // Index 3 reads "4".
    row->SetItem(3, "B", 5);
    EXPECT_EQ(row->rankIndex, 3);
    for (const auto& medal : row->rank) EXPECT_FALSE(medal.Get()->activeSelf());
    EXPECT_TRUE(row->rank2.Get()->gameObject()->activeSelf());
    EXPECT_EQ(row->rank2.Get()->text, "4");
}

TEST_F(SideScreensTest, TheRankListOpensEmptyWhateverButtonOpenedIt) {
    ToMenu();
    std::vector<std::string> errors;
    auto* view = OpenLogged<RankUI>(RankUI::WindowName, errors, {std::any(2)});
    ASSERT_NE(view, nullptr);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(view->cache.empty());
    EXPECT_EQ(view->content.Get()->childCount(), 0);
    view->OnBack();
    Idle();
    // The view object outlives the close and is merely inactive, which is why it can still be
    // asked.
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(SideScreensTest, TheNameEntryOpensWithItsBindings) {
    ToMenu();
    std::vector<std::string> errors;
    auto* view = OpenLogged<RankInputUI>(RankInputUI::WindowName, errors);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_NE(view->inputField.Get(), nullptr);
    EXPECT_NE(view->ok.Get(), nullptr);
}

TEST_F(SideScreensTest, TheModNoticeShowsTheValueFadesTheCopiedNoticeInAndQuits) {
    ToMenu();
    std::vector<std::string> errors;
    auto* view = OpenLogged<ModUI>(ModUI::WindowName, errors, {std::string("A-17")});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(view->des.Get()->text, Module::StringFormat::Format(Module::Language::GetContent("738"), "A-17"));
    EXPECT_FLOAT_EQ(view->tips.Get()->color.a, 0);
    view->OnCopy();
    // Checked before any frame runs: the notice must fade in, not jump to full opacity. At 30
    // frames a second 3 s is about 90 frames, well within the 200 allowed.
    EXPECT_LT(view->tips.Get()->color.a, 1);
    EXPECT_TRUE(RunUntil([view] { return view->tips.Get()->color.a >= 1.0f; }, 200)) << "3 s of real time";
    view->OnQUit();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(SideScreensTest, GalleryBackClosesThePanelThenTheNameListThenLeaves) {
    ToMenu();
    std::vector<std::string> errors;
    auto* view = OpenLogged<ArtUI>(ArtUI::WindowName, errors);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    view->OpenArtPanel();
    view->ViewItem(1);
    EXPECT_EQ(view->viewText.Get()->text, Module::Language::GetContent("1009"));
    EXPECT_FALSE(view->itemsGroup.Get()->activeSelf());
    // Opened while the art panel is still up, so two layers are open and the order in which back
    // closes them can be seen: the panel first, the list second.
    view->OpenNameList();
    Frames(30);
    EXPECT_NE(view->namesRoot.Get()->anchoredPosition().y, view->startPos.y) << "scrolling after its delay";
    view->OnClickBackBtn();
    EXPECT_FALSE(view->artPanel.Get()->activeSelf());
    EXPECT_TRUE(view->nameList.Get()->activeSelf());
    view->OnClickBackBtn();
    EXPECT_FALSE(view->nameList.Get()->activeSelf());
    EXPECT_FLOAT_EQ(view->namesRoot.Get()->anchoredPosition().y, view->startPos.y);
    // Being back at the start could be a reset with the scroll still running; another 30 frames,
    // enough to move it earlier, show that it no longer does.
    Frames(30);
    EXPECT_FLOAT_EQ(view->namesRoot.Get()->anchoredPosition().y, view->startPos.y) << "the scroll stopped";
    // With both layers closed, the third press has nothing left but the window itself.
    view->OnClickBackBtn();
    Idle();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Game
