// Hits through the shipped corpse's parts: paralysis points and staggers, the health damage and
// the turn to fight, the electric paralysis, burning and the stealth-kill results.
#include <gtest/gtest.h>

#include "CorpseWorld.h"
#include "game/monsters/ParalysisCtrl.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;
using MonsterHitTest = CorpseWorld;

int32_t Sum(Monster& m, MonsterPartType part) {
    // Looks the part up without adding it, so reading leaves the map as it is; a part with no
    // entry counts as 0.
    const auto& values = m.GetAgentCtrl<ParalysisCtrl>()->currentValue;
    const auto it = values.find(part);
    return it == values.end() ? 0 : it->second;
}

TEST_F(MonsterHitTest, ThreeHitsOnOneLegStaggerButSpreadOverPartsNothing) {
    MeleeCorpse* m = Corpse();
    ASSERT_NE(m, nullptr);
    Steps(1);
    auto* leg = Part<LegPart>(*m, MonsterDir::Left);
    ASSERT_NE(leg, nullptr);
    leg->OnHurt(nullptr, Hit(1, 40));
    leg->OnHurt(nullptr, Hit(1, 40));
    EXPECT_EQ(Sum(*m, MonsterPartType::Leg), 80);
    EXPECT_FALSE(m->ContainStation(S::HitParalysis));
    // 80 + 30 = 110 points on one part bring the stagger that 80 did not, and filling one part
    // empties the sums of all four.
    leg->OnHurt(nullptr, Hit(1, 30));
    EXPECT_TRUE(m->ContainStation(S::HitParalysis));
    EXPECT_NE(Playing(*m, 1).find("hit_leg"), std::string::npos) << Playing(*m, 1);
    for (auto part : {MonsterPartType::Head, MonsterPartType::Body, MonsterPartType::Arm, MonsterPartType::Leg})
        EXPECT_EQ(Sum(*m, part), 0);
    // Hits during the stagger add nothing; its end lets go of the flag.
    leg->OnHurt(nullptr, Hit(1, 40));
    EXPECT_EQ(Sum(*m, MonsterPartType::Leg), 0);
    Seconds(1.5f);
    EXPECT_FALSE(m->ContainStation(S::HitParalysis));

    // The same 40 + 40 + 30 points as above, but spread over three parts: no sum gets beyond 40,
    // so there is no stagger.
    MeleeCorpse* other = Corpse({12, 0, 5});
    Steps(1);
    Part<LegPart>(*other)->OnHurt(nullptr, Hit(1, 40));
    Part<ArmPart>(*other)->OnHurt(nullptr, Hit(1, 40));
    Part<HeadPart>(*other)->OnHurt(nullptr, Hit(1, 30));
    EXPECT_FALSE(other->ContainStation(S::HitParalysis));
    EXPECT_EQ(Sum(*other, MonsterPartType::Leg), 40);
    EXPECT_EQ(Sum(*other, MonsterPartType::Head), 30);
}

TEST_F(MonsterHitTest, PointsAreTruncatedTowardZeroAndAKillingHitAddsNone) {
    struct Case {
        float paralysis;
        float hp;
        int32_t points;
    };
    // Cutting toward zero turns -5.5 into -5, where rounding down would give -6. With 120 health,
    // a hit of 119 leaves 1 and its 50 points count, while one of 120 kills and adds none. 3e10
    // does not fit an int32_t.
    const Case cases[] = {{39.9f, 1, 39}, {-5.5f, 1, -5}, {0.0009f, 1, 0}, {50, 119, 50}, {50, 120, 0}, {3e10f, 1, 0}};
    for (const Case& c : cases) {
        MeleeCorpse* m = Corpse();
        Steps(1);
        Part<BodyPart>(*m)->OnHurt(nullptr, Hit(c.hp, c.paralysis));
        if (c.paralysis > 1e9f) {
            // Clamped to the int range: full at once, so back to 0 with a stagger.
            EXPECT_TRUE(m->ContainStation(S::HitParalysis));
        } else {
            EXPECT_EQ(Sum(*m, MonsterPartType::Body), c.points) << c.paralysis << " at hp " << c.hp;
        }
        // Each corpse starts at the same default place, so the used one is switched off before the
        // next is made.
        m->gameObject()->SetActive(false);
    }
}

