// The bag screens through the window manager with the shipped prefabs, in a running first level:
// the bag opened for a locked prop preselects and uses the fitting item, without one it shows the
// first item with no use button, an empty bag still fades its cells in, counts show from 2 up,
// and the back key closes the description panel before the screen.
#include "game/level/BagUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UI3DShow.h"
#include "game/level/BagDetailUI.h"
#include "game/level/BagInteractiveUI.h"
#include "game/level/BagItem.h"
#include "game/level/Drop.h"
#include "game/level/DropBag.h"
#include "game/level/InteractiveToBag.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/level/OpenBagMatch.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/Player.h"

namespace Game::Testing {
namespace {

using Module::UIController;
using Module::UITweenType;

constexpr int32_t kKey = 20003;    // a tomb key: no count, no use button
constexpr int32_t kBlood = 20014;  // stacks, shows its count, used on the prop it fits
constexpr int32_t kCashDrop = 19006;  // always drops 25 cash
constexpr int32_t kStone = 20015;  // an energy stone

// Runs the bag window inside an entered level, with another window below it to return to. A test
// fills the bag through Put, may build a prop or a player, opens the window and then drives the
// view by toggles, buttons and keys. Opening and closing take several frames, so tests wait on the
// window manager's state before they look at the result.
class BagUITest : public LevelRunWorld {
protected:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
        // The level comes first, because the bag is a controller fetched from the running battle.
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        // A window underneath, as the HUD is in play.
        UIController::Instance().Open("SampleUI", UITweenType::None);
        // Being on top is not enough: the manager must also have stopped being busy, or the next
        // Open would fall into a running transition.
        ASSERT_TRUE(RunUntil([] {
            auto top = UIController::Instance().currentUI();
            return top && top->winName() == "SampleUI" && !UIController::Instance().isBusy;
        }, 60));
    }

    static BagPackCtrl* Bag() { return BattleController::GetCtrl<BagPackCtrl>(); }
    static void Put(int32_t id, int32_t count, std::vector<std::string> keys = {}) {
        // A failed ASSERT leaves this helper only, not the calling test, and it needs a function
        // that returns void.
        ASSERT_EQ(Bag()->PutToBag(PropEntity::GetEntity(id), count, 0, keys, PutBagFlag::NotAnalystic), count);
    }
    static int32_t Held(int32_t id) {
        // Looks at the one item that Find returns and does not add up several separate items of
        // the same entity.
        const BagItem* item = Bag()->Find(PropEntity::GetEntity(id));
        return item ? item->count : 0;
    }

    // A prop of kind T placed with its spawner, initialised with `logical` and `entity`.
    template <typename T>
    static T* PlacedProp(int32_t id, std::vector<std::string> keys, PropsInitLogical logical, PropEntity* entity) {
        engine::SceneObject* object = engine::World::Current()->CreateObject("Creator" + std::to_string(id));
        // The spawner stays inactive until its id, keys, state and model are all filled in, so it
        // does not wake up half configured.
        object->SetActive(false);
        auto* creator = object->AddComponent<PropsCreator>();
        creator->id = id;
        creator->staticLoad = true;
        creator->matchInfo = std::move(keys);
        creator->initLogical = logical;
        engine::SceneObject* model = engine::World::Current()->CreateObject("Model" + std::to_string(id));
        model->transform()->SetParent(object->transform());
        auto* prop = model->AddComponent<T>();
        // The ready-made model is attached by hand. Together with staticLoad this lets LoadModel
        // finish within the call, which is why `loaded` is checked without running a frame.
        creator->props = prop;
        object->SetActive(true);
        bool loaded = false;
        creator->LoadModel([&loaded] { loaded = true; });
        EXPECT_TRUE(loaded);
        prop->Init(creator->initLogical, entity, std::nullopt);  // joins its keys' stores
        return prop;
    }
    // A locked lever of the level that blood opens (its handle missing until matched).
    static PullRodBase* LockedProp() {
        auto* rod = PlacedProp<PullRodBase>(901, {"blood"}, {RunLogicalName::Lock, PropsStation::Locked, {}}, nullptr);
        // Guards the starting state: the later check that the prop is no longer locked means
        // nothing unless it was locked here.
        EXPECT_TRUE(rod->ContainStation(PropsStation::Locked));
        return rod;
    }
    // A player whose energy tops out at 100.
    static Player* ThePlayer() {
        Player* player = engine::World::Current()->CreateObject("Player")->AddComponent<Player>();
        player->playerAtt.energy = 100;
        // Starts full, so a test that needs a usable energy stone has to lower the energy first.
        player->energy = 100;
        return player;
    }

