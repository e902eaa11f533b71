// The player's numbers: attribute refresh, the damage of its hits, the three hurts with their
// dropped cases, the hurt sound's spacing, burning, the save text and the order of death.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "engine/core/Random.h"
#include "game/level/EventKey.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GiftCtrl.h"

namespace Game {
namespace {

using S = PlayerStation;

class PlayerVitalsTest : public Testing::PlayerWorld {
public:
    // The world has to exist before MakePlayer adds objects to it, and the player is ready before
    // the handler starts listening, so hurtKinds begins empty in each test.
    void SetUp() override {
        PlayerWorld::SetUp();
        MakePlayer();
        hurts = Module::EventCenter::Subscribe(EventKey::OnPlayerHurt, [this](int32_t kind) { hurtKinds.push_back(kind); });
    }
    // Wraps a bare health amount as the player's damage: no info flag, an empty second part and no
    // weapon type, so a test varies only the health it takes.
    Module::Damage Hit(float hp) { return Module::Damage::GetPlayerDamage({Module::DamageInfo::None, hp}, {}, Module::WeaponType::Empty); }
    std::vector<int32_t> hurtKinds;
    // Declared after hurtKinds because members are destroyed in reverse order: the subscription
    // goes before the vector its handler writes to.
    Module::Subscription hurts;
};

// A talent adding fixed numbers.
class FixedGift final : public Gift {
public:
    Module::GameAttribute growth;
    // Ignores both the weapon and the part, so the same growth is returned for any hit that asks.
    Module::GameAttribute GetGrowAtt(const Weapon*, const MonsterPart*) const override { return growth; }
};

TEST_F(PlayerVitalsTest, ATalentRaisingTheMaximumHealsByTheSameAndALowerOneChangesNothing) {
    // Nothing here hands this controller to the player; the 120 below is reached only if the
    // refresh finds attGift by itself.
    GiftCtrl gifts;
    // The refresh works from playerBaseAtt, which MakePlayer does not fill, so the ready
    // attributes with their 100 health are copied there first.
    player->playerBaseAtt = player->playerAtt;
    auto gift = std::make_shared<FixedGift>();
    gift->baseAttribute.hp = 20;
    gifts.attGift.push_back(gift);
    // Going down to 50 before the refresh separates healing by the gain from refilling: 50 + 20
    // gives 70, where a refill would give 120.
    player->ChangeHp(-50);
    player->RefeshAttribute();
    EXPECT_FLOAT_EQ(player->maxHp, 120);
    EXPECT_FLOAT_EQ(player->hp, 70);
    // The base of 100 with -30 would make a maximum of 70, yet the refresh neither lowers the 120
    // nor touches the current health.
    gift->baseAttribute.hp = -30;
    player->RefeshAttribute();
    EXPECT_FLOAT_EQ(player->maxHp, 120);
    EXPECT_FLOAT_EQ(player->hp, 70);
}

TEST_F(PlayerVitalsTest, TheFirstRefreshFillsEveryValue) {
    // Zeroed maxima stand for a player never refreshed: the whole maximum then counts as gain, so
    // each current value climbs from 0 to full.
    player->hp = player->maxHp = player->energy = player->maxEnergy = player->strength = player->maxStrength = 0;
    player->playerBaseAtt = player->playerAtt;
    // Added on top of the base attribute: 100 + 5 makes both the maximum and the gain 105.
    player->maxHpUp = 5;
    player->RefeshAttribute();
    EXPECT_FLOAT_EQ(player->hp, 105);
    EXPECT_FLOAT_EQ(player->energy, 100);
    EXPECT_FLOAT_EQ(player->strength, 100);
    EXPECT_FLOAT_EQ(player->moveSpeed, 4);
}

// ---- CreateDamage ----

struct DamageCase {
    const char* name;
    Module::WeaponType weapon;
    bool head, part, isAss;
    // chance becomes violentAttP, where 0 is no critical and 1 a certain one; gunGrowth is a
    // fraction added to 1, so 0.5 turns 10 into 15.
    float chance, gunGrowth;
    float expected;
};

class CreateDamageTest : public Testing::PlayerWorld, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CreateDamageTest, TheHitFollowsWeaponPartTalentsAndTheRoll) {
    const DamageCase& c = GetParam();
    // A fixed seed makes the roll repeatable. The cases use only chances 0 and 1, so their
    // expected numbers do not hang on the seed.
    engine::Random::InitState(7);
    engine::SceneObject* o = world->CreateObject("Part");
    // Both branches of the conditional need one common type, hence the cast to MonsterPart* on the
    // first; the second then converts by itself.
    MonsterPart* part = c.head ? static_cast<MonsterPart*>(o->AddComponent<HeadPart>()) : o->AddComponent<BodyPart>();
    engine::SceneObject* w = world->CreateObject("Weapon");
    auto* weapon = w->AddComponent<Weapon>();
    weapon->weaponType = c.weapon;
    weapon->weaponAttribute.gunAtt = 4;  // player 6 + weapon 4
    weapon->weaponAttribute.paralysis = 2;
    Module::GameAttribute att;
    att.gunAtt = 6;
    att.gunHeadAttK = 2;
    att.meleeAtt = 7;
    att.assDamage = 50;
    att.violentAttP = c.chance;
    att.violentAttK = 3;
    auto gift = std::make_shared<FixedGift>();
    gift->growth.gunAtt = c.gunGrowth;
    // CreateDamage is static and takes the talents as an argument, so this test needs neither a
    // player nor a GiftCtrl.
    const std::vector<std::shared_ptr<Gift>> buffs{gift};
    const Module::Damage d = Player::CreateDamage(att, *weapon, buffs, c.part ? part : nullptr, c.isAss);
    EXPECT_FLOAT_EQ(d.hpDamage.damage, c.expected);
    EXPECT_EQ(d.hpDamage.info, Module::DamageInfo::None);
    // Paralysis comes through as the weapon's plain 2 in each case: neither the head factor, the
    // growth nor a critical multiplies it.
    EXPECT_FLOAT_EQ(d.paralysisDamage.damage, 2);
    EXPECT_EQ(d.type, c.weapon);
}

using W = Module::WeaponType;
// The gun factors multiply: HeadGrowthCritical is (6 + 4) * 1.5 for growth * 2 for the head * 3
// for the critical = 90. Melee ignores gunAtt and the head factor, so GlovesOnHead stays at 7, and
// a stealth kill takes assDamage, 50, in place of meleeAtt.
INSTANTIATE_TEST_SUITE_P(Hits, CreateDamageTest,
                         ::testing::Values(DamageCase{"GunOnBody", W::HandGun, false, true, false, 0, 0, 10},
                                           DamageCase{"GunOnHead", W::HandGun, true, true, false, 0, 0, 20},
                                           DamageCase{"GunOnNothing", W::Rifle, false, false, false, 0, 0, 10},
                                           DamageCase{"GlovesOnHead", W::MeleeWeapon, true, true, false, 0, 0, 7},
                                           DamageCase{"StealthKill", W::MeleeWeapon, false, true, true, 0, 0, 50},
                                           DamageCase{"CertainCritical", W::HandGun, false, true, false, 1, 0, 30},
                                           DamageCase{"GrowthOfHalf", W::HandGun, false, true, false, 0, 0.5f, 15},
                                           DamageCase{"HeadGrowthCritical", W::ShotGun, true, true, false, 1, 0.5f, 90}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// ---- hurts ----

TEST_F(PlayerVitalsTest, TheHurtObjectEntryCountsRaisesTenAndDropsWhileHeldOrDead) {
    const Module::Damage d = player->OnHurt(nullptr, Hit(12.5f));
    EXPECT_FLOAT_EQ(d.hpDamage.damage, 12.5f);
    EXPECT_FLOAT_EQ(player->hp, 87.5f);
    EXPECT_EQ(player->hurtCount, 1);
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{10});
    // A hurt during a timeline is dropped whole: no count and no event, which is why hurtKinds
    // still has one entry at the end.
    player->inTimeline = true;
    player->OnHurt(nullptr, Hit(5));
    player->inTimeline = false;
    EXPECT_EQ(player->hurtCount, 1);
    // Health is written directly, so no Death station has been added by a hit; zero health alone
    // is enough to drop the next hurt.
    player->hp = 0;
    player->OnHurt(nullptr, Hit(5));
    EXPECT_EQ(player->hurtCount, 1);
    EXPECT_EQ(hurtKinds.size(), 1u);
}

TEST_F(PlayerVitalsTest, AMonsterHitRaisesItsKindFirstAndADeadMonstersHitIsDropped) {
    auto* monster = world->CreateObject("Monster")->AddComponent<MeleeCorpse>();
    monster->initStation(Module::InitStation::Normal);
    player->OnHurt(monster, Hit(20), 2, 0, false);
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{2});
    EXPECT_FLOAT_EQ(player->hurtDamage, 20);
    // The same call that took 20 before now does nothing, because the attacker's own station is
    // Dead while the player is still able to be hurt.
    monster->initStation(Module::InitStation::Dead);
    player->OnHurt(monster, Hit(20), 2, 0, false);
    player->inTimeline = true;
    // With no attacker the dead-monster rule cannot apply, so it is the timeline that drops this
    // hit.
    player->OnHurt(nullptr, Hit(20), 2, 0, false);
    EXPECT_EQ(player->hurtCount, 1);
    EXPECT_FLOAT_EQ(player->hp, 80);
}

TEST_F(PlayerVitalsTest, ATrapHitOfTheWholeFractionAddsExactlyTheMaximumAndKills) {
    // Leaves 37 health. The trap takes its fraction of the maximum, so hurtDamage grows by the
    // full 100 and not by the 37 that were left, while health stops at 0.
    player->ChangeHp(-63);
    player->OnHurt(1.0f, 4);
    EXPECT_FLOAT_EQ(player->hurtDamage, 100);
    EXPECT_FLOAT_EQ(player->hp, 0);
    EXPECT_TRUE(player->inTimeline);
    EXPECT_TRUE(player->ContainStation(S::Death));
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{4});
    player->OnHurt(0.5f, 4);
    EXPECT_EQ(player->hurtCount, 1);
}

