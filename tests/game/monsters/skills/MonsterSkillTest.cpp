// The rules every monster skill shares, on the three bases: readiness windows, cool-downs, the
// damage list, the hit test at animation events, the roar after a hit, the ranged aim and the
// sprint's late Attack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillKit.h"
#include "SkillWorld.h"
#include "engine/core/Log.h"
#include "game/monsters/skills/MeleeSkills.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Puts a monster at (10, 0, 5) and the player two units ahead of it, then drives one skill in one
// of two ways. Either the simulation steps until animation events fire by themselves, or a test
// calls OnAnimationCallback directly and leaves the animation clock out. Tests that change a
// configuration row to shape a skill do so before the monster is made, and Release records how
// each run ended in `ends`.
class MonsterSkillTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        RegisterProbeSkills();
        MakePlayer({10, 0, 7});
    }

    // A sighted corpse at (10, 0, 5) facing +z with one Slash of the window [min, max].
    Sighted<MeleeCorpse>* Slasher(float min = 0, float max = 2.2f) {
        auto slash = Asset<Slash>([&](Slash& s) {
            s.minDistance = min;
            s.maxDistance = max;
            s.damageBounds = engine::Bounds({0, 0, 0}, {1.5f, 2, 1.5f});
        });
        auto* m = MakeFighter<Sighted<MeleeCorpse>>({10, 0, 5}, {slash}, MeleeController);
        Steps(1);
        return m;
    }

    // The copy at `index`, in the order the assets were given to MakeFighter. An index past the
    // list throws, while a copy of another kind gives null. The controller owns the copy, so the
    // pointer dies when its skill list is replaced.
    template <class T>
    static T* Skill(Monster& m, size_t index = 0) {
        return dynamic_cast<T*>(m.skillCtrl()->allSkill().at(index).get());
    }

    // Passes back whether the release was accepted. Its outcome comes later through the callback:
    // true when the skill ran to its end, false when it was broken off.
    bool Release(Monster& m, Module::IActiveSkill* skill) {
        return m.skillCtrl()->TryRelease(skill, [this](bool complete) { ends.push_back(complete); });
    }

    // One entry per finished release, in order. A test that releases twice has to clear it in
    // between, or waiting for a non-empty list would return at once.
    std::vector<bool> ends;
};

// ---- readiness ----

enum class Base { Melee, Remote, Sprint };

struct ReadyCase {
    const char* name;
    Base base;
    float distance;
    bool sees;
    bool expected;
};

class SkillReadinessTest : public MonsterSkillTest, public ::testing::WithParamInterface<ReadyCase> {};

