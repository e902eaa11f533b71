// The weapon kinds in a small world: the submachine gun's held fire and its release before a
// switch to the shotgun (nothing of the gun's press survives the switch), the crossbow's stuck
// bolts (on a monster part, none on the merchant, a shield or the monster-projectile layer), and
// the fire bottle's flight, its burst against a wall right ahead and its fire burning a monster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponWorld.h"
#include "game/progression/Jessica.h"
#include "game/level/Shield.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/FireBottleThrow.h"
#include "game/player/WeaponBow.h"
#include "game/player/WeaponBowBullet.h"
#include "game/player/WeaponComponents.h"
#include "game/player/WeaponFireBottle.h"
#include "game/player/WeaponRifle.h"
#include "game/player/WeaponShotgun.h"

namespace Game {
namespace {

using S = PlayerStation;

// A part that counts its hurts without passing them on.
class TargetPart : public BodyPart {
public:
    // Counts hits, not shots: one shotgun blast adds five.
    int hurts = 0;
    // Hands the damage back unchanged and leaves the monster alone, so its health cannot end a
    // test early.
    Module::Damage OnHurt(Module::ITarget*, Module::Damage damage) override {
        ++hurts;
        return damage;
    }
};

// Drives the weapons by hand: a test sends the button calls itself and calls Attack() where the
// animation clip would, so it decides in which order press, shot, release and switch come. What a
// weapon leaves behind is read from the player's stations, which all weapons share; that is how a
// press left over from one weapon could block or trigger the next.
class WeaponKindsTest : public Testing::WeaponWorld {
protected:
    // Given to PartAhead in the bolt tests, so that the layer is the one thing that differs from
    // the plain monster part.
    static constexpr int32_t MonsterBallLayer = 17;

    void SetUp() override {
        WeaponWorld::SetUp();
        RegisterWeaponComponents();
    }
    // Hangs the weapon under the camera root, so it aims where the player looks. The values are
    // written after Init so that they are the ones in force, whatever Init sets. The short
    // showInterval of 0.1 is covered by the 0.4 seconds that the tests wait after a switch.
    template <class T>
    T* Make(const std::string& name, int32_t loaded) {
        T* w = world->CreateObject(name, player->cameraRoot.Get())->template AddComponent<T>();
        w->weaponID = 0;
        w->Init(player, false);
        w->weaponAttribute.gunAtt = 10;
        w->showInterval = 0.1f;
        w->maxBulletCount = 30;
        w->bulletCount = loaded;
        return w;
    }
    // A monster part 6 units ahead at eye height, of a real melee monster.
    TargetPart* PartAhead(int32_t layer = MonsterLayer) {
        // Centred at z 6 and 1 deep, so its front face, where a shot lands, is at z 5.5.
        engine::BoxCollider* box = Box("Part", {0, 1.72f, 6}, {2, 2, 1}, layer);
        monster = world->CreateObject("Monster")->AddComponent<MeleeCorpse>();
        monster->initStation(Module::InitStation::Normal);
        auto* part = box->gameObject()->AddComponent<TargetPart>();
        // Ties the part to a real monster, as code that is hit-testing may ask the part for its
        // owner.
        part->monster = engine::Ref<Monster>(monster);
        return part;
    }
    void Switch(Weapon* to) { player->ChangeWeapon(to); }
    // A submachine gun drawn in hand and a loaded shotgun put away.
    void GunAndShotgun() {
        smg = Make<WeaponRifle>("Rifle", 10);
        shotgun = Make<WeaponShotgun>("Shotgun", 2);
        // Put away before the gun is drawn, so the two are not active together.
        shotgun->gameObject()->SetActive(false);
        Switch(smg);
        // Lets the draw finish; a press during it could be refused.
        Seconds(0.4f);
    }
    bool Has(S s) const { return player->ContainStation(s); }

