// The windows of a running level over the real content: the result screens' figures and their
// continuation, the hub's gating, and the map screen's marker, percentage and door markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Graphics.h"
#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/core/StringFormat.h"
#include "game/level/BattleProcedure.h"
#include "game/level/MapCtrl.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/progression/TeachingManager.h"
#include "game/progression/TeachingTestKind.h"
#include "game/screens/MapUI.h"
#include "game/screens/ResultUI.h"
#include "game/screens/SaveAndGiftUI.h"
#include "game/screens/SettingUIBase.h"

namespace Game {
namespace {

// Opens each window over a running level, sets the level's data by hand and compares what the
// window shows. InLevel comes first, because the controllers fetched through
// BattleController::GetCtrl belong to the run. OpenWindow skips the opening tween and waits until
// things are idle, so the fields can be read right after it. Data changed while a window is open
// shows only after an explicit Refresh. The percentage test needs none of this and calls
// MapUI::Percent alone.
class InLevelScreensTest : public Testing::MenuWorld {
protected:
    // The tutorial registry outlives a single test, so lessons registered here are dropped before
    // the world goes down and don't leak into the next test.
    void TearDown() override {
        TeachingManager::Reset();
        MenuWorld::TearDown();
    }
    // The menu, then the first level's run.
    void InLevel() {
        ToMenu();
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    }
    void OpenWindow(const std::string& win, const Module::UIArgs& args = {}) {
        Module::UIController::Instance().Open(win, Module::UITweenType::None, args);
        Idle();
    }
};

TEST_F(InLevelScreensTest, SuccessShowsThePlayTimeInHoursMinutesAndSecondsAndContinuesOnce) {
    InLevel();
    // 3725.7 = 1 x 3600 + 2 x 60 + 5.7, and the expected seconds are 5: the fraction is cut off,
    // as rounding would give 6.
    procedure()->gameTime = 3725.7f;  // 1 h 2 min 5.7 s
    MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    ASSERT_NE(monsters, nullptr);
    monsters->DeadMonster = 4;
    int32_t continued = 0;
    // The lambda is wrapped in std::function<void()> explicitly, since an std::any gives its value
    // back only under the exact stored type; a bare lambda would be stored under its own closure
    // type.
    OpenWindow(SuccessUI::WindowName, {std::function<void()>([&continued] { ++continued; })});
    auto* view = View<SuccessUI>(SuccessUI::WindowName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->timeText.Get()->text, Module::StringFormat::Format(Module::Language::GetContent("1507"), 1, 2, 5));
    EXPECT_EQ(view->difficulty.Get()->text, Module::Language::GetContent("301"));
    EXPECT_EQ(view->killText.Get()->text, "4");
    EXPECT_FALSE(view->canPhysicExit);
    view->OnClickDoneBtn();
    // The second press comes with no frame in between, so the single count shows that the
    // continuation is used up by the first press itself.
    view->OnClickDoneBtn();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(InLevelScreensTest, AResultScreenOpenedWithoutAnActionOnlyHides) {
    InLevel();
    // A string in the place of the action: the argument is there but has the wrong type, and the
    // screen must still open and close.
    OpenWindow(FailUI::WindowName, {std::string("not an action")});
    auto* view = View<FailUI>(FailUI::WindowName);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->canPhysicExit);
    view->OnClickDoneBtn();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(InLevelScreensTest, TheHubGatesTheWeaponButtonByOwnedWeaponsAndTheAmmunitionButtonByItsTutorial) {
    // The fire lesson registered and not done; the upgrade lesson unregistered (done).
    std::vector<std::string> lessons;
    Testing::StepsTeaching::Register(TeachingName::WeaponFire, 1, &lessons);
    InLevel();
    // A weapon rig owning nothing, then a pistol.
    engine::SceneObject* rig = engine::World::Current()->CreateObject("Rig");
    auto* weapons = rig->AddComponent<GameWeaponManager>();
    weapons->SetEnabled(false);
    auto* pistol = engine::World::Current()->CreateObject("Pistol", rig->transform())->AddComponent<Weapon>();
    pistol->SetEnabled(false);
    OpenWindow(SaveAndGiftUI::WindowName);
    auto* hub = View<SaveAndGiftUI>(SaveAndGiftUI::WindowName);
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->weaponBtn.Get()->IsInteractable());
    EXPECT_FALSE(hub->bulletBtn.Get()->IsInteractable());
    EXPECT_TRUE(hub->saveBtn.Get()->IsInteractable());
    // Added straight to the list, which tells the hub nothing; the button changes only with the
    // Refresh that follows.
    weapons->ownWeapon.emplace_back(pistol);
    hub->Refresh({});
    EXPECT_TRUE(hub->weaponBtn.Get()->IsInteractable());
    // Owning a weapon must not open the ammunition button as well: the two conditions are
    // separate.
    EXPECT_FALSE(hub->bulletBtn.Get()->IsInteractable());
    // The fire lesson done: the next refresh lets the ammunition button be pressed.
    Teaching* fire = TeachingManager::Get(TeachingName::WeaponFire);
    ASSERT_NE(fire, nullptr);
    fire->StartTeaching(false);
    // The lesson was registered with one step, so this single advance completes it.
    fire->NextTeachingStep("Click FireBtn");
    hub->Refresh({});
    EXPECT_TRUE(hub->bulletBtn.Get()->IsInteractable());
}

TEST_F(InLevelScreensTest, SaveAndExitAsksFirstThenSavesLeavesAndTheMenuOffersToContinue) {
    Module::LocalFileMgr::SetInt(MainUI::IntroSeenKey, 1);
    InLevel();
    OpenWindow(BattleSettingUI::WindowName);
    auto* settings = View<BattleSettingUI>(BattleSettingUI::WindowName);
    ASSERT_NE(settings, nullptr);
    settings->OnUISetting();
    // Looked at before Idle, while the layout editor is still waiting in the queue; once it opens,
    // the entry with its arguments is no longer there to check.
    const auto& queued = Module::UIController::Instance().readyOpenWindow();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().ui->winName(), SettingUIBase::LayoutEditor);
    EXPECT_EQ(std::any_cast<std::string>(queued.back().args.at(0)), "半透");
    Idle();
    Back();  // the layout editor, unchanged, leaves at once
    Idle();