TEST_F(PlayerVitalsTest, ThreeHitsWithinTheSpacingPlayOneHurtSound) {
    // The spacing clock is set by a hurt sound and counts down on unscaled time; while it runs
    // no hurt sound plays and it is not set again.
    player->OnHurt(nullptr, Hit(1), 1, 0, false);
    EXPECT_FLOAT_EQ(player->t_hurt, 0.6f);
    Seconds(0.2f);
    player->OnHurt(nullptr, Hit(1), 1, 0, false);
    // 0.6 - 0.2 leaves 0.4; had the second hit set the clock again, it would read 0.6 here.
    EXPECT_NEAR(player->t_hurt, 0.4f, 1e-4f);
    Seconds(0.2f);
    player->OnHurt(nullptr, Hit(1), 1, 0, false);
    EXPECT_NEAR(player->t_hurt, 0.2f, 1e-4f);
    EXPECT_EQ(player->hurtCount, 3);
    // Longer than the 0.2 left, so the clock has run out and the fourth hit sets it to 0.6 afresh.
    Seconds(0.3f);
    player->OnHurt(nullptr, Hit(1), 1, 0, false);
    EXPECT_FLOAT_EQ(player->t_hurt, 0.6f);
    // A pause holds the clock as well: a full second of frames passes and all of the 0.6 remains.
    Module::TimeHelper::Pause();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(player->t_hurt, 0.6f);
    Module::TimeHelper::Continue();
}

