// The melee and sprint kinds: their fixed ids, keys and damage points, the triple stab's clear
// line, the sprint stabs' shared cool-down, the sweeps' and pats' boxes, the whirl's windows, the
// grab, and the sweep trigger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SkillKit.h"
#include "SkillWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/monsters/MonsterNarration.h"
#include "game/monsters/skills/MeleeSkills.h"
#include "game/monsters/skills/SkillName.h"
#include "game/monsters/skills/SweepAttack.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Monsters here mostly stand at (10, 0, 5) with the player at (10, 0, 7), so a test that places
// nothing starts with the player 2 units ahead.
class MeleeSkillsTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        MakePlayer({10, 0, 7});
        Player::SetHooks({[] {}, {}, {}});
    }

    template <class T>
    static T* Copy(Monster& m, size_t index = 0) {
        // The fighter runs its own copy of each asset, so tests must read state from this one and
        // not from the asset. `at` throws on an index out of range, and the cast gives null when
        // the skill there is of another type.
        return dynamic_cast<T*>(m.skillCtrl()->allSkill().at(index).get());
    }

    bool Release(Monster& m, Module::IActiveSkill* skill) {
        // Stores one entry per finished release, so a test can wait for the end by waiting until
        // `ends` is no longer empty.
        return m.skillCtrl()->TryRelease(skill, [this](bool complete) { ends.push_back(complete); });
    }

    // Centred on the damage point, with the full edge length given: `Box(1.5f)` reaches 0.75 to
    // each side. This name hides the collider helper of the base class, which is why tests that
    // need a wall write `PlayerWorld::Box`.
    static engine::Bounds Box(float size) { return engine::Bounds({0, 0, 0}, {size, 2, size}); }

    std::vector<bool> ends;
};

// ---- the kinds' constants ----

struct KindCase {
    const char* name;
    // A factory rather than a skill, because the rows are built while the tests are being
    // registered; each test then makes its own fresh object.
    std::function<std::shared_ptr<Module::Skill>()> make;
    int32_t id;
    const char* animation;
    // Its printed form must equal `name`, which ties the enumerator to the class and to the
    // registry key.
    SkillName order;
};

template <class T>
std::function<std::shared_ptr<Module::Skill>()> Make() {
    return [] { return std::make_shared<T>(); };
}

class MeleeKindTest : public MeleeSkillsTest, public ::testing::WithParamInterface<KindCase> {};

// One name has to match in three places: the skill's own answer, the enumerator's text and the
// registry. Renaming a kind in only one of them fails its row.
TEST_P(MeleeKindTest, EachKindAnswersItsNameIdAndAnimation) {
    const KindCase& c = GetParam();
    std::shared_ptr<Module::Skill> skill = c.make();
    EXPECT_EQ(skill->name(), c.name);
    EXPECT_EQ(Module::EnumToString(c.order), c.name);
    const auto* monsterSkill = dynamic_cast<const MonsterSkill*>(skill.get());
    ASSERT_NE(monsterSkill, nullptr);
    EXPECT_EQ(monsterSkill->dbId(), c.id);
    // The two bases expose the clip through different methods, so it is compared through whichever
    // base the kind has.
    if (const auto* melee = dynamic_cast<const MeleeAttack*>(skill.get())) {
        EXPECT_EQ(melee->animation(), c.animation);
    } else if (const auto* sprint = dynamic_cast<const SprintSkill*>(skill.get())) {
        EXPECT_EQ(sprint->attackAnimation(), c.animation);
    }
    // The registered kind clones under its own name.
    ASSERT_NE(Module::SkillRegistry::Find(c.name), nullptr);
    // Cloning goes by the registered name, so it comes after the assert that the name is known.
    EXPECT_EQ(Module::SkillRegistry::Clone(*skill)->name(), c.name);
}

