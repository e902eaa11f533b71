// The level weapon rig: finding weapons by kind among all and by id among the owned, granting a
// new weapon (first load, slot), the gloves apart from the slots, an owned bottle refilled and
// slotted, unknown ids, emptying slots and the all-empty test.
#include "game/player/GameWeaponManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEmpty.h"
#include "game/player/WeaponFireBottle.h"
#include "game/player/WeaponGloves.h"
#include "game/player/WeaponHandgun.h"
#include "game/player/WeaponRifle.h"

namespace Game {
namespace {

using W = Module::WeaponType;

// Sets up the rig in a bare world without catalogue or level. The rig keeps three views of its
// weapons: weaponList with all it carries, ownWeapon with those granted, and the slots with those
// that can be chosen. OnGetWeapon moves a weapon from the first into the others and returns the
// weapon to switch to, or null when the one in hand should stay.
class WeaponRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        engine::SceneObject* model = world->CreateObject("Player");
        rig = model->AddComponent<GameWeaponManager>();
        empty = Add<WeaponEmpty>(model, 0, W::Empty);
        pistol = Add<WeaponHandgun>(model, 23002, W::HandGun);
        rifle = Add<WeaponRifle>(model, 23005, W::Rifle);
        gloves = Add<WeaponGloves>(model, 23001, W::MeleeWeapon);
        bottle = Add<WeaponFireBottle>(model, 23006, W::FireBottle);
        rig->defualtWeapon = engine::Ref<Weapon>(empty);
        // The order gives the slot indices used below: the pistol in 0, the rifle in 1, the bottle
        // in 4. There is no melee slot, and the shotgun and bow slots have no weapon in this rig.
        for (W kind : {W::HandGun, W::Rifle, W::ShotGun, W::Bow, W::FireBottle}) rig->weaponSolts.push_back({kind, {}});
    }
    void TearDown() override {
        // The world owns the rig and the weapons, so the raw pointers are dead from here on. It
        // goes before the event centre is cleared, so that its objects are destroyed while the
        // centre is still set up.
        world.reset();
        Module::EventCenter::Reset();
    }
    // Makes the weapon carried but not owned: it joins weaponList, while owning and slotting are
    // left to OnGetWeapon.
    template <class T>
    T* Add(engine::SceneObject* model, int32_t id, W kind) {
        T* w = world->CreateObject("W" + std::to_string(id), model->transform())->AddComponent<T>();
        w->weaponID = id;
        w->weaponType = kind;
        w->maxBulletCount = 7;
        rig->weaponList.emplace_back(w);
        return w;
    }

    std::unique_ptr<engine::World> world;
    GameWeaponManager* rig = nullptr;
    Weapon *empty = nullptr, *pistol = nullptr, *rifle = nullptr, *gloves = nullptr, *bottle = nullptr;
};

// The same rifle is found by kind from the start but by id only after it was granted, so a lookup
// by id also answers whether it is owned.
TEST_F(WeaponRigTest, FindByKindSearchesAllWeaponsAndByIdOnlyTheOwned) {
    EXPECT_EQ(GameWeaponManager::Current(), rig);
    EXPECT_EQ(rig->FindWeapon(W::Rifle), rifle);
    EXPECT_EQ(rig->FindWeapon(W::Bow), nullptr);
    EXPECT_EQ(rig->FindWeapon(23005), nullptr) << "not owned yet";
    EXPECT_EQ(rig->OnGetWeapon(23005), rifle);
    EXPECT_EQ(rig->FindWeapon(23005), rifle);
    EXPECT_EQ(rig->FindWeapon(23002), nullptr);
}

TEST_F(WeaponRigTest, ANewWeaponGetsItsFirstLoadAndItsSlot) {
    std::vector<int32_t> news;
    rig->onGetNewWeapon.Add([&news](int32_t id) { news.push_back(id); });
    EXPECT_EQ(rig->OnGetWeapon(23002), pistol);
    EXPECT_EQ(pistol->bulletCount, 1) << "the tuning's default first load";
    EXPECT_EQ(rig->weaponSolts[0].weapon.Get(), pistol);
    EXPECT_EQ(news, std::vector<int32_t>{23002});
    // The repeated grant returns null and does not raise onGetNewWeapon again.
    EXPECT_EQ(rig->OnGetWeapon(23002), nullptr) << "owned: ammunition only, no switch";
    EXPECT_EQ(news.size(), 1u);
}

// Even the first grant returns null, unlike the pistol's. The gloves go into meleeWeapon, and a
// second grant leaves the slots just as empty.
TEST_F(WeaponRigTest, TheGlovesAreOwnedApartFromTheSlotsAndNeverSwitchedTo) {
    EXPECT_EQ(rig->OnGetWeapon(23001), nullptr);
    EXPECT_EQ(rig->meleeWeapon.Get(), gloves);
    EXPECT_EQ(rig->OnGetWeapon(23001), nullptr);
    for (const WeaponSlot& slot : rig->weaponSolts) EXPECT_FALSE(slot.weapon);
}

// A bottle with no rounds has lost its slot but is still owned. Granting it again must first
// refill it, since AddToSolt refuses an empty one, and then returns it, where an owned pistol
// gives null.
TEST_F(WeaponRigTest, AnOwnedEmptyBottleIsRefilledSlottedAndSwitchedTo) {
    EXPECT_EQ(rig->OnGetWeapon(23006), bottle);
    bottle->bulletCount = 0;
    rig->RemoveSoltWeapon(bottle);
    EXPECT_FALSE(rig->AddToSolt(bottle)) << "an empty bottle takes no slot";
    EXPECT_EQ(rig->OnGetWeapon(23006), bottle);
    EXPECT_EQ(bottle->bulletCount, 1);
    EXPECT_EQ(rig->weaponSolts[4].weapon.Get(), bottle);
}

// An id that no carried weapon has must not leave an entry in ownWeapon either.
TEST_F(WeaponRigTest, AnUnknownIdGrantsNothing) {
    EXPECT_EQ(rig->OnGetWeapon(99999), nullptr);
    EXPECT_TRUE(rig->ownWeapon.empty());
}

// The return value is the weapon to fall back on: the rifle while its slot is filled, then null
// once both are gone. Ownership is separate from the slots and is not touched.
TEST_F(WeaponRigTest, EmptyingASlotFallsBackToTheFirstSlotLeft) {
    rig->OnGetWeapon(23002);
    rig->OnGetWeapon(23005);
    EXPECT_EQ(rig->RemoveSoltWeapon(pistol), rifle);
    EXPECT_EQ(rig->RemoveSoltWeapon(rifle), nullptr);
    EXPECT_EQ(rig->ownWeapon.size(), 2u) << "a weapon stays owned";
}

// The query raises the event itself, and just when its answer is true: three calls, one event.
// With nothing owned the answer is false, so an empty rig does not count as dry.
TEST_F(WeaponRigTest, AllEmptyOnlyWhenEveryOwnedWeaponIsDry) {
    int raised = 0;
    auto heard = Module::EventCenter::Subscribe(EventKey::AllWeaponEmpty, [&raised] { ++raised; });
    EXPECT_FALSE(rig->AllWeaponEmpty()) << "nothing owned";
    rig->OnGetWeapon(23002);
    EXPECT_FALSE(rig->AllWeaponEmpty());
    pistol->bulletCount = 0;
    EXPECT_TRUE(rig->AllWeaponEmpty());
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Game