    MeleeCorpse* monster = nullptr;
    WeaponRifle* smg = nullptr;
    WeaponShotgun* shotgun = nullptr;
};

// One press with three rounds loaded: the trigger stays down through the shots, and the one that
// takes the count from 1 to 0 also clears fireBtnDown and the waiting station. The fourth Attack()
// then hurts nothing.
TEST_F(WeaponKindsTest, TheHeldGunFiresItsThreeRoundsAndStopsEmpty) {
    TargetPart* part = PartAhead();
    auto* gun = Make<WeaponRifle>("Rifle", 3);
    gun->AttackBtnDown();
    EXPECT_TRUE(Has(S::WaitingAttack));
    for (int shot = 0; shot < 3; ++shot) {
        Steps(4);
        gun->Attack();  // the fire clip's event, once per shot while held
    }
    EXPECT_EQ(gun->bulletCount, 0);
    EXPECT_EQ(part->hurts, 3);
    EXPECT_FALSE(gun->fireBtnDown) << "the empty magazine lets go of the trigger";
    EXPECT_FALSE(Has(S::WaitingAttack));
    gun->Attack();
    EXPECT_EQ(part->hurts, 3) << "no shot from an empty magazine";
}

// Press and release come before the fire moment, so the station is still set when the switch
// happens. The put-away has to clear it, because the station belongs to the player and would
// otherwise stay on with the shotgun in hand.
TEST_F(WeaponKindsTest, AReleasedGunLeavesNothingWaitingForTheShotgun) {
    TargetPart* part = PartAhead();
    GunAndShotgun();
    smg->AttackBtnDown();
    smg->AttackBtnUp();
    EXPECT_TRUE(Has(S::WaitingAttack)) << "the pressed shot still waits for its fire moment";
    Switch(shotgun);
    EXPECT_FALSE(Has(S::WaitingAttack)) << "put away: its waiting shot goes with it";
    Seconds(0.4f);
    // Checked on its own, so that a press refused because of a leftover station fails here and not
    // further down.
    ASSERT_TRUE(shotgun->CanAttack());
    shotgun->AttackBtnDown();
    EXPECT_TRUE(Has(S::WaitingAttack));
    shotgun->Attack();
    EXPECT_FALSE(Has(S::WaitingAttack));
    EXPECT_EQ(shotgun->bulletCount, 1);
    EXPECT_EQ(part->hurts, 5) << "five pellets on the part ahead";
}

// The release goes to the shotgun, so the gun itself is not told that the button came up. It
// therefore has to forget its held trigger when it is put away; otherwise drawing it again would
// start a shot by itself.
TEST_F(WeaponKindsTest, AGunPutAwayWhileHeldDoesNotFireOnItsOwnWhenDrawnAgain) {
    GunAndShotgun();
    smg->AttackBtnDown();
    smg->Attack();
    Switch(shotgun);  // the trigger is let go while the shotgun is in hand
    shotgun->AttackBtnUp();
    Seconds(0.4f);
    Switch(smg);
    // Longer than the draw, so a shot armed by the draw would have shown itself by now.
    Seconds(0.6f);
    EXPECT_FALSE(smg->fireBtnDown);
    EXPECT_LE(smg->cd, 0) << "no new shot armed without a press";
    EXPECT_FALSE(Has(S::WaitingAttack));
}

// One thing to shoot at and whether a bolt should stay in it; the name becomes the test's suffix.
struct BoltCase {
    const char* name;
    int target;  // 0 monster part, 1 merchant, 2 shield, 3 part on the projectile layer
    bool stuck;
};

class WeaponBoltTest : public WeaponKindsTest, public ::testing::WithParamInterface<BoltCase> {};

// Everything stands at the same place and size, so distance cannot explain a difference. The
// merchant and the shield are told by their component, the last case by its layer alone.
TEST_P(WeaponBoltTest, ABoltSticksOnlyInWhatTakesOne) {
    engine::Transform* hitTransform = nullptr;
    switch (GetParam().target) {
        case 0: hitTransform = PartAhead()->transform().Get(); break;
        case 1: hitTransform = Box("Merchant", {0, 1.72f, 6}, {2, 2, 1}, WallLayer)->gameObject()->AddComponent<Jessica>()->transform(); break;
        case 2: hitTransform = Box("Shield", {0, 1.72f, 6}, {2, 2, 1}, WallLayer)->gameObject()->AddComponent<Shield>()->transform(); break;
        default: hitTransform = PartAhead(MonsterBallLayer)->transform().Get(); break;
    }
    auto* bow = Make<WeaponBow>("Bow", 2);
    bow->arrowPrefabPath = "Agent/Player/Weapon/StuckBolt.prefab";
    bow->Attack();
    Steps(3);
    const std::vector<WeaponBowBullet*> bolts = world->FindObjectsOfType<WeaponBowBullet>(true);
    EXPECT_EQ(bolts.size(), GetParam().stuck ? 1u : 0u);
    if (GetParam().stuck && !bolts.empty()) {
        EXPECT_EQ(bolts[0]->transform()->parent(), hitTransform) << "the bolt rides with the part";
        EXPECT_NEAR(bolts[0]->transform()->position().z, 5.5f, 0.01f) << "at the hit point";
    }
    // The round is spent in every case, whether the bolt sticks or not.
    EXPECT_EQ(bow->bulletCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, WeaponBoltTest,
                         ::testing::Values(BoltCase{"MonsterPart", 0, true}, BoltCase{"Merchant", 1, false},
                                           BoltCase{"Shield", 2, false}, BoltCase{"ProjectileLayer", 3, false}),
                         [](const ::testing::TestParamInfo<BoltCase>& info) { return std::string(info.param.name); });

// Adds a bottle with a hand to throw from and a fixed step, so that the flight is the same on each
// run. A burst has two marks: isThrow goes off and isFire comes on.
class WeaponBottleTest : public WeaponKindsTest {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        WeaponKindsTest::SetUp();
        engine::Time::SetFixedDeltaTime(Step);
        bottle = Make<WeaponFireBottle>("FireBottle", 2);
        bottle->throwModelPath = "Agent/Player/Weapon/ThrownBottle.prefab";
        // The radius of the fire: a monster 1.5 ahead is inside it, one at 5 is outside.
        bottle->weaponAttribute.attRange = 2;
        // The fire lasts one second, which the burn test outwaits with 1.2.
        bottle->damageTime = 1;
        bottle->showInterval = 0.5f;
        engine::SceneObject* hand = world->CreateObject("Hand", player->cameraRoot.Get());
        hand->transform()->SetLocalPosition({0.2f, -0.2f, 0.3f});
        bottle->throwPoint = engine::Ref<engine::Transform>(hand->transform());
    }
    // Null as long as no bottle exists, so callers assert it first.
    FireBottleThrow* Thrown() const { return world->FindObjectOfType<FireBottleThrow>(true); }

    WeaponFireBottle* bottle = nullptr;
    MonsterCtrl monsters;
};

TEST_F(WeaponBottleTest, TheBottleFliesFallsAndBurstsOnTheGroundBelowTheWallItHits) {
    // Centred at z 8 and 0.5 deep, so the near face is at 7.75; half a unit back from it gives the
    // expected 7.25.
    Box("Wall", {0, 1.5f, 8}, {6, 3, 0.5f}, WallLayer);
    bottle->Attack();
    Steps(2);
    FireBottleThrow* thrown = Thrown();
    ASSERT_NE(thrown, nullptr);
    EXPECT_TRUE(thrown->isThrow);
    const float startZ = thrown->transform()->position().z;
    Steps(3);
    EXPECT_GT(thrown->transform()->position().z, startZ) << "it flies ahead";
    // The limit of 60 steps turns a bottle that does not burst into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 60 && !thrown->isFire; ++i) Steps(1);
    ASSERT_TRUE(thrown->isFire) << "burst against the wall";
    EXPECT_FALSE(thrown->isThrow);
    EXPECT_NEAR(thrown->transform()->position().y, 0, 0.01f) << "settled on the floor";
    EXPECT_NEAR(thrown->transform()->position().z, 7.25f, 0.1f) << "half a unit off the wall, on the floor";
    ASSERT_TRUE(thrown->model);
    // On bursting, the bottle's model is hidden and the fire effect takes its place.
    EXPECT_FALSE(thrown->model->activeSelf());
    EXPECT_TRUE(thrown->effect->activeSelf());
}

// The near face is at z 0.5, just ahead of the hand at 0.3, which leaves no room to fly. The throw
// has to go straight to the burst and still settle on the floor, not at hand height.
TEST_F(WeaponBottleTest, AWallRightAheadBurstsTheBottleAtOnce) {
    Box("Wall", {0, 1.72f, 0.6f}, {4, 4, 0.2f}, WallLayer);
    bottle->Attack();
    Steps(2);
    FireBottleThrow* thrown = Thrown();
    ASSERT_NE(thrown, nullptr);
    EXPECT_FALSE(thrown->isThrow) << "no flight";
    EXPECT_TRUE(thrown->isFire);
    EXPECT_NEAR(thrown->transform()->position().y, 0, 0.01f);
}

// The close wall makes the bottle burst at once, so the burning starts without a flight to wait
// for. The near monster stands behind that wall and burns all the same: distance decides, not a
// clear line.
TEST_F(WeaponBottleTest, TheFireBurnsAMonsterInsideItForItsTimeThenTheBottleGoesBack) {
    auto* near = world->CreateObject("Near")->AddComponent<MeleeCorpse>();
    near->initStation(Module::InitStation::Normal);
    near->transform()->SetPosition({0, 0, 1.5f});
    auto* far = world->CreateObject("Far")->AddComponent<MeleeCorpse>();
    far->initStation(Module::InitStation::Normal);
    far->transform()->SetPosition({0, 0, 5});
    // Filled before the throw, so that both monsters are known when the fire starts.
    monsters.exitMonster = {engine::Ref<Monster>(near), engine::Ref<Monster>(far)};
    Box("Wall", {0, 1.72f, 0.6f}, {4, 4, 0.2f}, WallLayer);
    bottle->Attack();
    Steps(2);
    FireBottleThrow* thrown = Thrown();
    ASSERT_NE(thrown, nullptr);
    ASSERT_TRUE(thrown->isFire);
    const int burns = near->fireCount;
    EXPECT_GT(burns, 0);
    Steps(5);
    EXPECT_GT(near->fireCount, burns) << "every frame of the fire";
    EXPECT_EQ(far->fireCount, 0) << "outside the radius";
    Seconds(1.2f);
    EXPECT_FALSE(thrown->isFire);
    EXPECT_FALSE(thrown->gameObject()->activeSelf()) << "back in the pool";
    // Taken once the fire is out; five more steps must not raise it.
    const int after = near->fireCount;
    Steps(5);
    EXPECT_EQ(near->fireCount, after);
}

}  // namespace
}  // namespace Game