// ---- burning ----

TEST_F(PlayerVitalsTest, ABurnTakesOneAtOnceAndOneAtEveryMarkAndIsNeitherRestartedNorStacked) {
    player->AddFireBuff({});
    EXPECT_FLOAT_EQ(player->hp, 99);
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{3});
    Seconds(1.0f);
    // The marks come about ten to the second, so 99 falls to around 89; the tolerance of 1 covers
    // a mark landing a frame early or late.
    EXPECT_NEAR(player->hp, 89, 1);
    player->AddFireBuff({});  // running: nothing
    // Brings the burn to about 5.5 seconds, past its last mark. A second burn stacked on the first
    // would have taken more than the 51 in total.
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(player->hp, 49);  // 1 + 50 marks
    EXPECT_FALSE(player->fireBuffClock->isActive());
    player->AddFireBuff({});  // ended: restarts and ticks at once
    EXPECT_FLOAT_EQ(player->hp, 48);
    EXPECT_TRUE(player->fireBuffClock->isActive());
}

TEST_F(PlayerVitalsTest, TheBurnStandsStillWhileTheGameIsPausedAndDeathStopsIt) {
    player->AddFireBuff({});
    Module::TimeHelper::Pause();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(player->hp, 99);
    Module::TimeHelper::Continue();
    // About four marks fit in, 99 down to 95. The two paused seconds are not caught up, or health
    // would be near 75.
    Seconds(0.45f);
    EXPECT_NEAR(player->hp, 95, 0.5f);
    // The station is added by hand with health left, so it is the Death station that stops the
    // clock, not an empty health value.
    player->AddStation(S::Death);
    EXPECT_FALSE(player->fireBuffClock->isActive());
}