    const std::string exit = "UIRoot/Canvas/Windows/BattleSettingUI/Panel/exitBtn";
    Tap(exit);
    EXPECT_EQ(BoxContent(), Module::Language::GetContent("712"));
    Tap(std::string(Box) + "Buttons/Button1");  // 703: still in the level
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    ASSERT_NE(procedure(), nullptr);
    EXPECT_FALSE(BattleController::Instance().isLeaving());
    Tap(exit);
    Tap(std::string(Box) + "Buttons/Button0");  // 713
    ASSERT_TRUE(RunUntil([this] { return !procedure(); }, 300));
    EXPECT_TRUE(std::filesystem::exists(root / "SaveData"));
    ASSERT_TRUE(RunUntil([] { return View() && Shown(std::string(Menu) + "mainPanel/continueBtn"); }, 300));
    Idle();
    // Emptied so that the search below can match only the start made by the continue button, not
    // an entry from the earlier run.
    journal.clear();
    Tap(std::string(Menu) + "mainPanel/continueBtn");
    ASSERT_TRUE(RunUntil([this] { return procedure() && procedure()->isStartFight; }));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "StartBattle FromSave"), journal.end());
}

TEST(MapUIPercentTest, TakenSharesRoundToTheNearestWholePercentHalvesToEven) {
    struct Case {
        float share;
        int32_t percent;
    };
    // 0.125 and 0.375 are exact in binary, so they land on true halves: 12.5 goes down to 12 and
    // 37.5 up to 38, the even neighbour each time. Rounding halves up would give 13 for the first.
    for (const Case c : {Case{0.125f, 12}, Case{0.375f, 38}, Case{0.0f, 0}, Case{1.0f, 100}, Case{0.333f, 33}, Case{0.5f, 50}})
        EXPECT_EQ(MapUI::Percent(c.share), c.percent) << c.share;
    // Not-a-number needs an answer of its own, because converting it to an integer is undefined in
    // C++.
    EXPECT_EQ(MapUI::Percent(std::nanf("")), 0);
}

