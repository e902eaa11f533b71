// Pick-ups in a level run: the pick-up view and its button (the grant with the spawner's id and
// keys, the retired prop, the HUD, the run save), energy stones shown once a run, relics paying
// their amount, and the ammunition, weapon and gloves pickups.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "framework/assets/Language.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/InteractiveToBag.h"
#include "game/level/LevelRunWorld.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsCreator.h"
#include "game/player/BulletCtrl.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponHandgun.h"
#include "game/player/WeaponManager.h"
#include "game/player/WeaponPickups.h"

namespace Game {
namespace {

// Places props in an entered level and follows each pickup from Interactive, which opens the view
// or grants at once, to OnButtonPutToBag, which grants and retires the prop. Place builds the
// spawner and the prop together, and the tests then read the bag, the cash, the ammunition, the
// requested windows and the save journal. SetUp has to enter the level first, because the bag
// controller belongs to the run. Ids differ from prop to prop, while the row id decides what is
// being picked up.
class PickUpsTest : public Testing::LevelRunWorld {
protected:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        bag = BattleController::GetCtrl<BagPackCtrl>();
        ASSERT_NE(bag, nullptr);
    }

    // A prop of kind T placed with a static spawner `id` (set up by `spawner`) and initialised with
    // the entity of row `rowId`.
    template <class T>
    T* Place(int32_t id, PropsModelName model, int32_t rowId, const std::function<void(PropsCreator&)>& spawner = nullptr) {
        engine::World* world = engine::World::Current();
        engine::SceneObject* model_ = world->CreateObject("Model" + std::to_string(id));
        T* kind = model_->AddComponent<T>();
        engine::SceneObject* object = world->CreateObject("Creator" + std::to_string(id));
        // The object stays off while the creator is added and filled in, so that it comes alive
        // with its id, model and prop already set.
        object->SetActive(false);
        auto* creator = object->AddComponent<PropsCreator>();
        creator->id = id;
        creator->model = model;
        creator->staticLoad = true;
        creator->props = engine::Ref<PropsBase>(kind);
        // Runs after the defaults, so a test can override them, and before the object is switched
        // on.
        if (spawner) spawner(*creator);
        object->SetActive(true);
        // Loading comes before Init, which takes the creator's initLogical.
        creator->LoadModel([] {});
        kind->Init(creator->initLogical, PropEntity::GetEntity(rowId), std::nullopt);
        return kind;
    }
    // Adds up the counts of all entries with this row id, so a grant split over several entries is
    // still counted in full. Entries without an entity or a row are skipped.
    int32_t InBag(int32_t rowId) const {
        int32_t n = 0;
        for (const auto& item : bag->bagList)
            if (item->entity && item->entity->dbData && item->entity->dbData->ID == rowId) n += item->count;
        return n;
    }
    // Entering a level may already have saved, so tests compare this count before and after a step
    // and not with a fixed number.
    int32_t Saves() const { return static_cast<int32_t>(std::count(journal.begin(), journal.end(), "Save")); }
    static bool Requested(const std::string& window) { return Module::UIController::Instance().windows().count(window) > 0; }

    BagPackCtrl* bag = nullptr;
};

TEST_F(PickUpsTest, TheViewsButtonGrantsWithTheSpawnersKeysRetiresThePropAndSaves) {
    auto* blood = Place<Blood>(9101, PropsModelName::Blood, 20014, [](PropsCreator& c) {
        c.count = 2;
        c.matchInfo = {"basin"};
    });
    EXPECT_TRUE(blood->Interactive());
    EXPECT_TRUE(Requested("BagInteractiveUI"));
    // Interactive just opens the view; nothing is in the bag until the button is pressed.
    EXPECT_EQ(InBag(20014), 0);
    const int32_t saves = Saves();
    blood->OnButtonPutToBag();
    ASSERT_EQ(InBag(20014), 2);
    const auto& item = bag->bagList.back();
    // The bag entry remembers the spawner's id and keys, not just the prop's row.
    EXPECT_EQ(item->editorId, 9101);
    EXPECT_EQ(item->keys, (std::vector<std::string>{"basin"}));
    EXPECT_FALSE(blood->isInit);
    EXPECT_GT(Saves(), saves);
}

TEST_F(PickUpsTest, ASecondEnergyStoneOfTheRunGoesStraightIntoTheBag) {
    auto* first = Place<PowerStone>(9201, PropsModelName::PowerStone1, 20015);
    first->Interactive();
    EXPECT_EQ(InBag(20015), 0);  // the view shows the first
    first->OnButtonPutToBag();
    EXPECT_EQ(InBag(20015), 1);
    // Another spawner with the same row: the view is skipped because this kind of stone was
    // already shown, whatever its spawner id.
    auto* second = Place<PowerStone>(9202, PropsModelName::PowerStone1, 20015);
    EXPECT_TRUE(second->Interactive());
    EXPECT_EQ(InBag(20015), 2);
    // On this path the prop is checked after two frames, not at once as after the button.
    Frames(2);
    EXPECT_FALSE(second->isInit);
}

// One spawner count, with `fromRow` telling whether the amount is expected from the prop's row
// instead.
struct RelicCase {
    const char* name;
    int32_t spawnerCount;
    bool fromRow;
};

class RelicTest : public PickUpsTest, public ::testing::WithParamInterface<RelicCase> {};

TEST_P(RelicTest, ARelicPaysItsCountOrTheRowsAmountAndShowsTheRelicWindow) {
    auto* relic = Place<Crown>(9301, PropsModelName::Crown, 20005, [](PropsCreator& c) { c.count = GetParam().spawnerCount; });
    // A spawner count of 1 stands for "use the row's amount", while 5 pays exactly 5. A spawner
    // therefore cannot ask for a single unit when the row's amount is different.
    const int32_t expected = GetParam().fromRow ? relic->entity->dbValue() : GetParam().spawnerCount;
    EXPECT_EQ(relic->count(), expected);
    MoneyInfo* cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash);
    ASSERT_NE(cash, nullptr);
    // Taken as a base because the player may already hold cash; the payment must add exactly the
    // expected amount.
    const int32_t before = cash->count();
    EXPECT_TRUE(relic->Interactive());
    EXPECT_TRUE(Requested("BagInteractiveUI"));
    relic->OnButtonPutToBag();
    EXPECT_EQ(cash->count(), before + expected);
    EXPECT_TRUE(Requested("RelicInfo"));
}