    // Opens the bag (with the prop, when given) and lets the open and the icons settle.
    BagUI* OpenBag(PropsBase* prop = nullptr) {
        Module::UIArgs args;
        // Without a prop the argument list stays empty and the bag opens just for looking.
        if (prop) args.emplace_back(prop);
        UIController::Instance().Open(BagUI::WindowName, UITweenType::None, args);
        EXPECT_TRUE(RunUntil([] { return IsOpen(); }, 60));
        Frames(3);
        auto record = UIController::Instance().Get(BagUI::WindowName);
        // Gives null when the window has no record or its view is of another type, so callers
        // check the result before using it.
        return record ? dynamic_cast<BagUI*>(record->viewBase()) : nullptr;
    }
    static bool IsOpen() {
        // A bag that is covered by another window or still in transition counts as not open.
        auto record = UIController::Instance().currentUI();
        return record && record->winName() == BagUI::WindowName && !UIController::Instance().isBusy;
    }
    // Takes the parents into account: an active object under a hidden parent is not shown. A
    // missing component counts as hidden.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool TitleBarShown(const BagUI* view) { return view->uiTitle && view->uiTitle->gameObject()->activeInHierarchy(); }
    static int32_t CurrentId(const BagUI* view) {
        const BagCell* cell = view->currentCell.Get();
        // 0 stands for no current cell as well as for a current cell without an item.
        return cell && cell->cellEntity ? cell->cellEntity->entity->dbData->ID : 0;
    }
    // Selects the cell holding the row as a tap on it would.
    static void SelectRow(BagUI* view, int32_t id) {
        // Setting the toggle, not currentCell, runs the view's own selection code. Cells without
        // an item are skipped.
        for (const auto& ref : view->cellList)
            if (ref->cellEntity && ref->cellEntity->entity->dbData->ID == id) ref->toggle->SetIsOn(true);
    }
};

TEST_F(BagUITest, ALockedPropPreselectsTheItemThatFitsItWhoseUseOpensItAndClosesTheBag) {
    // The key goes in first so that the fitting blood sits in the second cell. Were it first, a
    // view that simply selected the first cell would pass as well.
    Put(kKey, 1, {"tombkey"});
    Put(kBlood, 2, {"blood"});
    PropsBase* prop = LockedProp();
    ASSERT_NE(prop, nullptr);
    BagUI* view = OpenBag(prop);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->targetProp.Get(), prop);
    EXPECT_EQ(CurrentId(view), kBlood) << "the fitting item's cell is selected";
    EXPECT_TRUE(view->cellList[1]->toggle->isOn());
    EXPECT_FALSE(view->cellList[0]->toggle->isOn());
    EXPECT_TRUE(Shown(view->use.Get()));
    EXPECT_TRUE(TitleBarShown(view));
    EXPECT_TRUE(Shown(view->renderTexture.Get()));
    // The 3D model is registered under the window's name while the bag is open, and the entry has
    // to be gone again after closing.
    EXPECT_EQ(Module::UI3DShow::Instance()->currModel.count("BagUI"), 1u);

    SelectRow(view, kKey);
    EXPECT_EQ(CurrentId(view), kKey);
    EXPECT_FALSE(Shown(view->use.Get())) << "the use button shows only on the fitting item";
    SelectRow(view, kBlood);
    ASSERT_TRUE(Shown(view->use.Get()));

    // One click does three things checked below: it takes one blood (2 to 1), unlocks the prop and
    // closes the window.
    view->use->Click();
    EXPECT_EQ(Held(kBlood), 1) << "one consumed";
    EXPECT_EQ(Held(kKey), 1);
    EXPECT_TRUE(RunUntil([] { return !UIController::Instance().Get(BagUI::WindowName)->isVisiable(); }, 60)) << "the bag closes";
    EXPECT_EQ(UIController::Instance().currentUI()->winName(), "SampleUI");
    // The view object is still there after closing, so it must let go of the prop and the cell;
    // otherwise the next opening could start with the old ones.
    EXPECT_EQ(view->targetProp.Get(), nullptr);
    EXPECT_EQ(view->currentCell.Get(), nullptr);
    EXPECT_EQ(Module::UI3DShow::Instance()->currModel.count("BagUI"), 0u);
    EXPECT_FALSE(prop->ContainStation(PropsStation::Locked)) << "the prop opened";
}

