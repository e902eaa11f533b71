// The buff talents on a player built in code: each kind's growth condition (a monster part of a
// calm monster, two alerted monsters and not the bottle, the gloves' charge level), FistCharge's
// rounding of its charge maximum, EnergAbsorb's energy after a stealth kill, and the two timed
// kinds restarted by the hits they count (a gun hit, a kill) and never by a punch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayerWorld.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftBuffs.h"
#include "game/player/GiftCtrl.h"
#include "game/player/WeaponFireBottle.h"
#include "game/player/WeaponGloves.h"

namespace Game {
namespace {

// A monster whose fight state and life the test sets.
class StubMonster final : public MeleeCorpse {
public:
    // Both setters write the fields directly, without `SwitchFightState` or any damage, so a test
    // gets exactly this state and nothing that a real change would set off.
    void Set(FightState state) { _fightState = state; }
    void Kill() { _initStation = Module::InitStation::Dead; }
};

using StubPart = BodyPart;

// Every row is typed as a buff, even for the skill kinds, so its numbers land in the growth. The
// gun and melee values differ (0.2 and 0.5) so that a check shows which of them was read.
std::shared_ptr<Module::GiftData> Row(GiftName name, float arg1 = 0) {
    auto row = std::make_shared<Module::GiftData>();
    row->ID = static_cast<int32_t>(name);
    row->giftType = static_cast<int32_t>(GiftType::Buff);
    row->arg1 = arg1;
    row->gunAtt = 0.2f;
    row->meleeAtt = 0.5f;
    return row;
}

class GiftKindsTest : public Testing::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakePlayer();
        GiftCtrl::RegisterKinds();
        engine::SceneObject* rigObject = world->CreateObject("WeaponRig", player->gameObject()->transform());
        rig = rigObject->AddComponent<GameWeaponManager>();
        gloves = world->CreateObject("Gloves", rigObject->transform())->AddComponent<WeaponGloves>();
        bottle = world->CreateObject("Bottle", rigObject->transform())->AddComponent<WeaponFireBottle>();
        // The weapon is added bare and not loaded from an asset, so its type is set by hand.
        bottle->weaponType = Module::WeaponType::FireBottle;
        rig->weaponList = {engine::Ref<Weapon>(gloves), engine::Ref<Weapon>(bottle)};
        monsters = std::make_unique<MonsterCtrl>();
    }
    // The monsters' system goes before the world here. The event centre is reset so that no
    // subscription of a talent reaches the next test.
    void TearDown() override {
        monsters.reset();
        Module::EventCenter::Reset();
        GiftCtrl::ClearKinds();
        PlayerWorld::TearDown();
    }
    // No controller run is involved: the talent is neither filed nor active until the test calls
    // `ActivateGife`. An id without a registered kind gives null, so the result can be used
    // directly only for known kinds.
    std::shared_ptr<Gift> Make(GiftName name, float arg1 = 0) { return GiftCtrl::CreateTalenSkill(name, Row(name, arg1), nullptr); }
    // The monster is listed in the monsters' system because a talent may judge by all listed
    // monsters and not just by the one hit, as Breakthrough does.
    StubMonster* Spawn(FightState state) {
        auto* m = world->CreateObject("Monster")->AddComponent<StubMonster>();
        m->initStation(Module::InitStation::Normal);
        m->Set(state);
        monsters->exitMonster.emplace_back(m);
        return m;
    }
    // The link to the monster is what a talent follows from the part that was hit to the monster's
    // fight state and life.
    StubPart* PartOf(StubMonster* m) {
        auto* part = world->CreateObject("Part", m->gameObject()->transform())->AddComponent<StubPart>();
        part->monster = engine::Ref<Monster>(m);
        return part;
    }
    static Module::Damage Hit(Module::WeaponType type) {
        Module::Damage d;
        d.type = type;
        d.hpDamage.damage = 10;
        return d;
    }

    // This hides the base world's `rig`, the camera rig. All three pointers refer to components
    // owned by the world and are not freed here.
    GameWeaponManager* rig = nullptr;
    WeaponGloves* gloves = nullptr;
    WeaponFireBottle* bottle = nullptr;
    std::unique_ptr<MonsterCtrl> monsters;
};