// All three bases get the same window of 1.5 to 2.5. Melee and ranged skills count both ends as
// inside, while a sprint leaves out its maximum: at 2.5 it is not ready, at 2.49 it is. Not seeing
// the player refuses readiness even at 2, the middle of the window.
TEST_P(SkillReadinessTest, TheWindowHoldsAtItsEndsAsTheBaseSays) {
    const ReadyCase& c = GetParam();
    Monster* m = nullptr;
    // Points into the concrete monster, because `sees` belongs to the Sighted template and cannot
    // be reached through Monster.
    bool* sees = nullptr;
    if (c.base == Base::Melee) {
        auto* corpse = Slasher(1.5f, 2.5f);
        m = corpse;
        sees = &corpse->sees;
    } else if (c.base == Base::Remote) {
        auto asset = Asset<ProbeRemote>([](ProbeRemote& r) {
            r.minDistance = 1.5f;
            r.maxDistance = 2.5f;
        });
        auto* bow = MakeFighter<Sighted<RemoteCorpse>>({10, 0, 5}, {asset}, KindsController);
        m = bow;
        sees = &bow->sees;
    } else {
        auto asset = Asset<Embrace>([](Embrace& e) {
            e.minDistance = 1.5f;
            e.maxDistance = 2.5f;
            e.startAttackDistance = 1;
        });
        auto* mummy = MakeFighter<Sighted<MummyMonster>>({10, 0, 5}, {asset}, KindsController);
        m = mummy;
        sees = &mummy->sees;
    }
    Steps(1);
    *sees = c.sees;
    // Written after the last step, with none before the check, so the skill judges exactly this
    // distance and not the one between the placed figures.
    m->toPlayerDistance = c.distance;
    auto* skill = dynamic_cast<MonsterSkill*>(m->skillCtrl()->allSkill().at(0).get());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->isReadyRelease(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    MonsterSkills, SkillReadinessTest,
    ::testing::Values(ReadyCase{"MeleeAtMin", Base::Melee, 1.5f, true, true}, ReadyCase{"MeleeAtMax", Base::Melee, 2.5f, true, true},
                      ReadyCase{"MeleeBelowMin", Base::Melee, 1.49f, true, false},
                      ReadyCase{"MeleeBeyondMax", Base::Melee, 2.51f, true, false},
                      ReadyCase{"MeleeUnseen", Base::Melee, 2, false, false}, ReadyCase{"RemoteAtMin", Base::Remote, 1.5f, true, true},
                      ReadyCase{"RemoteAtMax", Base::Remote, 2.5f, true, true},
                      ReadyCase{"RemoteBeyondMax", Base::Remote, 2.51f, true, false},
                      ReadyCase{"RemoteUnseen", Base::Remote, 2, false, false}, ReadyCase{"SprintAtMin", Base::Sprint, 1.5f, true, true},
                      ReadyCase{"SprintAtMaxIsOut", Base::Sprint, 2.5f, true, false},
                      ReadyCase{"SprintJustInside", Base::Sprint, 2.49f, true, true},
                      ReadyCase{"SprintBelowMin", Base::Sprint, 1.49f, true, false},
                      ReadyCase{"SprintUnseen", Base::Sprint, 2, false, false}),
    [](const ::testing::TestParamInfo<ReadyCase>& info) { return std::string(info.param.name); });

struct CoolCase {
    const char* name;
    float cd;
    bool readyAtEnd;
    bool readyAfterCd;
};

class SkillCoolDownTest : public MonsterSkillTest, public ::testing::WithParamInterface<CoolCase> {};

TEST_P(SkillCoolDownTest, AReleaseEndsIntoTheRowsCoolDown) {
    const CoolCase& c = GetParam();
    // Changed before Slasher makes the monster, so that the skill's copy is loaded from the
    // changed row.
    Row(26001).cd = c.cd;
    auto* m = Slasher();
    auto* slash = Skill<Slash>(*m);
    // A row with a cool-down of 0 yields no cool-down object at all, so cd() may be null and must
    // be checked before use.
    EXPECT_EQ(slash->cd() != nullptr, c.cd != 0);
    m->toPlayerDistance = 2;
    ASSERT_TRUE(slash->isReadyRelease());
    ASSERT_TRUE(Release(*m, slash));
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    // Set again after the simulation has run, so that sight and range are met and only the
    // cool-down can decide the answer.
    m->toPlayerDistance = 2;
    EXPECT_EQ(slash->isReadyRelease(), c.readyAtEnd);
    // Waits a little past the cool-down: 2.1 s for the two-second row, 0.1 s for the row without
    // one.
    Seconds(c.cd + 0.1f);
    m->toPlayerDistance = 2;
    EXPECT_EQ(slash->isReadyRelease(), c.readyAfterCd);
}

INSTANTIATE_TEST_SUITE_P(MonsterSkills, SkillCoolDownTest,
                         ::testing::Values(CoolCase{"NoCoolDown", 0, true, true}, CoolCase{"TwoSeconds", 2, false, true}),
                         [](const ::testing::TestParamInfo<CoolCase>& info) { return std::string(info.param.name); });

// ---- damages ----

struct DamageCase {
    const char* name;
    const char* damage;
    std::vector<float> expected;
};

class SkillDamageTest : public MonsterSkillTest, public ::testing::WithParamInterface<DamageCase> {};

// The monster's attack is 10 here, so "1_1.5_2" gives 10, 15 and 20 for event indices 0, 1 and 2.
// A piece that is not a number counts as 0: "1_x" gives 10 and then 0.
TEST_P(SkillDamageTest, EachPieceTimesTheAttackOfTheMonstersLevel) {
    const DamageCase& c = GetParam();
    Row(26001).damage = c.damage;
    auto* m = Slasher();
    auto* slash = Skill<Slash>(*m);
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const Module::Damage d = slash->GetDamage(static_cast<int32_t>(i));
        EXPECT_FLOAT_EQ(d.hpDamage.damage, c.expected[i]) << i;
        EXPECT_EQ(d.type, Module::WeaponType::Empty);
        EXPECT_EQ(d.hpDamage.info, Module::DamageInfo::None);
        EXPECT_FLOAT_EQ(d.paralysisDamage.damage, 0);
    }
    // Starts after the loop, so the error found below can only come from the index one past the
    // last piece. That call still returns a damage, of zero, instead of failing.
    engine::LogCapture log;
    const auto index = static_cast<int32_t>(c.expected.size());
    EXPECT_FLOAT_EQ(slash->GetDamage(index).hpDamage.damage, 0);
    EXPECT_TRUE(log.HasError("Slash: no damage for event index " + std::to_string(index)));
}

