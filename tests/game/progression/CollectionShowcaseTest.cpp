// The collection showcase over the shipped catalogue: a page lists its entries found first, each
// group by index, and selects nothing while none is found; the detail panel shows a weapon's skin
// cells, explains a locked skin, equips a found one and hides the skins for any other entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../commerce/MoneyWorld.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/WidgetComponents.h"
#include "game/level/EventKey.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/Collection.h"
#include "game/progression/CollectionItem.h"
#include "game/progression/CollectionPlane.h"
#include "game/progression/CollectionPropShow.h"
#include "game/progression/CollectionSkinItem.h"
#include "game/progression/ProgressionComponents.h"

namespace Game {
namespace {

using Module::SkinStation;

// Builds showcase pages and a detail panel in code over the real catalogue and drives them by
// unlocking props, pressing toggles and clicking skin cells. Page creates the cells of one kind
// and records each selection the page announces, and Panel wires up only the parts the tests look
// at. Unlocking changes the entry, but the page's order and icons follow only after Refesh. Skin
// cells have to be added to the panel and given frames to arrive before RefeshProp can show them.
class CollectionShowcaseTest : public Testing::MoneyWorld {
protected:
    void SetUp() override {
        MoneyWorld::SetUp();
        Module::RegisterWidgetComponents();
        RegisterProgressionComponents();
        // Entries are made from the props in the catalogue, so this has to follow the base set-up.
        Collection::Init(std::make_shared<Module::AsyncLoadProcess>());
    }
    void TearDown() override {
        // Entries listen to their props, so they go before the base tear-down takes the world
        // apart.
        Collection::Reset();
        MoneyWorld::TearDown();
    }

    // A page with its cells' group, filled with the entries of one kind in list order.
    CollectionPlane* Page(int32_t kind) {
        engine::SceneObject* object = world->CreateObject("Page" + std::to_string(kind));
        auto* page = object->AddComponent<CollectionPlane>();
        engine::SceneObject* root = world->CreateObject("Items", object->transform());
        auto* group = root->AddComponent<Module::UIToggleGroup>();
        // The group must not turn on a toggle by itself, or it would pre-empt the page's own first
        // selection.
        group->startSetDefault = false;
        // Starts permissive. Refesh is expected to turn this off once the page has a found entry.
        group->allowSwitchOff = true;
        page->itemRoot = engine::Ref<engine::Transform>(root->transform());
        int arrived = 0, asked = 0;
        for (auto& c : Collection::collectionList()) {
            if (c->target()->collectionType() != kind) continue;
            ++asked;
            page->CreatItem(c.get(), [&arrived] { ++arrived; });
        }
        // Cells arrive through a callback, possibly some frames later. The callbacks write to the
        // local counter, so they have to be done before this function returns, and the check below
        // reports any that are not.
        for (int i = 0; i < 20 && arrived < asked; ++i) Frames(1);
        EXPECT_EQ(arrived, asked);
        // Added after the cells exist, so only later selections are recorded. A null cell is
        // stored as 0, which makes the announcement of an empty selection visible in the list.
        page->onSelectItem.Add([this](CollectionItem* item) { announced.push_back(item ? item->target->target()->dbData->ID : 0); });
        return page;
    }
    // The detail panel with its name, skin area and grid.
    CollectionPropShow* Panel() {
        engine::SceneObject* object = world->CreateObject("Panel");
        auto* panel = object->AddComponent<CollectionPropShow>();
        engine::SceneObject* name = world->CreateObject("Name", object->transform());
        panel->propName = engine::Ref<engine::Text>(name->AddComponent<engine::Text>());
        engine::SceneObject* area = world->CreateObject("Skins", object->transform());
        panel->skinItemRoot = engine::Ref<engine::SceneObject>(area);
        // The grid sits inside the skin area, so hiding the area takes the cells off the screen
        // without touching their own active flags.
        engine::SceneObject* grid = world->CreateObject("Grid", area->transform());
        grid->AddComponent<Module::UIToggleGroup>()->allowSwitchOff = true;
        panel->itemGrid = engine::Ref<engine::Transform>(grid->transform());
        return panel;
    }
    // Reads the page's own list. The order on screen is the sibling index, which the tests compare
    // separately.
    static std::vector<int32_t> Order(const CollectionPlane& page) {
        std::vector<int32_t> ids;
        for (const CollectionItem* item : page.items) ids.push_back(item->target->target()->dbData->ID);
        return ids;
    }
    static CollectionItem* Cell(const CollectionPlane& page, int32_t id) {
        for (CollectionItem* item : page.items)
            if (item->target->target()->dbData->ID == id) return item;
        return nullptr;
    }
    // Tests the object's own flag and not its parents', so an icon inside a hidden area can still
    // count as shown.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.Get()->activeSelf(); }
    template <class G>
    static bool Shown(const engine::Ref<G>& g) { return g.Get()->gameObject()->activeSelf(); }
    static SkinEntity* Skin(int32_t id) { return WeaponManager::allSkins().at(id).get(); }
    // Returns -1 when the skin has no save row, which keeps a missing row apart from a saved
    // station.
    static int32_t SavedSkin(int32_t id) {
        auto row = Module::DataMgr::Instance().GetSqlService<Module::SkinSaveData>().Where(
            [id](const Module::SkinSaveData& r) { return r.skinID == id; });
        return row ? row->station : -1;
    }