TEST_F(BagUITest, WithoutAFittingItemTheFirstIsShownWithoutTheUseButtonButAnEnergyStoneOffersIts) {
    // The same row as the fitting item elsewhere, but with a key the lever does not have: the keys
    // decide the fit, not the row.
    Put(kBlood, 1, {"otherblood"});
    Put(kKey, 1, {"otherkey"});
    Put(kStone, 2);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    // One point below the cap, 99 of 100, is already enough for the stone to be offered.
    player->energy = player->playerAtt.energy - 1;
    PropsBase* prop = LockedProp();
    BagUI* view = OpenBag(prop);
    ASSERT_NE(view, nullptr);
    // With no fitting item the view falls back to the first cell, yet keeps the use button hidden
    // there.
    EXPECT_EQ(view->targetItem, nullptr);
    EXPECT_EQ(CurrentId(view), kBlood);
    EXPECT_TRUE(view->cellList[0]->toggle->isOn());
    EXPECT_FALSE(Shown(view->use.Get()));
    SelectRow(view, kKey);
    EXPECT_FALSE(Shown(view->use.Get()));
    SelectRow(view, kStone);
    EXPECT_TRUE(Shown(view->use.Get())) << "energy is not full";
    player->energy = player->playerAtt.energy;
    // Selecting another row and then the stone again makes the view decide on the button anew, now
    // with 100 of 100.
    SelectRow(view, kBlood);
    SelectRow(view, kStone);
    EXPECT_FALSE(Shown(view->use.Get())) << "energy is full";
}

TEST_F(BagUITest, AnEnergyStoneUsedInMatchModeIsConsumedAndTheBagStaysOpen) {
    // The stone takes the first cell, so the preselected blood again shows that the fit beats the
    // position.
    Put(kStone, 2);
    Put(kBlood, 1, {"blood"});
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    player->energy = 0;
    PullRodBase* prop = LockedProp();
    BagUI* view = OpenBag(prop);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(CurrentId(view), kBlood) << "the fitting item first";
    SelectRow(view, kStone);
    ASSERT_TRUE(Shown(view->use.Get()));
    // Two become one. The item still exists, so its cell stays selected, and the count label goes
    // because a single item shows none.
    view->use->Click();
    EXPECT_EQ(Held(kStone), 1);
    EXPECT_GT(player->energy, 0.0f);
    EXPECT_EQ(CurrentId(view), kStone) << "the stone's cell stays current";
    EXPECT_EQ(view->cellList[0]->count->gameObject()->activeSelf(), false) << "one left: no count";
    // Uses up the last stone, which removes the item. The blood moves up to the first cell, and
    // since it fits the lever the use button stays.
    view->use->Click();
    EXPECT_EQ(Held(kStone), 0);
    EXPECT_EQ(CurrentId(view), kBlood) << "used up: the grid is refilled and its first cell selected";
    EXPECT_TRUE(Shown(view->use.Get())) << "the blood still fits the prop";
    // Gives a wrongly started closing time to show before the bag is expected to be open still.
    Frames(3);
    EXPECT_TRUE(IsOpen());
    // Using a stone acts on the player alone: the lever remains locked and the blood is not spent.
    EXPECT_TRUE(prop->ContainStation(PropsStation::Locked));
    EXPECT_EQ(Held(kBlood), 1);
}

TEST_F(BagUITest, AnEmptyBagShowsNoTitleAndNoViewButStillFadesItsCellsIn) {
    BagUI* view = OpenBag();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(TitleBarShown(view));
    EXPECT_FALSE(Shown(view->renderTexture.Get()));
    EXPECT_EQ(view->currentCell.Get(), nullptr);
    // The cells exist even with nothing to hold, and each has to be without icon, unselected and
    // closed to taps.
    for (const auto& cell : view->cellList) {
        EXPECT_TRUE(cell->isEmpty());
        EXPECT_FALSE(cell->toggle->interactable());
        EXPECT_FALSE(cell->toggle->isOn());
        EXPECT_FALSE(Shown(cell->icon.Get()));
    }
    // The fade must not depend on an icon arriving, since an empty bag has none to wait for.
    EXPECT_TRUE(RunUntil([view] { return view->alaphCanvas->alpha >= 1.0f; }, 45)) << "one real second";
}