TEST_F(InLevelScreensTest, TheMapTurnsTheMarkerAgainstTheHeadingAndShowsTheOffDoors) {
    InLevel();
    MapCtrl* map = BattleController::GetCtrl<MapCtrl>();
    ASSERT_NE(map, nullptr);
    OpenWindow(MapUI::WindowName);
    auto* view = View<MapUI>(MapUI::WindowName);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->renderBuffer, nullptr);
    EXPECT_EQ(view->renderBuffer->width(), MapUI::BufferWidth);
    EXPECT_EQ(view->renderBuffer->height(), MapUI::BufferHeight);
    EXPECT_TRUE(Shown("UIRoot/Canvas/Windows/MapUI/Map0"));
    EXPECT_FALSE(Shown("UIRoot/Canvas/Windows/MapUI/Map1"));
    ASSERT_FALSE(engine::Graphics::blits().empty());
    const engine::BlitRecord& blit = engine::Graphics::blits().back();
    EXPECT_EQ(blit.destination, view->renderBuffer->name());
    ASSERT_NE(blit.values, nullptr);
    EXPECT_EQ(blit.values->shader(), "UI/Blur") << "the walked mask goes through the blur";
    EXPECT_FLOAT_EQ(blit.values->GetFloat("_BlurSize"), 2.0f);
    EXPECT_EQ(view->mapCofigs[0].maskImage.Get()->texture, view->renderBuffer);
    EXPECT_EQ(view->progress.Get()->text, std::to_string(MapUI::Percent(map->GetMapProgress())) + "%");
    EXPECT_EQ(view->mapName.Get()->text, Module::Language::GetContent("7301"));

    // The run of this build places no player body: a bare one stands in the first area.
    Player* player = engine::World::Current()->CreateObject("Player")->AddComponent<Player>();
    ASSERT_EQ(Player::player(), player);
    player->transform()->SetEulerAngles({0, 90, 0});
    PropsBase* door = map->doorDic.at("102").Get()->prop();
    ASSERT_NE(door, nullptr);
    // The station is a set of flags: Off is added with | and later removed with & ~, which leaves
    // the door's other flags as they were.
    door->station = door->station | PropsStation::Off;
    view->Refresh({});
    const engine::Vector3 turned = view->playerPos.Get()->transform()->localEulerAngles();
    // The engine may report the angle as -90 or as 270. Adding 360 and taking the remainder maps
    // both to 270: -90 + 360 = 270, and 270 + 360 = 630, which leaves 270.
    EXPECT_NEAR(std::fmod(turned.z + 360.0f, 360.0f), 270.0f, 0.01f) << "-90 degrees about the screen axis";
    const engine::Vector2 p = map->GetPlayerPos();
    const engine::Vector2 placed = view->playerPos.Get()->anchoredPosition();
    // The player's position is scaled by 1840 across and 990 up, so 0.5, 0.5 would land at 920,
    // 495.
    EXPECT_NEAR(placed.x, p.x * 1840.0f, 0.01f);
    EXPECT_NEAR(placed.y, p.y * 990.0f, 0.01f);
    EXPECT_TRUE(Shown("UIRoot/Canvas/Windows/MapUI/Map0/Door102"));
    door->station = door->station & ~PropsStation::Off;
    view->Refresh({});
    EXPECT_FALSE(Shown("UIRoot/Canvas/Windows/MapUI/Map0/Door102"));

    // The back key hides the area's map as the button does.
    engine::Transform* area = view->mapCofigs[0].mapRoot.Get();
    // Fetched before the back key is pressed, so the area's own object can still be checked once
    // the window has closed.
    ASSERT_NE(area, nullptr);
    Back();
    Idle();
    EXPECT_FALSE(area->gameObject()->activeSelf());
}

TEST_F(InLevelScreensTest, AnAreaOutsideTheLayoutDrawsNothing) {
    InLevel();
    MapCtrl* map = BattleController::GetCtrl<MapCtrl>();
    ASSERT_NE(map, nullptr);
    map->currentID = "7";
    // The record of blits isn't empty at this point for certain, so the count before opening
    // serves as the baseline: an unknown area must add none.
    const size_t blits = engine::Graphics::blits().size();
    OpenWindow(MapUI::WindowName);
    EXPECT_EQ(engine::Graphics::blits().size(), blits);
    EXPECT_FALSE(Shown("UIRoot/Canvas/Windows/MapUI/Map0"));
    EXPECT_FALSE(Shown("UIRoot/Canvas/Windows/MapUI/Map1"));
}

}  // namespace
}  // namespace Game
