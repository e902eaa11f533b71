// The weapon catalogue and skins: one entity per weapon row with its parts sorted by level, the
// attributes by level and the cap, the first grant recorded with its first skin, a second grant
// only announced, upgrades with and without a save row, the last matching attribute name, and
// the skin states (acquire once, change, an unowned default skin that stays unowned).
#include "game/player/WeaponManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/level/PropsTestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/player/AttributeLanguage.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Weapon.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"

namespace Game {
namespace {

// Ids of the weapon rows, which differ from the ids of the prop rows behind them: Gloves is 23001
// here while its dbData->ID is 20105. Row 23004 exists as well but has no name, so the loop over
// the rows spells it out.
constexpr int32_t Gloves = 23001, Pistol = 23002, Shotgun = 23003, Rifle = 23005, Bottle = 23006;

// Builds the catalogue anew for each test and records the two weapon events, so a test can hold
// three traces of one call against each other: the state on the entity, the rows in the save
// service and the events heard. The entities come from WeaponManager by raw pointer and belong to
// the catalogue, so they must not be used after TearDown has reset it.
class WeaponCatalogueTest : public Testing::PropsTestWorld {
protected:
    // The world has to stand before the catalogue is built on it. Subscribing comes last, so gets
    // and ups start empty and hold just what the test body causes.
    void SetUp() override {
        PropsTestWorld::SetUp();
        WeaponManager::Build();
        got = Module::EventCenter::Subscribe(EventKey::OnGetWeapon, [this](int32_t id) { gets.push_back(id); });
        upgraded = Module::EventCenter::Subscribe(EventKey::OnWeaponUpgrade, [this](int32_t id, int32_t up) { ups.push_back({id, up}); });
    }
    // Undoes SetUp in reverse. The handlers capture this and write to gets and ups, so both
    // subscriptions end before the catalogue and the world are taken down.
    void TearDown() override {
        got.Reset();
        upgraded.Reset();
        WeaponManager::Reset();
        PropsTestWorld::TearDown();
    }
    // Queries the save service anew on each call, so a second call sees rows written since the
    // first. An id without a row gives an empty list, which is why callers assert the size before
    // they index.
    static std::vector<std::shared_ptr<Module::WeaponSaveData>> Saves(int32_t id) {
        return Module::DataMgr::Instance().GetSqlService<Module::WeaponSaveData>().WhereList(
            [id](const Module::WeaponSaveData& r) { return r.weaponID == id; });
    }
    // Counts rows instead of testing for one, so that a skin recorded twice shows up as 2.
    static size_t SkinRows(int32_t skin) {
        return Module::DataMgr::Instance()
            .GetSqlService<Module::SkinSaveData>()
            .WhereList([skin](const Module::SkinSaveData& r) { return r.skinID == skin; })
            .size();
    }