TEST_F(BagUITest, TheCellAreaFadesInOverOneRealSecondOnceTheIconsHaveArrived) {
    Put(kBlood, 1, {"blood"});
    // Opened by hand and not through OpenBag, whose extra frames would let the fade run on before
    // its early value is read.
    UIController::Instance().Open(BagUI::WindowName, UITweenType::None);
    ASSERT_TRUE(RunUntil([] { return IsOpen(); }, 60));
    auto* view = dynamic_cast<BagUI*>(UIController::Instance().Get(BagUI::WindowName)->viewBase());
    ASSERT_NE(view, nullptr);
    // The alpha is read as soon as the window is open, while the fade is still under way.
    EXPECT_LT(view->alaphCanvas->alpha, 1.0f);
    EXPECT_TRUE(RunUntil([view] { return view->alaphCanvas->alpha >= 1.0f; }, 45));
    EXPECT_TRUE(Shown(view->cellList[0]->icon.Get()));
    EXPECT_NE(view->cellList[0]->icon->sprite, nullptr);
}

TEST_F(BagUITest, ACountShowsOnlyFromTwoUpOnARowThatShowsCounts) {
    struct Case {
        int32_t id;
        int32_t count;
        bool shown;
        const char* text;
    };
    // One blood shows no count, five show "5", and five keys show none because their row does not
    // show counts. The last case proves that the amount alone is not enough.
    for (const Case& c : {Case{kBlood, 1, false, ""}, Case{kBlood, 5, true, "5"}, Case{kKey, 5, false, ""}}) {
        // Leaves the row under test as the first item, so cell 0 is the one to look at.
        Bag()->bagList.clear();
        Put(c.id, c.count);
        BagUI* view = OpenBag();
        ASSERT_NE(view, nullptr);
        const BagCell* cell = view->cellList[0].Get();
        EXPECT_EQ(Shown(cell->count.Get()), c.shown) << c.id << " x" << c.count;
        if (c.shown) {
            EXPECT_EQ(cell->count->text, c.text);
        }
        UIController::Instance().Back();
        // The next round opens the same window, so this one has to be hidden first.
        ASSERT_TRUE(RunUntil([] { return !UIController::Instance().Get(BagUI::WindowName)->isVisiable(); }, 60));
    }
}