TEST_F(MonsterHitTest, AHitTakesHealthAndTurnsTheMonsterToFightButNotInACutScene) {
    MeleeCorpse* m = Corpse();
    Steps(1);
    // OnHurt returns the damage that was really taken, which the cut-scene case below uses to show
    // that nothing went through.
    const Module::Damage taken = Part<ArmPart>(*m)->OnHurt(nullptr, Hit(20, 0));
    EXPECT_FLOAT_EQ(taken.hpDamage.damage, 20);
    EXPECT_FLOAT_EQ(m->hp(), 100);
    EXPECT_EQ(m->fightState(), FightState::Fight);
    EXPECT_TRUE(lines.end() != std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                    return l.find("hit Arm 20, health 100") != std::string::npos;
                }));

    MeleeCorpse* calm = Corpse({12, 0, 5});
    Steps(1);
    // With this station set, both damages come back as 0, the health stays at 120 and the monster
    // stays calm.
    calm->AddStation(S::TimeLine);
    const Module::Damage none = Part<HeadPart>(*calm)->OnHurt(nullptr, Hit(20, 50));
    EXPECT_FLOAT_EQ(none.hpDamage.damage, 0);
    EXPECT_FLOAT_EQ(none.paralysisDamage.damage, 0);
    EXPECT_FLOAT_EQ(calm->hp(), 120);
    EXPECT_EQ(calm->fightState(), FightState::Normal);
}

TEST_F(MonsterHitTest, TheElectricParalysisLastsTheRowsTimeAndRestartsWithoutReplaying) {
    MeleeCorpse* m = Corpse();
    Steps(1);
    row->paralysisTime = 0.5f;
    // That makes 3 s, and the checks further down are timed against it.
    m->Paralysis(2);  // 3 s x 0.5 x 2
    EXPECT_TRUE(m->ContainStation(S::Paralysis));
    EXPECT_NE(Playing(*m, 1).find("paralysis"), std::string::npos);
    EXPECT_EQ(m->fightState(), FightState::Fight);
    EXPECT_TRUE(m->eleEff->activeSelf());
    Seconds(2);
    // Kept to compare identity: a replay would put another play on the layer.
    const auto play = m->animatorCtrl()->GetLayer(1)->currentPlay();
    m->Paralysis(2);
    EXPECT_EQ(m->animatorCtrl()->GetLayer(1)->currentPlay(), play) << "not replayed";
    // 4.5 s after the first call but only 2.5 s after the second, so the 3 s are still running
    // only because the time was restarted.
    Seconds(2.5f);
    EXPECT_TRUE(m->ContainStation(S::Paralysis)) << "restarted from 0";
    Seconds(1.5f);  // 3 s after the restart, then "paralysisEnd"
    EXPECT_FALSE(m->eleEff->activeSelf());
    // The effect goes out when the time is up, but the station is held until the end animation has
    // played, hence the extra second.
    Seconds(1);
    EXPECT_FALSE(m->ContainStation(S::Paralysis));

    MeleeCorpse* numb = Corpse({12, 0, 5});
    Steps(1);
    // 3 s x 0.001 x 1 is 0.003 s, too short for the paralysis to start at all.
    row->paralysisTime = 0.001f;
    numb->Paralysis(1);
    EXPECT_FALSE(numb->ContainStation(S::Paralysis));
}