    std::vector<int32_t> gets;
    // Weapon id and the number of levels really gained, which can be less than the number asked
    // for.
    std::vector<std::pair<int32_t, int32_t>> ups;
    Module::Subscription got, upgraded;
};

// Follows the link from weapon row to prop row through each entity, then checks that the order of
// the parts comes from their level and not from their place in the table.
TEST_F(WeaponCatalogueTest, EveryWeaponRowHasItsEntityAndItsPartsSortedByLevel) {
    for (int32_t id : {Gloves, Pistol, Shotgun, 23004, Rifle, Bottle}) {
        WeaponEntity* entity = WeaponManager::GetEntity(id);
        // A fatal check, since the next lines dereference the entity; the streamed id tells which
        // row failed.
        ASSERT_NE(entity, nullptr) << id;
        EXPECT_EQ(entity->weaponId(), id);
        EXPECT_EQ(entity->weaponData->propId, entity->dbData->ID);
    }
    EXPECT_EQ(WeaponManager::GetEntity(Gloves)->dbData->ID, 20105);
    EXPECT_EQ(WeaponManager::GetEntity(Rifle)->dbData->ID, 20102);
    const std::vector<WeaponPart>& parts = WeaponManager::Parts(Pistol);
    ASSERT_EQ(parts.size(), 3u) << "stored as levels 1, 3, 2";
    EXPECT_EQ(parts[0].data->level, 1);
    EXPECT_EQ(parts[1].data->level, 2);
    EXPECT_EQ(parts[2].data->level, 3);
    // A weapon without parts yields an empty list, so callers need no special case for it.
    EXPECT_TRUE(WeaponManager::Parts(Bottle).empty());
}

// One level asked for and the attack value the pistol should then have.
struct LevelCase {
    int32_t level;
    float gunAtt;
};

// Joins the catalogue fixture with the parameter interface, so each level case runs on a freshly
// built catalogue.
class WeaponLevelTest : public WeaponCatalogueTest, public ::testing::WithParamInterface<LevelCase> {};

// AttributeAt starts from the row's own attributes and adds the parts in level order. With a base
// of 20 the expected values imply parts worth 2, 4 and 6: level 2 gives 20 + 2 + 4 = 26 and level
// 3 gives 32. Level 7 has no further parts to add and stays at 32, while 0 and -1 add none and
// stay at 20.
TEST_P(WeaponLevelTest, TheAttributesCarryTheFirstPartsUpToTheLevelWithinTheParts) {
    const auto& row = *WeaponManager::GetEntity(Pistol)->weaponData;
    const Module::GameAttribute at = WeaponManager::AttributeAt(Pistol, ToAttribute(row), GetParam().level);
    EXPECT_FLOAT_EQ(at.gunAtt, GetParam().gunAtt);
}

INSTANTIATE_TEST_SUITE_P(Levels, WeaponLevelTest,
                         ::testing::Values(LevelCase{0, 20}, LevelCase{1, 22}, LevelCase{2, 26}, LevelCase{3, 32}, LevelCase{7, 32},
                                           LevelCase{-1, 20}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign of -1 has to be replaced by a word.
                             return info.param.level < 0 ? std::string("Negative") : "Level" + std::to_string(info.param.level);
                         });

// Walks the pistol from unowned to owned and then grants it again. The first grant has to change
// the entity, the save row, the skin and the skin's row together; the second may raise the event
// but must leave the stored data as it is.
TEST_F(WeaponCatalogueTest, AFirstGrantRecordsTheWeaponWithItsFirstSkinAndASecondOnlyAnnounces) {
    WeaponEntity* pistol = WeaponManager::GetEntity(Pistol);
    ASSERT_EQ(pistol->weaponSkins.size(), 2u);
    SkinEntity* first = pistol->weaponSkins.front();
    EXPECT_EQ(pistol->equipSkin, first) << "the first skin stands until one is equipped";
    // The skin shown by default is not yet owned: equipSkin points to it while its own state is
    // still UnGet.
    EXPECT_EQ(first->collectionStation, Module::SkinStation::UnGet);
    EXPECT_EQ(pistol->stationCode(), 0);
    EXPECT_TRUE(pistol->canAddMap());

    EXPECT_EQ(pistol->GetReward(1, Module::RewardFlag::None), 1.0f);
    EXPECT_EQ(gets, std::vector<int32_t>{Pistol});
    EXPECT_EQ(pistol->collectionStation, CollectionStation::NewGet);
    const auto rows = Saves(Pistol);
    ASSERT_EQ(rows.size(), 1u);
    // Owning a weapon starts it at level 0, so its attributes are the base ones until the first
    // upgrade.
    EXPECT_EQ(rows[0]->level, 0);
    EXPECT_EQ(rows[0]->equipSkin, first->dbData->ID);
    EXPECT_EQ(first->collectionStation, Module::SkinStation::Equip);
    EXPECT_EQ(SkinRows(first->dbData->ID), 1u);
    EXPECT_EQ(pistol->stationCode(), 1);
    // Ownership turns this from true to false, so an owned weapon is no longer a candidate here.
    EXPECT_FALSE(pistol->canAddMap());
    EXPECT_FALSE(pistol->showProgress());

    pistol->GetReward(1, Module::RewardFlag::None);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(gets, (std::vector<int32_t>{Pistol, Pistol}));
    EXPECT_EQ(Saves(Pistol).size(), 1u) << "a second pickup writes nothing";
}

// The return value is the amount that took effect: 0.5 gives 0 and leaves neither event nor row,
// where a full 1 gives 1 and both.
TEST_F(WeaponCatalogueTest, AGrantBelowTheThresholdAnnouncesNothing) {
    EXPECT_EQ(WeaponManager::GetEntity(Shotgun)->GetReward(0.5f, Module::RewardFlag::None), 0.0f);
    EXPECT_TRUE(gets.empty());
    EXPECT_TRUE(Saves(Shotgun).empty());
}

// Ownership and station code part ways for this weapon: isGet() turns true, yet the code stays 0
// where the pistol's goes to 1. Code that asks for ownership must not read it from the station
// code.
TEST_F(WeaponCatalogueTest, TheFireBottleNeverReportsOwned) {
    WeaponEntity* bottle = WeaponManager::GetEntity(Bottle);
    bottle->GetReward(1, Module::RewardFlag::None);
    EXPECT_TRUE(bottle->isGet());
    EXPECT_EQ(bottle->stationCode(), 0);
}

// The shotgun is upgraded without having been granted, so the upgrade itself has to create the
// row. Its two parts bound the level: 0 + 1 gives 1, then 1 + 5 is cut to 2, and a further step
// changes nothing.
TEST_F(WeaponCatalogueTest, AnUpgradeWithoutARowInsertsOneWithoutSkinAndStopsAtTheLastPart) {
    WeaponManager::UpgradeWeapon(Shotgun, 1);
    ASSERT_EQ(Saves(Shotgun).size(), 1u);
    // Zero stands for no skin here, unlike a first grant, which stores the id of the first skin.
    EXPECT_EQ(Saves(Shotgun)[0]->equipSkin, 0);
    EXPECT_EQ(Saves(Shotgun)[0]->level, 1);
    WeaponManager::UpgradeWeapon(Shotgun, 5);
    EXPECT_EQ(WeaponManager::GetEntity(Shotgun)->level, 2) << "two parts";
    EXPECT_EQ(Saves(Shotgun)[0]->level, 2);
    WeaponManager::UpgradeWeapon(Shotgun, 1);
    // The second entry is 1 although 5 was asked for, because just one level was left to gain. The
    // third call adds no entry.
    EXPECT_EQ((ups), (std::vector<std::pair<int32_t, int32_t>>{{Shotgun, 1}, {Shotgun, 1}})) << "at the last level nothing";
    EXPECT_EQ(Saves(Shotgun).size(), 1u);
}

// The row is handed straight to SaveInit and is not stored first. Level 9 is cut to 3, the number
// of the pistol's parts.
TEST_F(WeaponCatalogueTest, ASavedRowGivesTheLevelClampedAndTheEquippedSkin) {
    auto row = std::make_shared<Module::WeaponSaveData>();
    row->weaponID = Pistol;
    row->level = 9;
    WeaponEntity* pistol = WeaponManager::GetEntity(Pistol);
    SkinEntity* gold = pistol->weaponSkins[1];
    // Has to be set before SaveInit, which takes the equipped skin from the skins' states; the
    // test leaves the row's equipSkin at its default.
    gold->collectionStation = Module::SkinStation::Equip;
    pistol->SaveInit(row);
    EXPECT_EQ(pistol->level, 3);
    EXPECT_EQ(pistol->equipSkin, gold);
}

// An entry matches when its name is equal and its type flags include the kind asked for. HandGun
// matches both "a" and "b", and the later "b" wins; Rifle is found through the combined flags of
// "b"; Bow matches none and gives an empty string.
TEST_F(WeaponCatalogueTest, TheLastMatchingNameEntryWins) {
    AttributeLanguage table;
    using W = Module::WeaponType;
    table.configs = {{"gunAtt", W::HandGun, "a"}, {"gunAtt", W::HandGun | W::Rifle, "b"}, {"gunAtt", W::ShotGun, "c"}, {"hp", W::HandGun, "d"}};
    EXPECT_EQ(table.GetAttKey("gunAtt", W::HandGun), "b");
    EXPECT_EQ(table.GetAttKey("gunAtt", W::Rifle), "b");
    EXPECT_EQ(table.GetAttKey("gunAtt", W::Bow), "");
    EXPECT_EQ(table.GetAttKey("gunatt", W::HandGun), "") << "names match exactly";
    EXPECT_EQ(WeaponManager::GetAttName(W::HandGun, "gunAtt"), "") << "before the table has loaded";
}

// The list of type names is combined into one set of flags, so either kind finds the key. A name
// of the wrong JSON type makes the whole read fail with a null table instead of skipping the
// entry.
TEST_F(WeaponCatalogueTest, TheShippedNameTableReads) {
    std::string error;
    auto table = AttributeLanguage::Read("t", R"({"configs": [{"attName": "gunAtt", "weaponType": ["HandGun", "Rifle"], "key": "5501"}]})", error);
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(table->GetAttKey("gunAtt", Module::WeaponType::Rifle), "5501");
    EXPECT_EQ(AttributeLanguage::Read("t", R"({"configs": [{"attName": 3}]})", error), nullptr);
}

// Takes the second skin from unowned through newly acquired to equipped, and watches that the
// first skin, which was shown but not owned, gains nothing from being replaced.
TEST_F(WeaponCatalogueTest, SkinStatesAcquireOnceEquipAndChange) {
    WeaponEntity* pistol = WeaponManager::GetEntity(Pistol);
    SkinEntity* plain = pistol->weaponSkins[0];
    SkinEntity* gold = pistol->weaponSkins[1];
    int changes = 0;
    auto heard = Module::EventCenter::Subscribe(EventKey::ChangeWeaponSkin, [&changes](WeaponEntity*) { ++changes; });

    EXPECT_EQ(gold->stationCode(), 0);
    // The reward reports the full amount of 3, yet the skin is recorded once: a skin is owned or
    // not, and has no count.
    EXPECT_EQ(gold->GetReward(3, Module::RewardFlag::None), 3.0f);
    EXPECT_EQ(gold->collectionStation, Module::SkinStation::NewGet);
    EXPECT_EQ(gold->stationCode(), 1);
    gold->Acquire();
    EXPECT_EQ(SkinRows(gold->dbData->ID), 1u) << "acquired once";

    pistol->ChangeSkin(gold);
    EXPECT_EQ(pistol->equipSkin, gold);
    EXPECT_EQ(gold->collectionStation, Module::SkinStation::Equip);
    EXPECT_EQ(plain->collectionStation, Module::SkinStation::UnGet) << "the unowned default skin is not made owned";
    EXPECT_EQ(changes, 1);
    // Choosing the skin already equipped leaves early, so listeners are not told of a change that
    // did not happen.
    pistol->ChangeSkin(gold);
    EXPECT_EQ(changes, 1) << "the equipped skin: no event";
}

// A request without a result stays silent: the icon callback is not run, and an unknown text kind
// gives an empty string.
TEST_F(WeaponCatalogueTest, SkinIconsAndTextsByKind) {
    SkinEntity* skin = WeaponManager::GetEntity(Pistol)->weaponSkins[0];
    bool called = false;
    skin->GetIcon("Collection", [&called](std::shared_ptr<engine::Sprite>) { called = true; });
    // Gives a delayed callback time to arrive; checking straight after the call would prove
    // nothing about a later one.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(called);
    EXPECT_EQ(skin->GetText("Other"), "");
}

TEST_F(WeaponCatalogueTest, EverySkinMaterialLoads) {
    // Materials arrive over later frames, so the test lets some pass before it looks.
    for (int i = 0; i < 10; ++i) Frame();
    for (const auto& [id, skin] : WeaponManager::allSkins()) EXPECT_NE(skin->skinMat, nullptr) << id;
}

// Checks the shipped prefab, not one put together in the test, so a reference lost in the asset
// shows up here by weapon kind.
TEST_F(WeaponCatalogueTest, ThePlayerModelCarriesTheRigWithEveryKindAndItsTuning) {
    // Must exist before the prefab is instantiated, or errors logged while loading would be
    // missed.
    engine::LogCapture log;
    engine::SceneObject* model = engine::Assets::Instantiate("Assets/Bundles/Agent/Player/Player.prefab", nullptr);
    ASSERT_NE(model, nullptr);
    auto* rig = model->GetComponentInChildren<GameWeaponManager>(true);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->weaponList.size(), 7u);
    EXPECT_EQ(rig->weaponSolts.size(), 5u);
    ASSERT_TRUE(rig->defualtWeapon);
    EXPECT_EQ(rig->defualtWeapon->weaponType, Module::WeaponType::Empty);
    using W = Module::WeaponType;
    for (W kind : {W::HandGun, W::ShotGun, W::Rifle, W::MeleeWeapon, W::Bow, W::FireBottle}) {
        Weapon* w = rig->FindWeapon(kind);
        ASSERT_NE(w, nullptr) << Module::EnumToString(kind);
        EXPECT_TRUE(w->weaponArgs) << Module::EnumToString(kind);
        EXPECT_TRUE(w->animator) << Module::EnumToString(kind);
        EXPECT_TRUE(w->cameraPoint) << Module::EnumToString(kind);
    }
    EXPECT_EQ(rig->FindWeapon(W::Rifle)->weaponID, 23005);
    EXPECT_EQ(rig->FindWeapon(W::HandGun)->bulletType, BulletType::Pistol);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace Game