INSTANTIATE_TEST_SUITE_P(Counts, RelicTest,
                         ::testing::Values(RelicCase{"CountOne", 1, true}, RelicCase{"CountFive", 5, false}),
                         [](const ::testing::TestParamInfo<RelicCase>& info) { return std::string(info.param.name); });

// The ammunition and weapon pickups need the run's weapon rig.
class WeaponPickUpsTest : public PickUpsTest {
protected:
    // Adds a rig with one pistol whose bag holds 20 rounds. That number is the limit the
    // ammunition tests run into.
    void SetUp() override {
        PickUpsTest::SetUp();
        engine::SceneObject* model = engine::World::Current()->CreateObject("Rig");
        auto* rig = model->AddComponent<GameWeaponManager>();
        auto* pistol = engine::World::Current()->CreateObject("Pistol", model->transform())->AddComponent<WeaponHandgun>();
        pistol->weaponID = 23002;
        pistol->bulletType = BulletType::Pistol;
        pistol->weaponAttribute.bulletBag = 20;
        rig->weaponList.emplace_back(pistol);
        ammo = BattleController::GetCtrl<BulletCtrl>()->GetBullet(BulletType::Pistol);
        ASSERT_NE(ammo, nullptr);
    }
    BulletEntity* ammo = nullptr;
};

TEST_F(WeaponPickUpsTest, AnAmmunitionPickupIsCutToTheRoomLeftAndRefusedWhenFull) {
    // 18 rounds of 20 leave room for 2, so the box of 5 adds just 2 and the count ends at 20.
    ammo->GetReward(18, Module::RewardFlag::None);
    auto* box = Place<PistrolBullet>(9401, PropsModelName::Pistol, ammo->dbData->ID, [](PropsCreator& c) { c.count = 5; });
    EXPECT_EQ(box->interactiveStyle(), Module::InterActiveStyle::Handle);
    EXPECT_TRUE(box->Interactive());  // the first of the run shows the view
    box->OnButtonPutToBag();
    EXPECT_EQ(ammo->bagCount(), 20);
    // With no room left the prop refuses before any view opens: its style is noPickUp, Interactive
    // returns false and its tip gives the reason.
    auto* full = Place<PistrolBullet>(9402, PropsModelName::Pistol, ammo->dbData->ID);
    EXPECT_TRUE(full->isMaxCount());
    EXPECT_EQ(full->interactiveStyle(), Module::InterActiveStyle::noPickUp);
    EXPECT_FALSE(full->Interactive());
    EXPECT_EQ(full->tips(), Module::Language::GetContent("2309"));
    EXPECT_EQ(ammo->bagCount(), 20);
}

TEST_F(WeaponPickUpsTest, AWeaponPickupHandsTheWeaponOverRetiresAndDoesNotSave) {
    WeaponEntity* weapon = WeaponManager::GetEntity(23002);
    ASSERT_NE(weapon, nullptr);
    ASSERT_FALSE(weapon->isGet());
    ASSERT_NE(weapon->dbData, nullptr);
    const int32_t rowId = weapon->dbData->ID;
    auto* pickup = Place<Pistol>(9501, PropsModelName::Pistol, rowId);
    EXPECT_EQ(pickup->interactiveStyle(), Module::InterActiveStyle::Handle);
    // A weapon pickup retires like the others but must leave the number of saves unchanged, unlike
    // the blood pickup above.
    const int32_t saves = Saves();
    pickup->OnButtonPutToBag();
    EXPECT_TRUE(weapon->isGet());
    EXPECT_FALSE(pickup->isInit);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(WeaponPickUpsTest, TheGlovesTellTheirFirstPickupAndRetireAtSetUpOnceOwned) {
    int first = 0;
    // The event is static and shared by all gloves, so a single subscription hears both props.
    auto heard = SciGlove::onFirstPickup().Subscribe([&first](SciGlove*) { ++first; });
    auto* gloves = Place<SciGlove>(9601, PropsModelName::SciGlove, 20105);
    ASSERT_NE(gloves->entity, nullptr);
    gloves->OnButtonPutToBag();
    EXPECT_TRUE(gloves->entity->isGet());
    EXPECT_EQ(first, 1);
    // The gloves are owned by now, so Init inside Place already retires this prop; no button is
    // pressed and the event is not raised a second time.
    auto* again = Place<SciGlove>(9602, PropsModelName::SciGlove, 20105);
    EXPECT_FALSE(again->isInit);
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace Game