// Ids are unique but clips are not: "zhangji", "zougongji" and "sanlianci" each serve two kinds,
// so a clip name alone does not tell which skill is running.
INSTANTIATE_TEST_SUITE_P(
    MonsterSkills, MeleeKindTest,
    ::testing::Values(KindCase{"Slash", Make<Slash>(), 26001, "Melee_attack", SkillName::Slash},
                      KindCase{"Boxing", Make<Boxing>(), 26003, "Remote_attack02", SkillName::Boxing},
                      KindCase{"Claw", Make<Claw>(), 26004, "Mummy@attack", SkillName::Claw},
                      KindCase{"Stick", Make<Stick>(), 26006, "zhangji", SkillName::Stick},
                      KindCase{"BossStick", Make<BossStick>(), 26021, "zhangji", SkillName::BossStick},
                      KindCase{"Stabbing", Make<Stabbing>(), 26010, "zougongji", SkillName::Stabbing},
                      KindCase{"ContinueStabbing", Make<ContinueStabbing>(), 26008, "sanlianci", SkillName::ContinueStabbing},
                      KindCase{"WhirlHit", Make<WhirlHit>(), 26013, "lunji", SkillName::WhirlHit},
                      KindCase{"LeftPat", Make<LeftPat>(), 26016, "beat_left", SkillName::LeftPat},
                      KindCase{"RightPat", Make<RightPat>(), 26017, "beat_right", SkillName::RightPat},
                      KindCase{"RightSweep", Make<RightSweep>(), 26019, "sweep_right", SkillName::RightSweep},
                      KindCase{"LeftSweep", Make<LeftSweep>(), 26018, "sweep_left", SkillName::LeftSweep},
                      KindCase{"Embrace", Make<Embrace>(), 26005, "Mummy@qinbao", SkillName::Embrace},
                      KindCase{"SprintStabbing", Make<SprintStabbing>(), 26011, "zougongji", SkillName::SprintStabbing},
                      KindCase{"SprintContinueStabbing", Make<SprintContinueStabbing>(), 26009, "sanlianci",
                               SkillName::SprintContinueStabbing}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Pins the numeric values at several places in the enumeration, so an insertion that shifts them
// is noticed, for instance one that moves Claw from 11 to 12.
TEST_F(MeleeSkillsTest, TheSkillNamesKeepTheirOrder) {
    EXPECT_EQ(static_cast<int32_t>(SkillName::Archery), 0);
    EXPECT_EQ(static_cast<int32_t>(SkillName::Claw), 11);
    EXPECT_EQ(static_cast<int32_t>(SkillName::Slash), 19);
    EXPECT_EQ(static_cast<int32_t>(SkillName::Stick), 21);
}

// ---- the pharaoh's kinds ----

TEST_F(MeleeSkillsTest, TheTripleStabNeedsAClearLineToThePlayer) {
    auto asset = Asset<ContinueStabbing>([](ContinueStabbing& s) {
        // The player is placed 3 ahead, at z 8, inside this range of 4, so distance never decides
        // the result in this test.
        s.maxDistance = 4;
        s.damageBounds = Box(1.5f);
    });
    auto* m = MakeFighter<Sighted<Pharaonic>>({10, 0, 5}, {asset}, KindsController);
    PlaceAhead(*m, 3);
    Steps(1);
    auto* stab = Copy<ContinueStabbing>(*m);
    EXPECT_TRUE(stab->isReadyRelease());
    // At z 6.5 the wall stands between the stab at z 5 and the player at z 8.
    engine::BoxCollider* wall = PlayerWorld::Box("Wall", {10, 1, 6.5f}, {4, 3, 0.2f}, WallLayer);
    Steps(1);
    EXPECT_FALSE(stab->isReadyRelease());
    // Now 3.5 units from the monster, still within the range of 4 but beyond the player. The line
    // must therefore be tested only as far as the player; a ray of the full range would be blocked
    // here.
    wall->gameObject()->transform()->SetPosition({10, 1, 8.5f});  // behind the player, within 4
    Steps(1);
    EXPECT_TRUE(stab->isReadyRelease());
}

TEST_F(MeleeSkillsTest, TheStabsFollowTheirAnimationsProgress) {
    auto stab = Asset<Stabbing>([](Stabbing& s) { s.maxDistance = 3; });
    auto* m = MakeFighter<Sighted<Pharaonic>>({10, 0, 5}, {stab}, KindsController);
    Steps(1);
    auto* copy = Copy<Stabbing>(*m);
    ASSERT_TRUE(Release(*m, copy));
    // Progress starts at 0 on the release itself, before any frame has run.
    EXPECT_FLOAT_EQ(copy->attackPercent(), 0);
    Seconds(0.6f);  // of 1.2 s
    // 0.6 / 1.2 = 0.5, and the tolerance of 0.06 allows for about 0.07 s of the clip.
    EXPECT_NEAR(copy->attackPercent(), 0.5f, 0.06f);
}

struct SprintCase {
    const char* name;
    size_t released;  // 0 SprintStabbing, 1 SprintContinueStabbing
};

class SprintCoolDownTest : public MeleeSkillsTest, public ::testing::WithParamInterface<SprintCase> {};

TEST_P(SprintCoolDownTest, EitherSprintStabsCoolDownBarsBoth) {
    // Both rows get the same cool-down, so it makes no difference to the timing which of the two
    // is released.
    Row(26011).cd = 3;
    Row(26009).cd = 3;
    const auto window = [](SprintSkill& s) {
        s.maxDistance = 12;
        // The player stands 2 units away, already inside this attack distance, so the sprint has
        // no real ground to cover before its stab.
        s.startAttackDistance = 2.5f;
        s.damageBounds = Box(1.5f);
    };
    auto* m = MakeFighter<Sighted<Pharaonic>>({10, 0, 5}, {Asset<SprintStabbing>(window), Asset<SprintContinueStabbing>(window)},
                                              KindsController);
    Steps(1);
    // Fetched through the common base, since the checks are the same for both kinds.
    auto* a = Copy<SprintSkill>(*m, 0);
    auto* b = Copy<SprintSkill>(*m, 1);
    EXPECT_TRUE(a->isReadyRelease());
    EXPECT_TRUE(b->isReadyRelease());
    ASSERT_TRUE(Release(*m, GetParam().released == 0 ? static_cast<Module::IActiveSkill*>(a) : b));
    // Waits for the release to finish, so that the two skills are refused because of the cool-down
    // and not because one is still running.
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_TRUE(SprintStabCooling(*m));
    EXPECT_FALSE(a->isReadyRelease());
    EXPECT_FALSE(b->isReadyRelease());
    // Just over the 3 s set in the rows, after which both become ready together.
    Seconds(3.1f);
    EXPECT_FALSE(SprintStabCooling(*m));
    EXPECT_TRUE(a->isReadyRelease());
    EXPECT_TRUE(b->isReadyRelease());
}

INSTANTIATE_TEST_SUITE_P(MonsterSkills, SprintCoolDownTest,
                         ::testing::Values(SprintCase{"SprintStabbing", 0}, SprintCase{"SprintContinueStabbing", 1}),
                         [](const ::testing::TestParamInfo<SprintCase>& info) { return std::string(info.param.name); });

class WhirlHitTest : public MeleeSkillsTest {
public:
    Sighted<Pharaonic>* Whirler() {
        auto asset = Asset<WhirlHit>([](WhirlHit& s) {
            s.maxDistance = 3;
            // Reaches 2.5 from its centre, which takes in the player at the default distance of 2.
            s.damageBounds = Box(5);
        });
        // The effect is attached while the fighter is being set up and starts inactive, so a test
        // that sees it active knows that the release turned it on.
        auto* m = MakeFighter<Sighted<Pharaonic>>({10, 0, 5}, {asset}, KindsController, true, [this](Sighted<Pharaonic>& p) {
            engine::SceneObject* effect = world->CreateObject("lunjiEffect", p.transform().Get());
            effect->SetActive(false);
            p.lunjiEffect = engine::Ref<engine::PlayableDirector>(effect->AddComponent<engine::PlayableDirector>());
        });
        Steps(1);
        return m;
    }
};

// An animation event opens a window, and the first hit closes it. Index 0 deals 10 and index 1
// deals 15, while index 2 opens nothing even with the player inside the box.
TEST_F(WhirlHitTest, EachWindowHitsOnceAndOnlyIndicesZeroAndOneOpenOne) {
    HitLog log;
    auto* m = Whirler();
    auto* whirl = Copy<WhirlHit>(*m);
    // Sent before the release, this event must not be remembered: no hit may follow once the whirl
    // starts.
    m->OnAnimationCallback("PharaonicWalk", 0, 0);  // a footstep before the whirl
    // The request flag, which the release clears.
    m->isWhirlHit = true;
    ASSERT_TRUE(Release(*m, whirl));
    EXPECT_FALSE(m->isWhirlHit);
    EXPECT_EQ(m->stopMoveDistance(), 100);
    EXPECT_TRUE(m->lunjiEffect->gameObject()->activeSelf());
    Steps(2);
    EXPECT_TRUE(log.hits.empty());  // the footstep opened nothing

    m->OnAnimationCallback("PharaonicWalk", 0, 0);  // any animation's event opens a window
    // Three frames for one window: if it stayed open after its hit, the log would hold more than
    // one entry.
    Steps(3);
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_FLOAT_EQ(log.hits[0].damage, 10);

    m->OnAnimationCallback("lunji", 2, 0);
    Steps(3);
    EXPECT_EQ(log.hits.size(), 1u);

    m->OnAnimationCallback("lunji", 1, 0);
    Steps(3);
    ASSERT_EQ(log.hits.size(), 2u);
    EXPECT_FLOAT_EQ(log.hits[1].damage, 15);
    // 100 - 10 - 15 = 75, so index 2 took nothing in between.
    EXPECT_FLOAT_EQ(player->hp, 75);
    EXPECT_TRUE(whirl->isHurtPlayer);

    // The closing checks belong to the end of the skill: the effect is hidden again and the
    // monster is left in the Roar state.
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_FALSE(m->lunjiEffect->gameObject()->activeSelf());
    EXPECT_TRUE(m->ContainStation(S::Roar));
}

TEST_F(WhirlHitTest, AWindowWaitsForThePlayerToEnterTheBox) {
    auto* m = Whirler();
    // Outside the box, so the window opens with nobody to hit and must stay open over the next
    // frames instead of lapsing.
    PlaceAhead(*m, 6);
    ASSERT_TRUE(Release(*m, Copy<WhirlHit>(*m)));
    m->OnAnimationCallback("lunji", 0, 0);
    Steps(3);
    EXPECT_FLOAT_EQ(player->hp, 100);
    PlaceAhead(*m, 1);
    Steps(1);
    EXPECT_FLOAT_EQ(player->hp, 90);
    // The hit has used up the window: the player stays in the box, yet the health remains at 90
    // and does not drop to 80.
    Steps(3);
    EXPECT_FLOAT_EQ(player->hp, 90);
}

// ---- the Anubis's pats and sweeps ----

TEST_F(MeleeSkillsTest, ASweepIsNeverReadyWithThePlayerOutsideItsBoxHoweverClose) {
    auto asset = Asset<LeftSweep>([](LeftSweep& s) { s.maxDistance = 8; });
    auto* m = MakeFighter<Sighted<Anubis>>({10, 0, 5}, {asset}, KindsController, true, [this](Sighted<Anubis>& a) {
        // From a monster at (10, 0, 5) facing +z this offset puts the point at x 8, z 7. With
        // edges of 2 the box spans x 7 to 9 and z 6 to 8, so a player straight ahead at x 10 is
        // outside it at any distance.
        engine::Ref<engine::Transform> point = Child(a, "AnubisiSkill/leftSweep", {-2, 1, 2});
        point->gameObject()->AddComponent<SkillRange>()->bounds = engine::Bounds({0, 0, 0}, {2, 2, 2});
    });
    Steps(1);
    auto* sweep = Copy<LeftSweep>(*m);
    // The asset sets no bounds of its own; they come from the `SkillRange` on the child that the
    // skill looks up by path.
    EXPECT_EQ(sweep->damageBounds.size(), (engine::Vector3{2, 2, 2}));
    for (float d : {0.5f, 1.0f, 2.0f, 4.0f}) {
        PlaceAhead(*m, d);
        Steps(1);
        EXPECT_FALSE(sweep->isReadyRelease()) << d;
    }
    player->transform()->SetPosition({8, 0, 7});
    Steps(1);
    EXPECT_TRUE(sweep->isReadyRelease());
    // The player is now off to one side, so a sweep that turned towards its target would change
    // this rotation.
    const engine::Quaternion facing = m->transform()->rotation();
    ASSERT_TRUE(Release(*m, sweep));
    Steps(3);
    EXPECT_EQ(m->transform()->rotation(), facing);
}

TEST_F(MeleeSkillsTest, ASweepWithoutItsRangeIsNeverReadyAndLogsOnce) {
    // Captures from before the monster is made, because errors may already be logged at its birth.
    engine::LogCapture log;
    auto* m = MakeFighter<Sighted<Anubis>>({10, 0, 5}, {Asset<RightSweep>([](RightSweep& s) { s.maxDistance = 8; })}, KindsController);
    Steps(1);
    auto* sweep = Copy<RightSweep>(*m);
    EXPECT_FALSE(sweep->isReadyRelease());
    // Asked twice on purpose: the answer stays false, but the error must not be repeated for each
    // query.
    EXPECT_FALSE(sweep->isReadyRelease());
    // The Anubis also logs the other skills its level lacks, at birth.
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& e) { return e.find("no SkillRange") != std::string::npos; }), 1);
    EXPECT_TRUE(log.HasError("RightSweep: no SkillRange on \"AnubisiSkill/rightSweep\""));
}