TEST_F(MonsterHitTest, BurningHitsTheBody49TimesAtADyadicStepAndIgnoresASecondBottle) {
    // Set before the corpse is made, so that it starts with 1000 and outlives the whole burning.
    row->hp = 1000;
    MeleeCorpse* m = Corpse();
    Steps(1);
    // Carries 50 paralysis points on purpose: the sum of 0 at the end shows that burning hits drop
    // them.
    Module::Damage fire = Hit(2, 50, Module::WeaponType::FireBottle);
    m->Fire(0.1f, fire);
    EXPECT_TRUE(m->fireEff->activeSelf());
    // 2 s of burning before the second bottle and 5 s after it. A second or restarted burn would
    // add hits and leave less than 1000 - 98 = 902.
    Steps(64, 1.0f / 32);
    m->Fire(0.1f, fire);  // ignored while burning
    Steps(160, 1.0f / 32);
    EXPECT_FLOAT_EQ(m->hp(), 1000 - 49 * 2);
    EXPECT_FALSE(m->fireEff->activeSelf());
    EXPECT_EQ(Sum(*m, MonsterPartType::Body), 0) << "no paralysis points";
    // Only the fire bottle burns.
    m->Fire(0.1f, Hit(2, 0, Module::WeaponType::Rifle));
    EXPECT_FALSE(m->fireEff->activeSelf());
}

TEST_F(MonsterHitTest, StealthKillsKillOrHurtByTheRowAndTheDamage) {
    struct Case {
        int32_t assKill;
        float damage;
        int32_t kind;
        bool dead;
        const char* death;  // the death animation, or "ass_miss"
    };
    // With assKill 1 even 10 damage kills; with 0 the damage must reach the 120 health, so 500 and
    // 120 kill and 10 does not. Kind 0 plays die_ass1 and kind 1 die_ass2, while kind 2 neither
    // kills nor hurts.
    const Case cases[] = {
        {1, 10, 0, true, "die_ass1"},  {1, 10, 1, true, "die_ass2"},   {0, 500, 0, true, "die_ass1"},
        {0, 120, 1, true, "die_ass2"}, {0, 10, 0, false, "ass_miss"}, {1, 10, 2, false, ""},
    };
    for (const Case& c : cases) {
        row->assKill = c.assKill;
        MeleeCorpse* m = Corpse();
        Steps(1);
        // Ass is not told the kind and answers from the row and the damage alone, so the kind 2
        // case gets true although AssEnd then leaves the monster alive.
        EXPECT_EQ(m->Ass(Hit(c.damage)), c.dead || c.kind == 2) << c.assKill << " " << c.damage;
        m->AssEnd(Hit(c.damage), c.kind);
        EXPECT_EQ(m->isAlive(), !c.dead) << c.death;
        const std::string playing = Playing(*m, 3);
        // An empty text is found in any string, so the check would prove nothing for kind 2.
        if (*c.death) {
            EXPECT_NE(playing.find(c.death), std::string::npos) << playing;
        }
        // The survivor of a missed kill loses the 10 damage, 120 - 10 = 110, and turns to fight;
        // kind 2 is left out by its empty name.
        if (!c.dead && *c.death) {
            EXPECT_FLOAT_EQ(m->hp(), 110);
            EXPECT_EQ(m->fightState(), FightState::Fight);
        }
        m->gameObject()->SetActive(false);
    }
}

TEST_F(MonsterHitTest, AnExecutionKillsThroughTheHeadOrHurtsWithoutAnimation) {
    // With assKill at 0 the damage decides whether the execution kills.
    row->assKill = 0;
    MeleeCorpse* m = Corpse();
    Steps(1);
    m->ExcEnd(Hit(30));
    EXPECT_FLOAT_EQ(m->hp(), 90);
    EXPECT_EQ(Playing(*m, 3), "");
    // The first call left 120 - 30 = 90, so 90 is exactly enough: damage equal to the health
    // kills.
    m->ExcEnd(Hit(90));
    EXPECT_FALSE(m->isAlive());
    EXPECT_NE(Playing(*m, 3).find("die_exc"), std::string::npos);
}

}  // namespace
}  // namespace Game::Testing