    std::vector<int32_t> announced;
};

TEST_F(CollectionShowcaseTest, APageWithoutFoundEntriesSelectsNothingAndLetsEveryToggleBeOff) {
    CollectionPlane* relics = Page(0);
    relics->Refesh();
    EXPECT_EQ(Order(*relics), (std::vector<int32_t>{20005, 20006}));
    EXPECT_TRUE(relics->group.Get()->allowSwitchOff);
    for (CollectionItem* item : relics->items) {
        EXPECT_TRUE(Shown(item->lockIcon));
        EXPECT_FALSE(Shown(item->icon));
        EXPECT_FALSE(item->toggle.Get()->interactable());
    }
    // Opening a page with nothing found still announces once, with a null cell, hence the single
    // 0.
    relics->ChangeState(true);
    EXPECT_EQ(relics->selectItem, nullptr);
    EXPECT_EQ(announced, (std::vector<int32_t>{0}));
}

// Props: 20003 and 20004 share index 1, 20001 has index 2.
TEST_F(CollectionShowcaseTest, FoundEntriesComeFirstEachGroupByIndexAndTheDisplayFollows) {
    CollectionPlane* props = Page(1);
    props->Refesh();
    EXPECT_EQ(Order(*props), (std::vector<int32_t>{20003, 20004, 20001}));

    // 20001 has the highest index of the three, so only the rule that found entries come first can
    // bring it to the front.
    PropEntity::GetEntity(20001)->Unlock();
    props->Refesh();
    EXPECT_EQ(Order(*props), (std::vector<int32_t>{20001, 20003, 20004}));
    CollectionItem* found = Cell(*props, 20001);
    EXPECT_EQ(found->sortIndex, 0);
    EXPECT_EQ(found->transform()->GetSiblingIndex(), 0);
    // 20004 was second and is pushed to the last place, since the two unfound entries keep their
    // order behind the found one.
    EXPECT_EQ(Cell(*props, 20004)->sortIndex, 2);
    EXPECT_TRUE(Shown(found->tipObj));
    EXPECT_TRUE(Shown(found->icon));
    EXPECT_FALSE(Shown(found->lockIcon));
    EXPECT_TRUE(found->toggle.Get()->interactable());
    // With a selectable entry present, the group must keep one toggle on.
    EXPECT_FALSE(props->group.Get()->allowSwitchOff);

    // Now two entries are found. 20004 with index 1 precedes 20001 with index 2, and 20003 comes
    // last although its index is 1 too.
    PropEntity::GetEntity(20004)->Unlock();
    Collection* seen = nullptr;
    for (auto& c : Collection::collectionList())
        if (c->target()->dbData->ID == 20004) seen = c.get();
    // Marks the entry as seen, which removes its tip and leaves its place in the order alone.
    seen->SetStation(CollectionStation::Get);
    props->Refesh();
    EXPECT_EQ(Order(*props), (std::vector<int32_t>{20004, 20001, 20003}));
    EXPECT_FALSE(Shown(Cell(*props, 20004)->tipObj));
    for (size_t i = 0; i < props->items.size(); ++i) {
        EXPECT_EQ(props->items[i]->sortIndex, static_cast<int32_t>(i));
        EXPECT_EQ(props->items[i]->transform()->GetSiblingIndex(), static_cast<int32_t>(i));
    }
}

TEST_F(CollectionShowcaseTest, ShowSelectsTheFirstFoundCellOnceAndTheSelectedCellIsNotAnnouncedAgain) {
    CollectionPlane* props = Page(1);
    // Both found entries lead the page, 20003 with index 1 before 20001 with index 2, so the first
    // cell is 20003.
    PropEntity::GetEntity(20003)->Unlock();
    PropEntity::GetEntity(20001)->Unlock();
    props->Refesh();
    props->ChangeState(true);
    ASSERT_NE(props->selectItem, nullptr);
    EXPECT_EQ(props->selectItem, props->items[0]);
    EXPECT_TRUE(props->items[0]->toggle.Get()->isOn());
    // Selecting also turns the cell's toggle on, and that must not lead to a second announcement.
    EXPECT_EQ(announced, (std::vector<int32_t>{20003}));
    props->OnSeleceItem(0);
    EXPECT_EQ(announced.size(), 1u);
    // This goes through the toggle, as a press would, while the earlier selection came from the
    // page.
    props->items[1]->toggle.Get()->SetIsOn(true);
    EXPECT_EQ(announced, (std::vector<int32_t>{20003, 20001}));
    props->Show();  // the selection survives: announced again
    EXPECT_EQ(announced.back(), 20001);
    props->ChangeState(false);
    props->items[0]->toggle.Get()->SetIsOn(true);  // a hidden page announces nothing
    // The three are 20003, 20001 and 20001 again from Show. The toggle turned on after the page
    // was hidden adds none.
    EXPECT_EQ(announced.size(), 3u);
    // Hide drops the selection, whereas the Show above found the earlier one still in place.
    props->Hide();
    EXPECT_EQ(props->selectItem, nullptr);
}

TEST_F(CollectionShowcaseTest, SkinPressesExplainALockedSkinKeepTheEquippedOneAndEquipAFoundOne) {
    PropEntity::GetEntity(20101)->GetReward(1, Module::RewardFlag::NoAudio);  // the pistol: its first skin owned and worn
    CollectionPlane* weapons = Page(3);
    weapons->Refesh();
    CollectionPropShow* panel = Panel();
    // Every weapon's skin cells are added up front. RefeshProp then only switches between the
    // sets.
    for (CollectionItem* item : weapons->items) panel->AddWeaponSkin(item->target->target());
    Frames(3);
    // Guards the two fixed indexes used below.
    ASSERT_EQ(panel->weaponSkinDic.at(20101).size(), 2u);
    panel->RefeshProp(Cell(*weapons, 20101));
    EXPECT_EQ(panel->propName.Get()->text, Module::Language::GetContent("8121"));
    EXPECT_EQ(panel->dicKey, 20101);
    EXPECT_TRUE(Shown(panel->skinItemRoot));
    CollectionSkinItem* classic = panel->weaponSkinDic.at(20101)[0];
    CollectionSkinItem* golden = panel->weaponSkinDic.at(20101)[1];
    ASSERT_EQ(classic->skin, Skin(22001));
    ASSERT_EQ(golden->skin, Skin(22002));
    EXPECT_TRUE(classic->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(classic->equipICon));
    EXPECT_FALSE(Shown(classic->lockIcon));
    EXPECT_TRUE(Shown(golden->lockIcon));

    // Counts skin changes. It has to stay at 0 through the locked press and the press on the worn
    // skin, and reach 1 with the real change.
    int changes = 0;
    auto changed = Module::EventCenter::Subscribe(EventKey::ChangeWeaponSkin, [&changes](WeaponEntity*) { ++changes; });
    golden->btn.Get()->Click();  // locked: its lock text, nothing else
    EXPECT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(Module::CommonPopup::Instance()->title.Get()->text, Module::Language::GetContent("701"));
    EXPECT_EQ(Module::CommonPopup::Instance()->content.Get()->text, Module::Language::GetContent("5402"));
    // Closed here so that the last check of the test can show that equipping raised no popup of
    // its own.
    Module::CommonPopup::Close();
    EXPECT_EQ(golden->skin->collectionStation, SkinStation::UnGet);
    classic->btn.Get()->Click();  // already worn: nothing changes
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(classic->skin->collectionStation, SkinStation::Equip);

    // Acquiring only makes the skin owned. The press below is what equips it.
    Skin(22002)->Acquire();
    golden->btn.Get()->Click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(golden->skin->collectionStation, SkinStation::Equip);
    // A weapon wears one skin, so equipping the second puts the first back to merely owned, and
    // both rows are saved.
    EXPECT_EQ(classic->skin->collectionStation, SkinStation::Get);
    EXPECT_EQ(SavedSkin(22002), static_cast<int32_t>(SkinStation::Equip));
    EXPECT_EQ(SavedSkin(22001), static_cast<int32_t>(SkinStation::Get));
    EXPECT_TRUE(Shown(golden->equipICon));
    EXPECT_FALSE(Shown(golden->lockIcon));
    EXPECT_FALSE(Shown(classic->equipICon));
    EXPECT_FALSE(Module::CommonPopup::isPopup);
}

TEST_F(CollectionShowcaseTest, ANonWeaponEntryAfterAWeaponHidesItsSkinCellsAndTheSkinArea) {
    CollectionPlane* weapons = Page(3);
    CollectionPlane* relics = Page(0);
    CollectionPropShow* panel = Panel();
    // Entries without skins are passed in too. They leave no key in the dictionary, so the code
    // must not assume one for every weapon.
    for (CollectionItem* item : weapons->items) panel->AddWeaponSkin(item->target->target());
    Frames(3);
    EXPECT_FALSE(panel->weaponSkinDic.contains(20105));  // the gloves have no skins
    panel->RefeshProp(Cell(*weapons, 20101));
    ASSERT_TRUE(panel->weaponSkinDic.at(20101)[0]->gameObject()->activeSelf());
    // The gloves are on the weapon page but have no skins, so the panel has to clear the previous
    // weapon's set and reset its key to 0.
    panel->RefeshProp(Cell(*weapons, 20105));
    EXPECT_FALSE(Shown(panel->skinItemRoot));
    EXPECT_EQ(panel->dicKey, 0);
    // The cell's own flag must be off. Hiding only the area would let the old cells reappear with
    // the next weapon.
    EXPECT_FALSE(panel->weaponSkinDic.at(20101)[0]->gameObject()->activeSelf());
    panel->RefeshProp(Cell(*weapons, 20102));
    EXPECT_TRUE(Shown(panel->skinItemRoot));
    // A relic comes from another page and takes the same path as an entry without skins.
    panel->RefeshProp(Cell(*relics, 20005));
    EXPECT_FALSE(Shown(panel->skinItemRoot));
    EXPECT_EQ(panel->dicKey, 0);
    EXPECT_FALSE(panel->weaponSkinDic.at(20102)[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // A null cell, which a page announces when nothing is selected, hides the whole panel and not
    // just the skin area.
    panel->RefeshProp(nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Game