INSTANTIATE_TEST_SUITE_P(MonsterSkills, SkillDamageTest,
                         ::testing::Values(DamageCase{"ThreePieces", "1_1.5_2", {10, 15, 20}}, DamageCase{"NotANumber", "1_x", {10, 0}},
                                           DamageCase{"One", "0.5", {5}}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(MonsterSkillTest, TheListIsBuiltOnceForTheCopysLife) {
    auto* m = Slasher();
    auto* slash = Skill<Slash>(*m);
    EXPECT_FLOAT_EQ(slash->GetDamage(0).hpDamage.damage, 10);
    // Were the row read again, index 0 would now give 30 and the list would hold one piece. The
    // copy keeps the three pieces it already built, so a later change to the table does not reach
    // a live skill.
    Row(26001).damage = "3";
    EXPECT_FLOAT_EQ(slash->GetDamage(0).hpDamage.damage, 10);
    EXPECT_EQ(slash->damages.size(), 3u);
}

TEST_F(MonsterSkillTest, AKindWithoutItsRowLoadsWithNoCoolDownAndZeroDamages) {
    skillTable->tableList().erase(std::remove_if(skillTable->tableList().begin(), skillTable->tableList().end(),
                                                 [](const auto& row) { return row->ID == 26001; }),
                                  skillTable->tableList().end());
    // Has to be listening before Slasher runs, since the missing row is reported while the skill
    // loads and not when it is used.
    engine::LogCapture log;
    auto* m = Slasher();
    EXPECT_TRUE(log.HasError("Slash: no MonsterSkillData row 26001"));
    auto* slash = Skill<Slash>(*m);
    EXPECT_EQ(slash->cd(), nullptr);
    EXPECT_EQ(slash->weight(), 0);
    EXPECT_FLOAT_EQ(slash->GetDamage(0).hpDamage.damage, 0);
}

// ---- hits ----

TEST_F(MonsterSkillTest, TheEventOfTheSkillsAnimationHurtsThePlayerInTheBox) {
    // Subscribes on construction, so it must exist before the first hit. The event belongs to
    // MonsterSkill as a whole and would report hits by other skills too.
    HitLog log;
    auto* m = Slasher();
    auto* slash = Skill<Slash>(*m);
    ASSERT_TRUE(Release(*m, slash));
    EXPECT_TRUE(m->ContainStation(S::Attack));
    EXPECT_EQ(m->moveStyle(), MoveStyle::None);
    // The middle argument is the event index that picks the damage piece. Indices 1 and 2 take 15
    // and 20 from 100, leaving 65, and index 0 is not needed first.
    m->OnAnimationCallback("Melee_attack", 1, 0);
    m->OnAnimationCallback("Melee_attack", 2, 0);
    EXPECT_FLOAT_EQ(player->hp, 100 - 15 - 20);
    ASSERT_EQ(log.hits.size(), 2u);
    EXPECT_EQ(log.hits[0].skill, "Slash");
    EXPECT_FLOAT_EQ(log.hits[1].damage, 20);
    EXPECT_TRUE(slash->isHurtPlayer);
}

TEST_F(MonsterSkillTest, AnEventOfAnotherAnimationOrWhileAnotherSkillRunsHurtsNobody) {
    auto slash = Asset<Slash>([](Slash& s) {
        s.maxDistance = 2.2f;
        s.damageBounds = engine::Bounds({0, 0, 0}, {1.5f, 2, 1.5f});
    });
    auto look = Asset<LookingMelee>([](LookingMelee& s) {
        s.maxDistance = 2.2f;
        s.damageBounds = engine::Bounds({0, 0, 0}, {1.5f, 2, 1.5f});
    });
    // The order here fixes the indices used below: Slash is 0 and the look is 1. Both reach the
    // player, so a wrongly accepted event would show as lost health.
    auto* m = MakeFighter<Sighted<MeleeCorpse>>({10, 0, 5}, {slash, look}, MeleeController);
    Steps(1);
    auto* slashCopy = Skill<Slash>(*m, 0);
    auto* lookCopy = Skill<LookingMelee>(*m, 1);
    m->OnAnimationCallback("Melee_attack", 0, 0);  // nothing runs
    ASSERT_TRUE(Release(*m, lookCopy));
    m->OnAnimationCallback("Melee_attack", 0, 0);  // Slash's key, but the look runs
    m->OnAnimationCallback("Melee_walk", 0, 0);    // the running skill's window, another key
    EXPECT_FLOAT_EQ(player->hp, 100);
    EXPECT_FALSE(slashCopy->isHurtPlayer);
    m->OnAnimationCallback("Melee_look", 0, 0);
    EXPECT_FLOAT_EQ(player->hp, 90);
}

TEST_F(MonsterSkillTest, NobodyOutsideTheBoxIsHurt) {
    auto* m = Slasher();
    ASSERT_TRUE(Release(*m, Skill<Slash>(*m)));
    // Moved only after the release was accepted. The box is tested when the event arrives, so a
    // player who was in reach at the start can still get away.
    PlaceAhead(*m, 3);
    m->OnAnimationCallback("Melee_attack", 0, 0);
    EXPECT_FLOAT_EQ(player->hp, 100);
}

TEST_F(MonsterSkillTest, ACompletedReleaseAfterAHitRoarsABrokenOneDoesNot) {
    auto* m = Slasher();
    auto* slash = Skill<Slash>(*m);
    ASSERT_TRUE(Release(*m, slash));
    // Stops between the hit and the end of the animation. The health has dropped but the roar has
    // not begun, which shows that the roar waits for the release to complete.
    Seconds(0.8f);  // the event at 0.6 s
    EXPECT_FLOAT_EQ(player->hp, 90);
    EXPECT_FALSE(m->ContainStation(S::Roar));
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_TRUE(m->ContainStation(S::Roar));
    EXPECT_FALSE(m->ContainStation(S::Attack));

    ASSERT_TRUE(RunUntil([&] { return !m->ContainStation(S::Roar); }));
    ends.clear();
    ASSERT_TRUE(Release(*m, slash));
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(player->hp, 80);
    // Ends the release at once: the callback has already delivered false on the next line, with no
    // step between. The hit at 0.6 s has landed by then, so only the break keeps the roar away.
    m->BreakAction();
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(m->ContainStation(S::Roar));
    EXPECT_FALSE(m->ContainStation(S::Attack));
}

TEST_F(MonsterSkillTest, ACompletedReleaseWithoutAHitDoesNotRoar) {
    auto* m = Slasher();
    ASSERT_TRUE(Release(*m, Skill<Slash>(*m)));
    PlaceAhead(*m, 3);
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_FALSE(m->ContainStation(S::Roar));
}

TEST_F(MonsterSkillTest, AMissingDamagePointIsNeverReadyAndLogsOnce) {
    auto* m = Slasher();
    // Sight and distance both allow the skill, which leaves the missing point as the only ground
    // for refusal. The second query is refused too, but adds no second error.
    m->attackPoint.Reset();
    m->toPlayerDistance = 2;
    engine::LogCapture log;
    auto* slash = Skill<Slash>(*m);
    EXPECT_FALSE(slash->isReadyRelease());
    EXPECT_FALSE(slash->isReadyRelease());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError("Slash: its damage point is missing"));
}

TEST_F(MonsterSkillTest, AnUnloadedCopyHearsNoEvents) {
    auto* m = Slasher();
    // Held weakly so that the test does not keep the copy alive. Once the list is replaced in the
    // middle of a release, expired() proves that no other owner is left, and the event that
    // follows must not reach the destroyed skill.
    std::weak_ptr<Module::Skill> copy = m->skillCtrl()->allSkill().at(0);
    ASSERT_TRUE(Release(*m, Skill<Slash>(*m)));
    m->skillCtrl()->allSkill({});
    EXPECT_TRUE(copy.expired());
    m->OnAnimationCallback("Melee_attack", 0, 0);
    EXPECT_FLOAT_EQ(player->hp, 100);
}

// ---- the ranged aim and the sprint ----

TEST_F(MonsterSkillTest, ARangedBaseTurnsItsMonsterOnEveryUpdateUntilItLaunches) {
    auto asset = Asset<ProbeRemote>([](ProbeRemote& r) { r.maxDistance = 10; });
    auto* bow = MakeFighter<Sighted<RemoteCorpse>>({10, 0, 5}, {asset}, KindsController);
    Steps(1);
    auto* remote = Skill<ProbeRemote>(*bow);
    ASSERT_TRUE(Release(*bow, remote));
    EXPECT_TRUE(remote->isAim);
    EXPECT_TRUE(bow->ContainStation(S::Attack));
    // Cosine of the angle between the monster's forward and the player's direction on the ground:
    // 1 means straight at the player. Height is dropped, so the player's y of 2 in the loop does
    // not count.
    const auto facing = [&] {
        const engine::Vector3 own = bow->transform()->position();
        const engine::Vector3 to = player->transform()->position();
        const engine::Vector3 flat = engine::Vector3{to.x - own.x, 0, to.z - own.z}.normalized();
        return engine::Vector3::Dot(bow->transform()->forward(), flat);
    };
    // The player slides from x 10.4 to 14, so the bearing changes each frame. In the last one it
    // turns by about 3 degrees, while the tolerance allows less than 1, so an aim that lags one
    // frame behind fails.
    for (int frame = 0; frame < 10; ++frame) {  // 0.33 s, before the event at 0.5 s
        player->transform()->SetPosition({10.0f + 0.4f * static_cast<float>(frame + 1), 2, 8});
        Steps(1);
        EXPECT_NEAR(facing(), 1, 1e-4f) << frame;
    }
    Seconds(0.3f);
    EXPECT_EQ(remote->launches, 1);
    EXPECT_FALSE(remote->isAim);
    // Far to the other side. A monster that kept its last aim, towards x 14, now has a cosine of
    // about -0.45, while one still turning would be near 1.
    player->transform()->SetPosition({4, 0, 8});
    Steps(2);
    EXPECT_LT(facing(), 0.9f);
}

TEST_F(MonsterSkillTest, AStraightAboveOrBelowPlayerKeepsTheRangedFacing) {
    auto asset = Asset<ProbeRemote>([](ProbeRemote& r) { r.maxDistance = 10; });
    auto* bow = MakeFighter<Sighted<RemoteCorpse>>({10, 0, 5}, {asset}, KindsController);
    Steps(1);
    auto* remote = Skill<ProbeRemote>(*bow);
    // Directly overhead, so the ground offset is zero and gives no direction to turn to. The
    // monster must keep its original +z.
    player->transform()->SetPosition({10, 4, 5});
    ASSERT_TRUE(Release(*bow, remote));
    Steps(2);
    EXPECT_NEAR(engine::Vector3::Dot(bow->transform()->forward(), {0, 0, 1}), 1, 1e-5f);
}

TEST_F(MonsterSkillTest, ARangedBaseStandsWhenItSeesThePlayerInRangeElseWalks) {
    auto asset = Asset<ProbeRemote>([](ProbeRemote& r) {
        r.minDistance = 1;
        r.maxDistance = 6;
    });
    auto* bow = MakeFighter<Sighted<RemoteCorpse>>({10, 0, 5}, {asset}, KindsController);
    bow->SwitchTarget(player);
    Steps(1);
    auto* remote = Skill<ProbeRemote>(*bow);
    // Ten units away, beyond the maximum of 6, so the check chooses to walk. The step before
    // UpdateCheck lets the monster take in the new position first.
    player->transform()->SetPosition({10, 0, 15});
    Steps(1);
    remote->UpdateCheck();
    EXPECT_EQ(bow->moveStyle(), MoveStyle::Walk);
    Seconds(1);
    const float walked = bow->transform()->position().z;
    EXPECT_GT(walked, 5.5f);
    // Three units ahead is inside the window of 1 to 6, so the same check now stops the walk. The
    // 0.3 below leaves room for a little remaining movement.
    player->transform()->SetPosition({10, 0, walked + 3});
    Steps(1);
    remote->UpdateCheck();
    Seconds(1);
    EXPECT_NEAR(bow->transform()->position().z, walked, 0.3f);
}

TEST_F(MonsterSkillTest, ASprintLeavesAttackUnsetUntilItsAttackAction) {
    auto asset = Asset<Embrace>([](Embrace& e) {
        e.minDistance = 3;
        e.maxDistance = 10;
        e.startAttackDistance = 1.5f;
        e.damageBounds = engine::Bounds({0, 0, 0}, {1.5f, 2, 1.5f});
    });
    auto* mummy = MakeFighter<Sighted<MummyMonster>>({10, 0, 5}, {asset}, KindsController);
    player->transform()->SetPosition({10, 0, 12});
    Steps(1);
    auto* embrace = Skill<Embrace>(*mummy);
    // Set by hand to show when it goes: it outlives the release and the sprint, and is cleared
    // when the attack action starts.
    mummy->AddStation(S::Paraller);
    ASSERT_TRUE(embrace->isReadyRelease());
    ASSERT_TRUE(Release(*mummy, embrace));
    Steps(2);
    EXPECT_FALSE(mummy->ContainStation(S::Attack));
    EXPECT_TRUE(mummy->ContainStation(S::Paraller));
    EXPECT_EQ(mummy->moveStyle(), MoveStyle::Run);
    EXPECT_EQ(embrace->runningAction(), embrace->sprintAction);
    ASSERT_TRUE(RunUntil([&] { return embrace->runningAction() == embrace->attaction; })) << mummy->toPlayerDistance << " " << mummy->transform()->position().z << " " << static_cast<int>(mummy->moveStyle());
    // The sprint hands over at startAttackDistance, 1.5, starting from 7 units away. The extra 0.2
    // allows for the ground covered within a step.
    EXPECT_LT(mummy->toPlayerDistance, 1.5f + 0.2f);
    EXPECT_TRUE(mummy->ContainStation(S::Attack));
    EXPECT_FALSE(mummy->ContainStation(S::Paraller));
    EXPECT_EQ(mummy->moveStyle(), MoveStyle::None);
    Seconds(0.7f);
    EXPECT_GT(embrace->attackPercent(), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_FALSE(mummy->ContainStation(S::Attack));
}

}  // namespace
}  // namespace Game::Testing