TEST_F(MeleeSkillsTest, APatStandsWhileNotReadyAndIsReadyWithThePlayerInItsBox) {
    auto pat = Asset<LeftPat>([](LeftPat& s) {
        s.maxDistance = 6;
        s.stopDistance = 100;
        // The damage point sits 4 ahead and the box has edges of 2, so it covers 3 to 5 units
        // ahead. The player at 2 is within the range of 6 but outside the box, and at 4 is in its
        // middle.
        s.damagePointPath = "beatLeft";
        s.damageBounds = Box(2);
    });
    auto* m = MakeFighter<Sighted<MeleeCorpse>>({10, 0, 5}, {pat}, MeleeController, true,
                                                [this](Sighted<MeleeCorpse>& c) { Child(c, "beatLeft", {0, 0, 4}); });
    m->SwitchTarget(player);
    PlaceAhead(*m, 2);
    Steps(1);
    auto* copy = Copy<LeftPat>(*m);
    EXPECT_FLOAT_EQ(copy->stopMoveDistance(), 100);
    EXPECT_FALSE(copy->isReadyRelease());
    // Runs the skill's own check by hand for 30 frames. With a stop distance of 100 the player at
    // 2 already counts as close enough, so the monster neither changes its move style nor leaves z
    // 5.
    for (int i = 0; i < 30; ++i) {
        copy->UpdateCheck();
        Steps(1);
    }
    EXPECT_EQ(m->moveStyle(), MoveStyle::None);
    EXPECT_NEAR(m->transform()->position().z, 5, 1e-4f);
    PlaceAhead(*m, 4);
    Steps(1);
    EXPECT_TRUE(copy->isReadyRelease());
}