TEST_F(BagUITest, TheBackKeyClosesTheDescriptionPanelFirstThenTheBag) {
    Put(kStone, 1);
    BagUI* view = OpenBag();
    ASSERT_NE(view, nullptr);
    // Waits for the fade to end, so the alpha of 0 after the click comes from the description
    // panel and not from an unfinished fade.
    ASSERT_TRUE(RunUntil([view] { return view->alaphCanvas->alpha >= 1.0f; }, 45));
    view->detail->Click();
    ASSERT_TRUE(view->desPanle->activeSelf());
    // The bag's panel puts a line break before and after the text.
    EXPECT_EQ(view->propDes->text, "\n" + PropEntity::GetEntity(kStone)->GetText("BagDes") + "\n");
    EXPECT_EQ(view->alaphCanvas->alpha, 0.0f);

    // The first press is used up by the panel. The window stays visible, and the cell area returns
    // to full alpha without fading again.
    engine::Input::TapKey(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_FALSE(view->desPanle->activeSelf());
    EXPECT_EQ(view->alaphCanvas->alpha, 1.0f);
    EXPECT_TRUE(UIController::Instance().Get(BagUI::WindowName)->isVisiable());

    // With the panel already closed, the same key now reaches the window itself.
    engine::Input::TapKey(engine::KeyCode::Escape);
    EXPECT_TRUE(RunUntil([] { return !UIController::Instance().Get(BagUI::WindowName)->isVisiable(); }, 60));
}

TEST_F(BagUITest, TheDescriptionPanelShowsTheBagTextFromTheBagElseThePlainTextAndItsBackHidesIt) {
    Put(kStone, 1);
    BagItem* item = Bag()->bagList.front().get();
    engine::SceneObject* panel = engine::World::Current()->CreateObject("Panel");
    // Kept inactive until the label and the back button are assigned, so the component does not
    // become active without them.
    panel->SetActive(false);
    auto* detailUi = panel->AddComponent<BagDetailUI>();
    auto* label = engine::World::Current()->CreateObject("Description")->AddComponent<Module::Label>();
    label->transform()->SetParent(panel->transform());
    detailUi->description = label;
    auto* back = engine::World::Current()->CreateObject("Back")->AddComponent<Module::UIBtnBase>();
    back->transform()->SetParent(panel->transform());
    detailUi->back = back;
    panel->SetActive(true);
    Frames(1);
    const Module::PropData& row = *item->entity->dbData;
    // The second argument chooses the text: 1 takes the row's bagDes, 0 its des. The label's Key
    // is compared, which keeps the check independent of the language.
    detailUi->Refresh(item, 1);
    EXPECT_EQ(label->Key, row.bagDes);
    detailUi->Refresh(item, 0);
    EXPECT_EQ(label->Key, row.des);
    back->Click();
    EXPECT_FALSE(panel->activeSelf());
}

// The pick-up view over the HUD: the item found is shown with its bag text and the take button;
// the button and the back key both hand it over, granting exactly the same.
class BagInteractiveUITest : public BagUITest {
protected:
    void SetUp() override {
        BagUITest::SetUp();
        engine::Assets::RegisterText("Assets/Bundles/UI/GameUI/GameUI.prefab",
                                     R"({"name": "GameUI", "components": [{"type": "RectTransform"}, {"type": "UIViewBase"}]})");
    }
    static bool ViewOnTop() {
        auto top = UIController::Instance().currentUI();
        return top && top->winName() == BagInteractiveUI::WindowName && !UIController::Instance().isBusy;
    }
    static BagInteractiveUI* View() {
        // To be called once the pick-up window has been opened, since the window's record is used
        // without a null check.
        return dynamic_cast<BagInteractiveUI*>(UIController::Instance().Get(BagInteractiveUI::WindowName)->viewBase());
    }
};

TEST_F(BagInteractiveUITest, TheButtonAndTheBackKeyBothTakeTheItemAlike) {
    // First round by button, second by back key, with the same checks for both. The bag is emptied
    // each time, so one blood is the right amount in either round.
    for (const bool backKey : {false, true}) {
        Bag()->bagList.clear();
        UIController::Instance().Open("GameUI", UITweenType::None);
        ASSERT_TRUE(RunUntil([] {
            auto top = UIController::Instance().currentUI();
            return top && top->winName() == "GameUI" && !UIController::Instance().isBusy;
        }, 60));
        // A different spawner id per round, 911 then 912, so the editor id checked later can only
        // come from the current pick-up.
        auto* blood = PlacedProp<Blood>(backKey ? 912 : 911, {"blood"}, {}, PropEntity::GetEntity(kBlood));
        ASSERT_TRUE(blood->Interactive());
        ASSERT_TRUE(RunUntil([] { return ViewOnTop(); }, 60)) << "back key " << backKey;
        Frames(3);
        BagInteractiveUI* view = View();
        ASSERT_NE(view, nullptr);
        // The cast gives the address of the prop's IBag part, which can differ from the address of
        // the object itself.
        EXPECT_EQ(view->props, static_cast<IBag*>(blood));
        EXPECT_TRUE(Shown(view->tackBtn.Get()));
        EXPECT_FALSE(Shown(view->putToBag.Get()));
        // Here the text gets a single line break at its end, unlike in the bag's panel.
        EXPECT_EQ(view->propDescribe->text, PropEntity::GetEntity(kBlood)->GetText("BagDes") + "\n");
        EXPECT_EQ(Module::UI3DShow::Instance()->currModel.count(BagInteractiveUI::WindowName), 1u);
        // Showing the item does not grant it yet; the blood is handed over when the view is left.
        EXPECT_EQ(Held(kBlood), 0);

        if (backKey) {
            engine::Input::TapKey(engine::KeyCode::Escape);
        } else {
            view->tackBtn->Click();
        }
        ASSERT_TRUE(RunUntil([] {
            auto top = UIController::Instance().currentUI();
            return top && top->winName() == "GameUI" && !UIController::Instance().isBusy;
        }, 90)) << "back to the HUD, back key " << backKey;
        // The HUD being on top does not prove that the pick-up window is hidden, so that is
        // awaited separately before the cleared state is read.
        ASSERT_TRUE(RunUntil([] { return !UIController::Instance().Get(BagInteractiveUI::WindowName)->isVisiable(); }, 90));
        EXPECT_EQ(Held(kBlood), 1) << "back key " << backKey;
        ASSERT_EQ(Bag()->bagList.size(), 1u);
        EXPECT_EQ(Bag()->bagList.front()->editorId, blood->creator->id);
        // A new lever with the key "blood" is built for the check. The item can match it only if
        // the spawner's keys were copied along with it.
        EXPECT_TRUE(Bag()->bagList.front()->CanMatch(LockedProp())) << "the spawner's keys go with the item";
        EXPECT_FALSE(blood->isActive()) << "the prop is taken";
        // The view drops the prop and its 3D model on closing, which the second round relies on
        // when it opens the same window.
        EXPECT_EQ(view->props, nullptr);
        EXPECT_EQ(Module::UI3DShow::Instance()->currModel.count(BagInteractiveUI::WindowName), 0u);
    }
}

TEST_F(BagInteractiveUITest, AThingOnlyLookedAtOffersTheOtherButtonAndGrantsNothing) {
    auto* papyrus = PlacedProp<Papyrus>(921, {}, {}, PropEntity::GetEntity(kKey));
    // Opened directly and not through Interactive; the prop is passed as IBag*, the type in which
    // the view keeps it.
    UIController::Instance().Open(BagInteractiveUI::WindowName, UITweenType::None, {static_cast<IBag*>(papyrus)});
    ASSERT_TRUE(RunUntil([] { return ViewOnTop(); }, 60));
    BagInteractiveUI* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->tackBtn.Get()));
    EXPECT_TRUE(Shown(view->putToBag.Get()));
    view->putToBag->Click();
    // A second click while the window may already be closing must not grant anything either.
    view->putToBag->Click();
    // Lets a delayed grant arrive, so the empty bag below is meaningful.
    Frames(5);
    EXPECT_TRUE(Bag()->bagList.empty());
}

