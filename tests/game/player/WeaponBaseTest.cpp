// The weapon base in a small world: attributes and the magazine size (halves to even), the
// draw's hold, the fire press without ammunition, the hitscan through the eye camera (a wall
// makes no impact, "HitMonster" reports a kill), the shot's end (magazine event, cd, spread
// growth within the bound) and the save text.
#include "game/player/Weapon.h"

#include <gtest/gtest.h>

#include "WeaponWorld.h"
#include "framework/data/SaveTestFolder.h"
#include "game/level/EventKey.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/WeaponRifle.h"

namespace Game {
namespace {

// A monster whose health the test sets.
class TestMonster : public MeleeCorpse {
public:
    // Writes the field directly, so no hurt or death handling runs.
    void SetHp(float value) { _hp = value; }
};

// A part that counts its hurts.
class CountingPart : public BodyPart {
public:
    int hurts = 0;
    float lastHealth = 0, lastParalysis = 0;
    // Does not call the base, so the monster's health stays as the test set it and repeated shots
    // meet the same target.
    Module::Damage OnHurt(Module::ITarget*, Module::Damage damage) override {
        ++hurts;
        lastHealth = damage.hpDamage.damage;
        lastParalysis = damage.paralysisDamage.damage;
        return damage;
    }
};

// Opens the shot helpers of the base to the tests.
class ProbeWeapon : public Weapon {
public:
    using Weapon::ShotRay;
    using Weapon::ShotSpent;
};

class WeaponBaseTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        engine::SceneObject* o = world->CreateObject("Probe", player->cameraRoot.Get());
        probe = o->AddComponent<ProbeWeapon>();
        probe->weaponID = 0;
        // Init comes before the numbers below, so gunAtt, recoilForce, interval and magazine hold
        // the test's values and not what Init derives.
        probe->Init(player, false);
        probe->weaponAttribute.gunAtt = 10;
        probe->weaponAttribute.recoilForce = 30;
        probe->showInterval = 0.25f;
        probe->maxBulletCount = 7;
    }
    CountingPart* PartAhead(float hp) {
        // Centred at the eye height of 1.72 and straight ahead; its near face is at z = 5.5, which
        // leaves space for a wall in between.
        engine::BoxCollider* box = Box("Part", {0, 1.72f, 6}, {2, 2, 1}, MonsterLayer);
        auto* monster = world->CreateObject("Monster")->AddComponent<TestMonster>();
        monster->initStation(Module::InitStation::Normal);
        monster->SetHp(hp);
        auto* part = box->gameObject()->AddComponent<CountingPart>();
        // The part sits on the box's object and the monster on another, so this reference is their
        // only link.
        part->monster = engine::Ref<Monster>(monster);
        return part;
    }

    ProbeWeapon* probe = nullptr;
};

struct SizeCase {
    float bulletCount;
    int32_t magazine;
};

class WeaponMagazineTest : public WeaponBaseTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WeaponMagazineTest, TheMagazineIsTheBulletAttributeRoundedHalvesToEven) {
    probe->baseAttribute.bulletCount = GetParam().bulletCount;
    // The attribute is a rate: the time between shots is its reciprocal, 1 / 4 = 0.25.
    probe->baseAttribute.shotInterval = 4;
    probe->RefeshAtt();
    EXPECT_EQ(probe->maxBulletCount, GetParam().magazine);
    EXPECT_FLOAT_EQ(probe->showInterval, 0.25f);
}

// Ties go to the even neighbour, so 6.5 becomes 6 but 7.5 becomes 8; 7.4 is no tie and rounds down
// as usual.
INSTANTIATE_TEST_SUITE_P(Sizes, WeaponMagazineTest,
                         ::testing::Values(SizeCase{6.5f, 6}, SizeCase{7.5f, 8}, SizeCase{7.4f, 7}, SizeCase{0, 0}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // Test names may not contain a dot, and cutting to whole numbers
                             // would give 7.5 and 7.4 the same name; times ten they become 75 and
                             // 74.
                             return "Bullets" + std::to_string(static_cast<int>(info.param.bulletCount * 10));
                         });

TEST_F(WeaponBaseTest, AFirePressWithNothingLoadedOrCarriedShowsTheBulletTip) {
    int tips = 0;
    auto heard = Module::EventCenter::Subscribe(EventKey::ShowTextTip, [&tips](TextTipType) { ++tips; });
    auto* rifle = world->CreateObject("Rifle", player->cameraRoot.Get())->AddComponent<WeaponRifle>();
    rifle->weaponID = 0;
    rifle->Init(player, false);
    rifle->bulletCount = 0;
    // The press must end at the tip: with nothing to load either, the player may not be left in
    // WaitingAttack.
    rifle->AttackBtnDown();
    EXPECT_EQ(tips, 1);
    EXPECT_FALSE(player->ContainStation(PlayerStation::WaitingAttack));
    EXPECT_FALSE(rifle->CanReload()) << "no ammunition entity outside a run";
}