// ---- the sprint kinds ----

struct GrabCase {
    const char* name;
    float hp;
    bool survives;
};

class EmbraceTest : public MeleeSkillsTest, public ::testing::WithParamInterface<GrabCase> {};

// The break-free flag is carried by the hit in both cases. What differs is the outcome: a grab
// that kills also puts the player in the timeline, while a survivor stays out of it.
TEST_P(EmbraceTest, AGrabHurtsWithTheBreakFreeFlag) {
    const GrabCase& c = GetParam();
    HitLog log;
    std::vector<std::string> lines;
    // Keeps the narration subscribed for the whole test. `lines` is declared earlier, so it
    // outlives the handler that writes to it.
    const Module::Subscription narration = MonsterNarration::onLine().Subscribe([&](std::string_view line) { lines.emplace_back(line); });
    auto asset = Asset<Embrace>([](Embrace& e) {
        e.maxDistance = 8;
        e.startAttackDistance = 2.5f;
        e.damageBounds = Box(1.5f);
    });
    auto* m = MakeFighter<Sighted<MummyMonster>>({10, 0, 5}, {asset}, KindsController);
    Steps(1);
    // Set after the fighter is ready and before the release, so the grab meets exactly this
    // health.
    player->hp = c.hp;
    auto* grab = Copy<Embrace>(*m);
    ASSERT_TRUE(Release(*m, grab));
    // Waits first for the sprint to hand over to the attack action, then for the hit, so a failure
    // shows which of the two phases never came.
    ASSERT_TRUE(RunUntil([&] { return grab->runningAction() == grab->attaction; }));
    ASSERT_TRUE(RunUntil([&] { return !log.hits.empty(); }));
    EXPECT_EQ(log.hits[0].zhengtuo, 1);
    // Matches only the ending, leaving open what the narration puts before the colon.
    EXPECT_THAT(lines, ::testing::Contains(::testing::EndsWith(": grabs the player")));
    EXPECT_EQ(player->hp > 0, c.survives);
    EXPECT_EQ(player->inTimeline, !c.survives);
}