// ---- save entry ----

TEST_F(PlayerVitalsTest, TheSaveTextIsInvariantAndReadsBackByItsRules) {
    player->hp = 87.5f;
    player->energy = 40;
    player->strength = 100;
    player->hurtCount = 3;
    player->hurtDamage = 12.5f;
    player->expendEnergy = -20;
    player->skillGiftCount = 2;
    // The order of the fields is the format: ReadSave assigns by position, so moving one would put
    // saved numbers into the wrong values.
    EXPECT_EQ(player->GetWriteDate(), "87.5|40|100|3|12.5|-20|2");
    player->hp = 1.0f / 3.0f;
    // Only the first nine characters are compared, which leaves the last digits of the float's
    // text open.
    EXPECT_EQ(player->GetWriteDate().substr(0, 9), "0.3333333");
    player->ReadSave("55");
    EXPECT_FLOAT_EQ(player->hp, 55);
    EXPECT_FLOAT_EQ(player->energy, 40);
    EXPECT_EQ(player->skillGiftCount, 2);
    // A field that is present but unreadable becomes 0, while fields missing from the end keep
    // their values: energy drops to 0 and strength stays at 100.
    player->ReadSave("55|x");
    EXPECT_FLOAT_EQ(player->energy, 0);
    EXPECT_FLOAT_EQ(player->strength, 100);
    player->ReadSave("10|20|30|4|5.5|-6|7");
    EXPECT_EQ(player->GetWriteDate(), "10|20|30|4|5.5|-6|7");
    EXPECT_EQ(player->localGroup(), "Player");
    EXPECT_EQ(player->localUid(), "Player");
}

// ---- death ----

TEST_F(PlayerVitalsTest, DeathRunsItsStepsInOrderAndHoldsThePlayerDead) {
    std::vector<std::string> order;
    // The hook holds a reference to the local vector; TearDown replaces the hooks with empty ones,
    // so it does not carry over into the next test.
    Player::SetHooks({.saveRun = [&order] { order.push_back("save"); }});
    auto strength = player->onStrengthChange.Subscribe([&order](float) { order.push_back("strength"); });
    auto died = Module::EventCenter::Subscribe(EventKey::OnPlayerDeath, [&order] { order.push_back("OnPlayerDeath"); });
    auto added = player->onAddStation.Subscribe([&order, this](S s) {
        // Records whether inTimeline was already set when the station arrived; "held +Death"
        // proves that the hold comes before the Death station.
        order.push_back(std::string(player->inTimeline ? "held " : "") + "+" + Module::EnumToString(s));
    });
    engine::SceneObject* body = world->CreateObject("timelineAnim", player->transform().Get());
    body->SetActive(false);
    player->timelineAnim = engine::Ref<engine::Animator>(body->AddComponent<engine::Animator>());
    player->timelineCamTrans = engine::Ref<engine::Transform>(world->CreateObject("camPoint", body->transform())->transform());
    player->cameraRoot->SetLocalEulerAngles({30, 0, 0});
    // Stamina must be below full for the refill at death to raise its event: 60 goes back to 100.
    // The clear that follows drops the event of this change itself.
    player->ChangeStrength(-40);
    order.clear();

    auto* monster = world->CreateObject("Monster")->AddComponent<MeleeCorpse>();
    monster->initStation(Module::InitStation::Normal);
    player->OnHurt(monster, Hit(100), 1, 0, false);
    EXPECT_EQ(order, (std::vector<std::string>{"strength", "OnPlayerDeath", "save", "held +Death"}));
    EXPECT_FLOAT_EQ(player->strength, 100);
    EXPECT_TRUE(player->inTimeline);
    EXPECT_EQ(weapon->takeBack, 1);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(player->cameraFllowTrans, player->timelineCamTrans);
    // Long enough for the pitch of 30 degrees to be brought back to level; the camera handover is
    // checked later, 1.5 seconds after the hit.
    Seconds(0.3f);
    EXPECT_NEAR(player->cameraRoot->localEulerAngles().x, 0, 1e-3f);
    Seconds(1.2f);
    EXPECT_EQ(player->cameraFllowTrans, weapon->cameraPoint);
    // No revival yet: the player stays dead and held.
    Seconds(2.0f);
    EXPECT_TRUE(player->ContainStation(S::Death));
    EXPECT_TRUE(player->inTimeline);
    EXPECT_TRUE(player->NotMove());
}

}  // namespace
}  // namespace Game