TEST_F(WeaponBaseTest, AWallTakesTheRayWithoutHurtOrImpact) {
    // Stands at z = 4, in front of the part. ShotRay returns null for it just as for a miss, so a
    // caller learns only of hit parts.
    Box("Wall", {0, 1.72f, 4}, {4, 4, 0.5f}, WallLayer);
    CountingPart* part = PartAhead(100);
    EXPECT_EQ(probe->ShotRay({0, 0}), nullptr);
    EXPECT_EQ(part->hurts, 0);
}

TEST_F(WeaponBaseTest, HitMonsterReportsWhetherTheMonsterSurvivesBeforeTheHurt) {
    std::vector<bool> survives;
    auto heard = Module::EventCenter::Subscribe(EventKey::HitMonster, [&survives](bool s, MonsterPart*) { survives.push_back(s); });
    CountingPart* part = PartAhead(1000);
    EXPECT_EQ(probe->ShotRay({0, 0}), part);
    // CountingPart never lowers health, so the false that follows comes from weighing the coming
    // damage against the 0.001 left, not from a monster already dead.
    static_cast<TestMonster*>(part->monster.Get())->SetHp(0.001f);
    probe->ShotRay({0, 0}, 5);
    EXPECT_EQ(survives, (std::vector<bool>{true, false}));
    EXPECT_EQ(part->hurts, 2);
}

TEST_F(WeaponBaseTest, APelletCarriesItsShareOfHealthAndTheWholeParalysis) {
    CountingPart* part = PartAhead(1000);
    probe->ShotRay({0, 0});
    const float whole = part->lastHealth, paralysis = part->lastParalysis;
    probe->ShotRay({0, 0}, 5);
    // Wide on purpose, since either shot may roll a critical: with a whole of 10 the share is 2,
    // and up to 7 passes.
    EXPECT_NEAR(part->lastHealth, whole / 5, whole * 0.5f) << "criticals may differ per roll";
    EXPECT_LE(part->lastHealth, whole);
    // The pellet count divides health damage only; each pellet brings the full paralysis.
    EXPECT_FLOAT_EQ(part->lastParalysis, paralysis);
}

TEST_F(WeaponBaseTest, AShotEndsWithTheMagazineEventTheIntervalAndBoundedSpread) {
    std::vector<int32_t> counts;
    auto heard = Module::EventCenter::Subscribe(EventKey::WeaponBulletChange, [&counts](Weapon*, int32_t n) { counts.push_back(n); });
    probe->bulletCount = 5;
    probe->ShotSpent();
    probe->ShotSpent();
    probe->ShotSpent();
    EXPECT_EQ(counts, (std::vector<int32_t>{4, 3, 2}));
    EXPECT_FLOAT_EQ(probe->cd, 0.25f);
    // Each shot adds the recoilForce of 30: 30, 60, then 90. The bound is tested before adding, so
    // 60 still grows and 90 does not.
    EXPECT_FLOAT_EQ(probe->allGrow, 90) << "the third step starts below 70 and passes it by less than one step";
    probe->ShotSpent();
    EXPECT_FLOAT_EQ(probe->allGrow, 90) << "no growth at or above the bound";
    EXPECT_LE(probe->GetAccurate(), probe->args().maxAccurate);
}

TEST_F(WeaponBaseTest, TheDrawHoldsTheChangeStateForItsTimeOnlyWhileCurrent) {
    // MakePlayer put another weapon in hand; the draw holds the state only for the current one, so
    // the probe takes its place first.
    player->currentWeapon = engine::Ref<Weapon>(probe);
    probe->TakeOut();
    EXPECT_TRUE(player->ContainStation(PlayerStation::WeaponChanging));
    Seconds(0.4f);
    EXPECT_FALSE(player->ContainStation(PlayerStation::WeaponChanging));
    probe->TakeOut();
    // Put away before the draw's time has passed, so TakeBack itself has to release the state;
    // waiting for the timer would leave it set here.
    probe->TakeBack();
    EXPECT_FALSE(player->ContainStation(PlayerStation::WeaponChanging)) << "put away: the hold ends with it";
    EXPECT_FALSE(probe->gameObject()->activeSelf());
}

TEST_F(WeaponBaseTest, TheSaveTextIsTheLoadedCount) {
    probe->weaponID = 23005;
    probe->bulletCount = 12;
    EXPECT_EQ(probe->localGroup(), "Weapon");
    // The weapon's ID is part of the key, so each kind of weapon keeps its own saved count.
    EXPECT_EQ(probe->localUid(), "Weapon_23005");
    EXPECT_EQ(probe->GetWriteDate(), "12");
}

}  // namespace
}  // namespace Game