INSTANTIATE_TEST_SUITE_P(MonsterSkills, EmbraceTest, ::testing::Values(GrabCase{"Survivor", 100, true}, GrabCase{"Lethal", 5, false}),
                         [](const ::testing::TestParamInfo<GrabCase>& info) { return std::string(info.param.name); });

// ---- the sweep trigger ----

TEST_F(MeleeSkillsTest, ASweepTriggerHurtsAtEveryEntryAndNobodyWithoutAMonster) {
    // One physics step per frame, so the frames counted below are also trigger checks.
    engine::Time::SetFixedDeltaTime(Frame);
    // Kept well away from the trigger box at (10, 1, 12), so that only the player's moves cause
    // entries.
    auto* m = MakeFighter<Sighted<MeleeCorpse>>({4, 0, 4}, {}, MeleeController);
    engine::BoxCollider* box = PlayerWorld::Box("Sweep", {10, 1, 12}, {2, 2, 2}, 0);
    box->SetIsTrigger(true);
    auto* sweep = box->gameObject()->AddComponent<SweepAttack>();
    sweep->monster = engine::Ref<Monster>(m);
    sweep->damage = MonsterSkill::MonsterDamage(7);
    sweep->hurtType = 2;
    Steps(2);
    // Each round enters and then leaves, since the damage comes with the entry. The health goes
    // 100, 93, 86.
    for (int entry = 1; entry <= 2; ++entry) {
        player->transform()->SetPosition({10, 0, 12});
        Steps(3);
        EXPECT_FLOAT_EQ(player->hp, 100 - 7.0f * static_cast<float>(entry));
        player->transform()->SetPosition({10, 0, 7});
        Steps(3);
    }
    // Without its monster the trigger must neither hurt nor fail. Log capture starts after this,
    // so it counts only what the two later entries produce.
    sweep->monster.Reset();
    engine::LogCapture log;
    for (int entry = 0; entry < 2; ++entry) {
        player->transform()->SetPosition({10, 0, 12});
        Steps(3);
        player->transform()->SetPosition({10, 0, 7});
        Steps(3);
    }
    EXPECT_FLOAT_EQ(player->hp, 86);
    // One error for two entries: the trigger reports its missing monster once and then stays
    // silent.
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace Game::Testing