TEST_F(GiftKindsTest, EveryKindIsMadeByItsIdAndAnUnknownIdMakesNone) {
    const std::vector<GiftName> kinds = {GiftName::QuickTransfer, GiftName::FistPounce,   GiftName::EnergAbsorb,    GiftName::Shuttle,
                                         GiftName::SniperGift,    GiftName::AttackConverted, GiftName::SoulAbsoty,   GiftName::Breakthrough,
                                         GiftName::FistCharge,    GiftName::DeathBefall,  GiftName::RocketBoxing,   GiftName::QuickRecover,
                                         GiftName::LightningPulse, GiftName::TimeControl, GiftName::Stealth};
    for (GiftName name : kinds) {
        const std::shared_ptr<Gift> g = Make(name);
        ASSERT_NE(g, nullptr) << static_cast<int32_t>(name);
        EXPECT_EQ(g->id(), static_cast<int32_t>(name));
        EXPECT_FLOAT_EQ(g->growUpAttribute.gunAtt, 0.2f) << "a buff row's numbers are its growth";
        EXPECT_FLOAT_EQ(g->baseAttribute.gunAtt, 0);
    }
    // 15011 is an attribute talent, which has no kind of its own; the factory answers null for it.
    EXPECT_EQ(GiftCtrl::CreateTalenSkill(static_cast<GiftName>(15011), Row(static_cast<GiftName>(15011)), nullptr), nullptr);
}

TEST_F(GiftKindsTest, SniperGiftGrowsOnlyHitsOnTheBodyOfACalmMonster) {
    const std::shared_ptr<Gift> sniper = Make(GiftName::SniperGift);
    StubMonster* calm = Spawn(FightState::Normal);
    StubMonster* alert = Spawn(FightState::Alert);
    // The weapon plays no part in this condition: even the bottle, which other kinds refuse, gets
    // the growth. A failed condition yields zero growth.
    EXPECT_FLOAT_EQ(sniper->GetGrowAtt(bottle, PartOf(calm)).gunAtt, 0.2f);
    EXPECT_FLOAT_EQ(sniper->GetGrowAtt(bottle, PartOf(alert)).gunAtt, 0);
    EXPECT_FLOAT_EQ(sniper->GetGrowAtt(bottle, nullptr).gunAtt, 0) << "not a monster part";
}

TEST_F(GiftKindsTest, BreakthroughNeedsTwoAlertedMonstersAndNeverGrowsTheBottle) {
    const std::shared_ptr<Gift> gift = Make(GiftName::Breakthrough);
    Spawn(FightState::Normal);
    Spawn(FightState::Alert);
    EXPECT_FLOAT_EQ(gift->GetGrowAtt(gloves, nullptr).gunAtt, 0) << "exactly one alerted";
    // A fighting monster counts as alerted, so together with the one on `Alert` this makes two,
    // while the calm one never counts. No part is passed, because the condition looks at the
    // listed monsters and not at the target.
    Spawn(FightState::Fight);
    EXPECT_FLOAT_EQ(gift->GetGrowAtt(gloves, nullptr).gunAtt, 0.2f);
    // The two alerted monsters are still there, so the zero is due to the bottle alone.
    EXPECT_FLOAT_EQ(gift->GetGrowAtt(bottle, nullptr).gunAtt, 0) << "the fire bottle";
}

TEST_F(GiftKindsTest, FistChargeRoundsItsMaximumHalfToEvenAndMultipliesByTheChargeLevel) {
    const struct {
        float arg1;
        int32_t maximum;
    } cases[] = {{2, 2}, {2.5f, 2}, {2.6f, 3}, {3.5f, 4}, {1.5f, 2}, {0.4f, 0}};
    for (const auto& c : cases) {
        // No case yields -1, so the check proves that activation wrote the maximum, even where the
        // result is 0.
        gloves->maxChaegeCount = -1;
        Make(GiftName::FistCharge, c.arg1)->ActivateGife();
        EXPECT_EQ(gloves->maxChaegeCount, c.maximum) << c.arg1;
    }
    const std::shared_ptr<Gift> charge = Make(GiftName::FistCharge, 2);
    charge->ActivateGife();
    gloves->chargeCount = 2;
    // The row's melee growth of 0.5 times level 2 gives 1.0; at level 0 the product is zero.
    EXPECT_FLOAT_EQ(charge->GetGrowAtt(gloves, nullptr).meleeAtt, 1.0f) << "twice its growth at level 2";
    gloves->chargeCount = 0;
    EXPECT_FLOAT_EQ(charge->GetGrowAtt(gloves, nullptr).meleeAtt, 0);
    // The level is raised again so that the zero for the bottle comes from the weapon and not from
    // an empty charge.
    gloves->chargeCount = 2;
    EXPECT_FLOAT_EQ(charge->GetGrowAtt(bottle, nullptr).meleeAtt, 0) << "not the gloves";
}

