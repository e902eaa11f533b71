// The main menu over the real start-up and content: new game on a fresh install and after it,
// continue, the new-difficulty payload, the back key, clearing the data, and the buttons each
// channel shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Application.h"
#include "framework/actor/GlobleTrigger.h"
#include "framework/assets/Config.h"
#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/LocalSave.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/player/PlayerCtrl.h"
#include "game/shell/GamePlay.h"
#include "game/screens/NewDifficulty.h"

namespace Game {
namespace {

using Module::UIController;

// Drives the main menu with taps, back-key presses and stepped frames, then reads the result from
// window state, the running mission, stored preferences and files on disk. MenuWorld supplies the
// boot and the input; this fixture adds the mission check and text lookup that the tests share.
// Channel overrides and stored preferences are set before the boot, so that the menu opens with
// them in place. Two parameterised suites build on it: one runs each way of being past the intro,
// the other takes one row of expected buttons per channel.
class MainUITest : public Testing::MenuWorld {
protected:
    void TearDown() override {
        // The entry is reached through PlayerCtrl, not held by this fixture, so destroying the
        // fixture would not empty it and the next test in the process could start with it.
        PlayerCtrl::entry() = {};
        MenuWorld::TearDown();
    }
    static std::string Text(const char* key) { return Module::Language::GetContent(key); }
    // HasInstance comes first so that the question can be asked on the menu, where no level
    // exists; Instance() is reached only when there is one.
    bool InRun(int32_t mission) const {
        return BattleController::HasInstance() && BattleController::Instance().missionId() == mission;
    }
};

TEST_F(MainUITest, ANewGameOnAFreshInstallPlaysTheIntroThenEntersTheFirstLevelFromItsStart) {
    ToMenu();
    // The key's absence is what makes this a fresh install; the same key has to read 1 once the
    // level is entered.
    EXPECT_FALSE(Module::LocalFileMgr::ContainKey(MainUI::IntroSeenKey));
    Tap(std::string(Menu) + "mainPanel/newgameBtn");
    EXPECT_FALSE(Shown("UIRoot/Canvas/Windows/MainUI")) << "the menu hides while the intro plays";
    EXPECT_FALSE(InRun(17001));
    // The intro: 13.3 s to the end of the menu scene's 16.3 s timeline.
    Frames(80);
    // The remaining 3.0 s are about 90 frames at 30 a second. After 80 the level must not have
    // been entered, and the 40 more allowed below reach 120, past the end of the timeline.
    EXPECT_FALSE(InRun(17001));
    ASSERT_TRUE(RunUntil([this] { return InRun(17001); }, 40));
    EXPECT_EQ(Module::LocalFileMgr::GetInt(MainUI::IntroSeenKey), 1);
    // A controller holding the mission does not yet mean that the fight has begun, so that is
    // waited for separately. The null test covers the frames before a procedure exists.
    ASSERT_TRUE(RunUntil([this] { return procedure() && procedure()->isStartFight; }));
    EXPECT_EQ(procedure()->mission->id(), 17001);
}

// The flag picks which one of the two conditions is set up, so each is shown to be enough without
// the other.
class MainUIPanelTest : public MainUITest, public ::testing::WithParamInterface<bool> {};

// true: the opening story played in this process; false: the intro is recorded.
TEST_P(MainUIPanelTest, ANewGameAfterTheIntroOrOnceTheStoryPlayedOpensTheLevelPanel) {
    if (!GetParam()) Module::LocalFileMgr::SetInt(MainUI::IntroSeenKey, 1);
    ToMenu();
    // Changed on the running GamePlay after the boot. The intro key stays unwritten in this case,
    // so the flag alone has to lead to the panel.
    if (GetParam()) GamePlay::Instance()->firstGame = false;
    EXPECT_FALSE(Shown(std::string(Menu) + "levelPanel"));
    Tap(std::string(Menu) + "mainPanel/newgameBtn");
    EXPECT_TRUE(Shown(std::string(Menu) + "levelPanel"));
    EXPECT_TRUE(Shown("UIRoot/Canvas/Windows/MainUI"));
    // 120 frames is the 80 + 40 that the intro test allows, so an intro started by mistake would
    // have entered the level by now.
    Frames(120);
    EXPECT_FALSE(InRun(17001));
    Tap(std::string(Menu) + "levelPanel/levelBackBtn");
    EXPECT_FALSE(Shown(std::string(Menu) + "levelPanel"));
}

INSTANTIATE_TEST_SUITE_P(Both, MainUIPanelTest, ::testing::Bool());

TEST_F(MainUITest, ContinueIsHiddenWithoutASaveAndContinuesTheSavedLevel) {
    Module::LocalFileMgr::SetInt(MainUI::IntroSeenKey, 1);
    ToMenu();
    // Checked before the level is played, so the hidden button is tied to the missing save.
    EXPECT_FALSE(Module::LocalSave::hasSave());
    EXPECT_FALSE(Shown(std::string(Menu) + "mainPanel/continueBtn"));
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController::Instance().Save(SaveFlag::None);
    Frames(2);
    ASSERT_TRUE(Module::LocalSave::hasSave());
    ASSERT_TRUE(Leave(OutGameStation::Break));
    Idle();
    // The menu has to be back after leaving the level, or the taps below would have no target.
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(Shown(std::string(Menu) + "mainPanel/continueBtn"));
    // Enter above started the same mission, so its entries are dropped; what is found below can
    // only come from the continue button.
    journal.clear();
    Tap(std::string(Menu) + "mainPanel/continueBtn");
    ASSERT_TRUE(RunUntil([this] { return procedure() && procedure()->isStartFight; }));
    EXPECT_EQ(procedure()->mission->id(), 17001);
    // The mission id would be 17001 for a restart too; this entry is what tells a resumed run from
    // a new one.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "StartBattle FromSave"), journal.end());
}

TEST_F(MainUITest, AHarderLevelUnlockedPopsUpNewDifficultyOnce) {
    ToMenu();
    Mission* hard = Mission::Find(17002);
    ASSERT_NE(hard, nullptr);
    // The payload is the mission pointer itself, which is why the popup's mission is later
    // compared by address.
    Module::GlobleTrigger::AddTrigger(std::string(Mission::MissionCompleteTrigger), {std::any(hard)});
    // The menu was already open when the trigger was added, so it is opened again to pick the
    // payload up. The same call further down finds nothing left and must leave the menu on top.
    UIController::Instance().Open(MainUI::WindowName, Module::UITweenType::None);
    Idle();
    auto* popup = View<NewDifficulty>(NewDifficulty::WindowName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mission, hard);
    EXPECT_EQ(UIController::Instance().currentUI()->winName(), NewDifficulty::WindowName);
    ASSERT_NE(popup->title.Get(), nullptr);
    EXPECT_EQ(popup->title.Get()->text, hard->GetText(Mission::Title));
    Tap("UIRoot/Canvas/TopWindow/NewDifficulty/Panel/back");
    Idle();
    EXPECT_EQ(UIController::Instance().currentUI()->winName(), MainUI::WindowName);
    UIController::Instance().Open(MainUI::WindowName, Module::UITweenType::None);
    Idle();
    EXPECT_EQ(UIController::Instance().currentUI()->winName(), MainUI::WindowName) << "the payload is taken once";
}

TEST_F(MainUITest, TheBackKeyAnswersTheBoxThenClosesThePanelThenOnlyAsks) {
    ToMenu();
    // The plain menu: the quit question; back answers its cancel choice, so nothing quits.
    Back();
    EXPECT_EQ(BoxContent(), Text("711"));
    // The first press raised the question and this one answers it; the quit flag must still be
    // false afterwards.
    Back();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // The panel open: back closes only the panel.
    View()->levelPanel.Get()->SetActive(true);
    Back();
    EXPECT_FALSE(Shown(std::string(Menu) + "levelPanel"));
    // One press does one thing: having closed the panel, it must not raise the quit question as
    // well.
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    // Another box up (the gallery's lock notice): back closes it and nothing else happens.
    Tap(std::string(Menu) + "mainPanel/otherBtn");
    // With the first level not complete, the gallery button answers with a notice;
    // TheGalleryOpensOnceTheFirstLevelIsComplete covers the other outcome.
    EXPECT_EQ(BoxContent(), Text("725"));
    Back();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_TRUE(Shown("UIRoot/Canvas/Windows/MainUI"));
    // The quit button quits.
    Back();
    // Button0 is the confirming choice, where the back key took the cancelling one.
    Tap(std::string(Box) + "Buttons/Button0");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MainUITest, ClearingTheDataLeavesNoPreferenceDatabaseOrSaveAndOnlyQuits) {
    // The clear button is not shown on every channel; TapTap is one that has it, and the override
    // has to precede the boot.
    Module::Config::OverrideChannel(Module::ChannelType::TapTap);
    Module::LocalFileMgr::SetInt(MainUI::IntroSeenKey, 1);
    ToMenu();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController::Instance().Save(SaveFlag::None);
    ASSERT_TRUE(Leave(OutGameStation::Break));
    Idle();
    // Both must exist first, otherwise their absence at the end would prove nothing about the
    // clearing.
    ASSERT_TRUE(std::filesystem::exists(root / "Data.db"));
    ASSERT_TRUE(std::filesystem::exists(root / "SaveData"));
    Tap(std::string(Menu) + "mainPanel/clearData");
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    // Back answers "取消": nothing is deleted.
    Back();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_TRUE(std::filesystem::exists(root / "Data.db"));
    // Cancelling closed the first box, so the question is raised anew before it is confirmed with
    // Button0.
    Tap(std::string(Menu) + "mainPanel/clearData");
    Tap(std::string(Box) + "Buttons/Button0");
    Frames(2);
    // From here the restart notice can be left only through its button: the back key is switched
    // off, and the press below must neither quit nor close the box.
    EXPECT_FALSE(UIController::Instance().canPhysiceback());
    EXPECT_EQ(BoxContent(), "请重新启动游戏");
    EXPECT_FALSE(std::filesystem::exists(root / "prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(root / "Data.db"));
    EXPECT_FALSE(std::filesystem::exists(root / "SaveData"));
    // Asked through the manager as well as on disk, since a value still held in memory would
    // survive the deletion of the file.
    EXPECT_FALSE(Module::LocalFileMgr::ContainKey(MainUI::IntroSeenKey));
    Back();
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "the back key is off";
    Tap(std::string(Box) + "Buttons/Button0");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MainUITest, TheGalleryOpensOnceTheFirstLevelIsComplete) {
    // The station is set before the menu is made, so the lock is already gone when the menu first
    // shows.
    ToMenuWith(17001, CommonStation::Complete);
    EXPECT_FALSE(Shown(std::string(Menu) + "mainPanel/otherBtn/lockIcon"));
    Tap(std::string(Menu) + "mainPanel/otherBtn");
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_EQ(UIController::Instance().windows().count("ArtUI"), 1u);
}

// Button names are relative to mainPanel. Shown is also false for a path that finds no object, so
// a name in hidden checks something only if it is spelled as in the scene.
struct ChannelCase {
    Module::ChannelType channel;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

class MainUIChannelTest : public MainUITest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(MainUIChannelTest, EachChannelShowsItsOwnButtons) {
    const ChannelCase& c = GetParam();
    Module::Config::OverrideChannel(c.channel);
    ToMenu();
    for (const std::string& name : c.shown) EXPECT_TRUE(Shown(std::string(Menu) + "mainPanel/" + name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(Shown(std::string(Menu) + "mainPanel/" + name)) << name;
    // Expected on every row. Where shown is empty, as for googlePlay, it is the one check that the
    // panel is really up.
    EXPECT_TRUE(Shown(std::string(Menu) + "mainPanel/newgameBtn"));
}

// The last argument names each run after its channel. Names within a suite must be unique, so a
// second row for the same channel would need a different naming scheme.
INSTANTIATE_TEST_SUITE_P(
    Channels, MainUIChannelTest,
    ::testing::Values(ChannelCase{Module::ChannelType::googlePlay, {}, {"ageTipBtn", "clearData", "moreGameBtn", "qqLabel", "iosMoreGame"}},
                      ChannelCase{Module::ChannelType::AppStore, {}, {"ageTipBtn", "clearData", "moreGameBtn", "qqLabel", "iosMoreGame"}},
                      ChannelCase{Module::ChannelType::TapTap, {"ageTipBtn", "clearData"}, {"moreGameBtn", "qqLabel", "iosMoreGame"}},
                      ChannelCase{Module::ChannelType::Oppo, {"ageTipBtn", "clearData", "moreGameBtn", "qqLabel"}, {"iosMoreGame"}},
                      ChannelCase{Module::ChannelType::AppStoreCN, {"ageTipBtn", "clearData", "iosMoreGame"}, {"moreGameBtn", "qqLabel"}}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return Module::Channel::Name(info.param.channel); });

TEST_F(MainUITest, TheInAppPageOpensTheSettingsAddressOnceAndIsForgottenWhenClosed) {
    Module::Config::OverrideChannel(Module::ChannelType::AppStoreCN);
    ToMenu();
    MainUI* menu = View();
    ASSERT_NE(menu, nullptr);
    Tap(std::string(Menu) + "mainPanel/iosMoreGame");
    ASSERT_NE(menu->webView, nullptr);
    EXPECT_EQ(menu->webView->url, "https://www.example.com/tombgame/more");
    EXPECT_TRUE(menu->webView->shown);
    EXPECT_TRUE(menu->webView->zoomEnabled);
    EXPECT_TRUE(menu->webView->toolbarOnTop);
    EXPECT_EQ(Module::LocalFileMgr::GetInt(MainUI::IosMoreGameKey), 1);
    // Kept only to compare addresses: the second tap has to reuse the page already open, leaving
    // one view and not two.
    const engine::WebView* first = menu->webView.get();
    Tap(std::string(Menu) + "mainPanel/iosMoreGame");
    EXPECT_EQ(menu->webView.get(), first);
    ASSERT_EQ(engine::WebView::openViews().size(), 1u);
    // Closed from the page's own side, not through the menu, so the menu has to drop its pointer
    // in response; first must not be followed after this.
    engine::WebView::openViews().front()->Close();
    EXPECT_EQ(menu->webView, nullptr);
}

}  // namespace
}  // namespace Game