// A drop's first currency of the run: granted at the pick-up, then shown; the take button returns
// to the HUD and grants nothing more.
TEST_F(BagInteractiveUITest, ADropsFirstCurrencyIsShownAndItsButtonReturnsToTheHud) {
    UIController::Instance().Open("GameUI", UITweenType::None);
    ASSERT_TRUE(RunUntil([] {
        auto top = UIController::Instance().currentUI();
        return top && top->winName() == "GameUI" && !UIController::Instance().isBusy;
    }, 60));
    MoneyInfo* cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash);
    ASSERT_NE(cash, nullptr);
    // Amounts are compared with this starting value, so the test does not depend on how much cash
    // the world begins with.
    const int32_t before = cash->count();
    auto drop = std::make_shared<Drop>(kCashDrop);
    DropBag* bag = nullptr;
    drop->GetDropBag({}, [&bag](DropBag* b) { bag = b; });
    // The drop object is handed over through the callback, so the test waits until the pointer is
    // set.
    ASSERT_TRUE(RunUntil([&bag] { return bag != nullptr; }, 10));
    ASSERT_TRUE(bag->Interactive());
    // The cash is already there straight after the pick-up, before the view has come up.
    EXPECT_EQ(cash->count(), before + drop->count);
    ASSERT_TRUE(RunUntil([] { return ViewOnTop(); }, 60));
    BagInteractiveUI* view = View();
    ASSERT_NE(view, nullptr);
    // The view holds the drop, not the DropBag component that was picked up.
    EXPECT_EQ(view->props, static_cast<IBag*>(drop.get()));
    EXPECT_TRUE(Shown(view->tackBtn.Get()));
    view->tackBtn->Click();
    ASSERT_TRUE(RunUntil([] {
        auto top = UIController::Instance().currentUI();
        return top && top->winName() == "GameUI" && !UIController::Instance().isBusy;
    }, 90));
    // Still the same total: with a drop of 25 the balance is up by 25, not by 50, so the button
    // only closes the view.
    EXPECT_EQ(cash->count(), before + drop->count);
}

}  // namespace
}  // namespace Game::Testing