TEST_F(GiftKindsTest, EnergAbsorbGivesEnergyAfterAStealthKillUpToTheMaximumAndStopsAtTheEnd) {
    const std::shared_ptr<Gift> absorb = Make(GiftName::EnergAbsorb, 15);
    absorb->ActivateGife();
    EXPECT_TRUE(gloves->energyAbsorb);
    StubMonster* m = Spawn(FightState::Normal);
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, static_cast<Monster*>(m), TimeLineType::Ass);
    // 15 more on a full 100 is cut back to 100. From 50 the same kill gives 65, as checked further
    // down.
    EXPECT_FLOAT_EQ(player->energy, 100) << "at the maximum it stays there";
    player->energy = 50;
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, static_cast<Monster*>(m), TimeLineType::Exc);
    EXPECT_FLOAT_EQ(player->energy, 50) << "an execution is not a stealth kill";
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, static_cast<Monster*>(m), TimeLineType::Ass);
    EXPECT_FLOAT_EQ(player->energy, 65);
    // Ending the run must drop the subscription, or the next stealth kill would raise the energy
    // to 80.
    absorb->ExitBattle();
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, static_cast<Monster*>(m), TimeLineType::Ass);
    EXPECT_FLOAT_EQ(player->energy, 65) << "deaf after the run";
}

TEST_F(GiftKindsTest, TheTimedKindsRestartOnTheHitsTheyCountAndRunOutAfterFiveMinutesOfGameTime) {
    // The casts reach the concrete kinds, through which the tests read `running()`.
    auto converted = std::dynamic_pointer_cast<AttackConverted>(Make(GiftName::AttackConverted));
    auto befall = std::dynamic_pointer_cast<DeathBefall>(Make(GiftName::DeathBefall));
    ASSERT_TRUE(converted && befall);
    converted->ActivateGife();
    befall->ActivateGife();
    StubMonster* m = Spawn(FightState::Fight);
    StubPart* part = PartOf(m);
    EXPECT_FLOAT_EQ(converted->GetGrowAtt(gloves, part).gunAtt, 0) << "not started by activation";

    // The hits that must not count come first, while the timer is still off; once it runs, a
    // wrongly counted hit could no longer be seen.
    converted->OnPlayerAttack(part, Hit(Module::WeaponType::MeleeWeapon));
    EXPECT_FALSE(converted->running()) << "a punch does not count";
    converted->OnPlayerAttack(nullptr, Hit(Module::WeaponType::HandGun));
    EXPECT_FALSE(converted->running()) << "not a monster part";
    converted->OnPlayerAttack(part, Hit(Module::WeaponType::HandGun));
    EXPECT_TRUE(converted->running());
    EXPECT_FLOAT_EQ(converted->GetGrowAtt(gloves, part).gunAtt, 0.2f);
    EXPECT_FLOAT_EQ(converted->GetGrowAtt(bottle, part).gunAtt, 0) << "never the bottle";

    befall->OnPlayerAttack(part, Hit(Module::WeaponType::HandGun));
    EXPECT_FALSE(befall->running()) << "the monster lives";
    // The life is what DeathBefall looks at: the same gun hit did nothing a moment ago, and now
    // even a punch starts the timer.
    m->Kill();
    befall->OnPlayerAttack(part, Hit(Module::WeaponType::MeleeWeapon));
    EXPECT_TRUE(befall->running()) << "a kill, whatever the weapon";
    EXPECT_FLOAT_EQ(befall->GetGrowAtt(bottle, part).gunAtt, 0.2f);

    Steps(2);
    // Two frames and 299 steps of one second stay just short of 300 s, so the timer must still
    // run. The 40 frames after them carry it past the limit.
    for (int i = 0; i < 299; ++i) world->Step(1.0f);
    EXPECT_TRUE(converted->running());
    Steps(40);
    EXPECT_FALSE(converted->running()) << "300 s of game time";
    EXPECT_FALSE(befall->running());
    converted->ExitBattle();
    // This is the same gun hit that started the timer earlier, so only the ended run can explain
    // why it stays off.
    converted->OnPlayerAttack(part, Hit(Module::WeaponType::HandGun));
    EXPECT_FALSE(converted->running()) << "ended with the run";
}

}  // namespace
}  // namespace Game
