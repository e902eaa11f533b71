// The ranged skills in release: the gnolls' spell channel and its end on paralysis, the Anubis's
// volleys from the scene's spawn groups and its held ball thrown when broken, the boss gnoll's
// spiral, and the bow corpse's arrow.
#include <gtest/gtest.h>

#include <cmath>

#include "KindWorld.h"
#include "framework/actor/PredicateAction.h"
#include "game/monsters/projectiles/FlyingBalls.h"
#include "game/monsters/projectiles/HomingBall.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

class RangedSkillsTest : public KindWorld {
public:
    // A fighter in Fight whose trees hold no chase (the tests release by hand).
    template <class M>
    M* Caster(const std::string& kind, std::vector<std::shared_ptr<Module::Skill>> skills, const std::function<void(M&)>& prepare = {}) {
        // The tree is replaced before `prepare` runs, so whatever a test sets there comes last and
        // wins.
        M* m = Fighter<M>(kind, {0, 0, 0}, std::move(skills), [&](M& monster) {
            monster.behaviorTree = {Tree("Idle")};
            if (prepare) prepare(monster);
        });
        m->SwitchFightState(FightState::Fight);
        Steps(1);  // the distance to the player measured
        return m;
    }

    // Releases the loaded skill of that name; `ended` counts its ends.
    bool Release(Monster& m, std::string_view name) {
        // The cast gives null for a skill that is not an active one, and the method then returns
        // false without trying a release.
        auto* skill = dynamic_cast<Module::IActiveSkill*>((*m.skillCtrl())[name]);
        // The callback ignores its flag, so `ended` rises both for a completed skill and for a
        // broken one.
        return skill && m.skillCtrl()->TryRelease(skill, [this](bool) { ++ended; });
    }

    // Shown instances of a projectile's pool.
    static int Shown(std::string_view path) {
        // Adds up each pool whose path contains the fragment, so the fragment has to be specific
        // enough to leave out other projectiles.
        int shown = 0;
        for (const auto& [p, pool] : Module::ObjectPool::poolDic()) {
            if (p.find(path) == std::string::npos) continue;
            for (const Module::PoolData& d : pool->poolObject())
                if (d.gameObject && d.gameObject->activeSelf()) ++shown;
        }
        return shown;
    }
    // Counts hidden instances as well as shown ones, so it equals the number of launches only
    // while no ball has gone back to the pool for reuse. It reads the first pool that matches and
    // gives 0 when none exists yet.
    static int Instances(std::string_view path) {
        for (const auto& [p, pool] : Module::ObjectPool::poolDic())
            if (p.find(path) != std::string::npos) return static_cast<int>(pool->poolObject().size());
        return 0;
    }

    int ended = 0;
};

// The channel has two phases: it creates a ball at each interval, then waits for the balls still
// in flight. The release counts as ended only after both.
TEST_F(RangedSkillsTest, AGnollSpellOfThreeBallsLastsUntilTheLastBursts) {
    auto* g = Caster<Seeing<Gnolls>>("Gnolls", {std::make_shared<SpellBall>()}, [&](Seeing<Gnolls>& m) {
        m.releaseBall = Child(m, "releaseBall", {0, 1.5f, 0.5f}, false);
    });
    auto* spell = Skill<SpellBall>(*g, "SpellBall");
    // Balls leave 2 s apart, so the checks at 0.8, 2.8 and 4.8 s find one, two and three created.
    // At speed 4 the 7.5 units to the player take a little under 2 s, which leaves the third ball
    // in the air at 6 s and burst by 8.5 s.
    spell->maxDistance = 20, spell->ballSpeed = 4, spell->creatInterval = 2, spell->creatCount = 3;
    PlaceAhead(*g, 8);
    ASSERT_TRUE(Release(*g, "SpellBall"));
    // The child was created inactive, so seeing it active here shows that the release switched it
    // on; the end of the channel hides it again.
    EXPECT_TRUE(g->releaseBall->gameObject()->activeSelf());
    Seconds(0.8f);
    EXPECT_EQ(spell->currCreatIndex, 1);
    Seconds(2);
    EXPECT_EQ(spell->currCreatIndex, 2);
    Seconds(2);
    EXPECT_EQ(spell->currCreatIndex, 3);
    EXPECT_EQ(ended, 0);
    Seconds(1.2f);
    EXPECT_EQ(ended, 0) << "the last ball still flies";
    Seconds(2.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(hurtKinds, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_FALSE(g->releaseBall->gameObject()->activeSelf());
    EXPECT_FALSE(g->ContainStation(S::Attack));
}

TEST_F(RangedSkillsTest, ParalysisEndsTheChannelAndBurstsEveryBall) {
    auto* g = Caster<Seeing<Gnolls>>("Gnolls", {std::make_shared<SpellBall>()}, [&](Seeing<Gnolls>& m) {
        m.releaseBall = Child(m, "releaseBall", {0, 1.5f, 0.5f}, false);
    });
    auto* spell = Skill<SpellBall>(*g, "SpellBall");
    // Speed 1 over a distance of 20 keeps the balls in flight for the whole test, and an interval
    // of 1 s puts two of the three out after 2 s. The end must therefore burst live balls and also
    // drop the one not yet created.
    spell->maxDistance = 30, spell->ballSpeed = 1, spell->creatInterval = 1, spell->creatCount = 3;
    PlaceAhead(*g, 20);
    ASSERT_TRUE(Release(*g, "SpellBall"));
    Seconds(2);
    EXPECT_EQ(Shown("BossGnolls/ball"), 2);
    g->AddStation(S::Paralysis);
    Steps(2);
    EXPECT_EQ(Shown("BossGnolls/ball"), 0);
    EXPECT_TRUE(spell->ball.empty());
    // The cast brings the concrete action to the interface type that `runningAction` returns, so
    // the two pointers can be compared.
    EXPECT_NE(spell->runningAction(), static_cast<Module::ISkillAction*>(spell->shifaAction));
    EXPECT_TRUE(hurtKinds.empty());
}

// With a count of 0 there is no last ball whose burst could end the channel, so the end has to
// come from the count itself.
TEST_F(RangedSkillsTest, ASpellOfNoBallsEndsItsChannelAtOnce) {
    auto* g = Caster<Seeing<Gnolls>>("Gnolls", {std::make_shared<SpellBall>()});
    auto* spell = Skill<SpellBall>(*g, "SpellBall");
    spell->maxDistance = 30, spell->creatCount = 0;
    PlaceAhead(*g, 8);
    ASSERT_TRUE(Release(*g, "SpellBall"));
    Seconds(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Instances("BossGnolls/ball"), 0);
}

TEST_F(RangedSkillsTest, AVolleyRunsThreeRowsFromEachPointOfTheCoinsGroup) {
    engine::SceneObject* points = world->CreateObject("VolleyPoints");
    for (const char* group : {"1", "2"}) {
        engine::SceneObject* g = world->CreateObject(group, points->transform());
        // The groups differ in size so that the totals show which one was chosen: group "1" gives
        // 2, 4 and 6 balls over three rows, where group "2" would give 3, 6 and 9.
        const int count = std::string(group) == "1" ? 2 : 3;
        for (int i = 0; i < count; ++i)
            world->CreateObject("p", g->transform())->transform()->SetPosition({-3.0f + 3.0f * static_cast<float>(i), 2, -20});
    }
    auto* a = Caster<Anubis>("Anubis", {std::make_shared<AttackBall>()}, [](Anubis& m) { m.attackBallTransform = "VolleyPoints"; });
    auto* volley = Skill<AttackBall>(*a, "AttackBall");
    // A slow speed and a time of 30 keep every ball out of the pool for the whole test, so the
    // instance count equals the number of balls launched.
    volley->maxDistance = 40, volley->moveSpeed = 0.1f, volley->duationTime = 30;
    random->PushInt(0);  // group "1"
    ASSERT_TRUE(Release(*a, "AttackBall"));
    Seconds(0.7f);  // the clip's event at 0.6 s
    EXPECT_EQ(Instances("Anubis/attackBall"), 2);
    Seconds(2);
    EXPECT_EQ(Instances("Anubis/attackBall"), 4);
    Seconds(2);
    EXPECT_EQ(Instances("Anubis/attackBall"), 6);
    EXPECT_EQ(ended, 1) << "the rows go on after the release";
    // Longer than the gap between rows, so a fourth row would show up as 8 instances.
    Seconds(3);
    EXPECT_EQ(Instances("Anubis/attackBall"), 6);
}

TEST_F(RangedSkillsTest, ABrokenFollowBallStillThrowsItsShownBall) {
    auto* a = Caster<Anubis>("Anubis", {std::make_shared<FollowBall>()}, [&](Anubis& m) {
        m.followCreatePoint = Child(m, "followCreatePoint", {0.8f, 2.5f, 0.5f});
    });
    auto* follow = Skill<FollowBall>(*a, "FollowBall");
    follow->maxDistance = 40, follow->moveSpeed = 6;
    // Set by hand to stand for an earlier stagger, so that the release has something to clear.
    a->isHit = true;
    ASSERT_TRUE(Release(*a, "FollowBall"));
    EXPECT_FALSE(a->isHit) << "the release start clears the stagger's flag";
    Seconds(0.7f);  // index 0 at 0.5 s
    ASSERT_TRUE(follow->isHolding());
    // While held, the ball is a child of the creation point and moves with it. The launch has to
    // detach it, or it would go on being carried by the Anubis during its flight.
    EXPECT_EQ(follow->ball->transform()->parent(), a->followCreatePoint.Get());
    EXPECT_FALSE(follow->isReadyRelease()) << "not while its ball is shown";
    // Breaking the action while the ball is held launches it instead of discarding it, and it
    // still hurts the player afterwards.
    a->skillCtrl()->BreakSkill(Module::BreakSkillFlag::BreakAction);
    EXPECT_TRUE(follow->ball->isFly);
    EXPECT_EQ(follow->ball->transform()->parent(), nullptr);
    Seconds(2.5f);
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{3});
    EXPECT_TRUE(follow->isReadyRelease()) << "its ball went back to the pool";
}

TEST_F(RangedSkillsTest, TheSpiralLaunchesItsBallsNinetyDegreesApart) {
    auto* b = Caster<BossGnolls>("BossGnolls", {std::make_shared<RotateBall>()}, [&](BossGnolls& m) {
        m.rotateBallCreatPoint = Child(m, "rotateBallCreatPoint", {0, 1.2f, 0});
    });
    auto* spiral = Skill<RotateBall>(*b, "RotateBall");
    spiral->rotateSpeed = 0.3f, spiral->kuoZhangSpeed = 2, spiral->duationTime = 3;
    // The flag is a request for the skill, used up when the release starts.
    b->rotateBallSkill = true;
    ASSERT_TRUE(Release(*b, "RotateBall"));
    EXPECT_FALSE(b->rotateBallSkill);
    Seconds(1);  // the 0.6 s start animation, then the balls' loads
    // An assert, because the angle checks below mean nothing unless all four balls are there.
    ASSERT_EQ(spiral->releaseBalls.size(), 4u);
    Seconds(0.5f);
    const engine::Vector3 origin = b->rotateBallCreatPoint->position();
    std::vector<float> angles;
    for (const auto& ball : spiral->releaseBalls) {
        // Measured from the creation point, so the angle does not depend on how far out a ball has
        // already spread.
        const engine::Vector3 d = ball->transform()->position() - origin;
        angles.push_back(std::atan2(d.x, d.z) * 180.0f / 3.14159265f);
    }
    // The loads complete a frame apart, so each ball trails the one before by a frame's turn.
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(std::fmod(angles[i] - angles[i - 1] + 720.0f, 360.0f), 90, 1);
    // Brings the total to 4.5 s, past the 0.6 s start and the balls' time of 3 s, so all of them
    // have run out.
    Seconds(3);
    EXPECT_EQ(ended, 1) << "the channel ends when no ball flies";
    EXPECT_TRUE(spiral->releaseBalls.empty());
}

// The arrow on the bow and the one that flies are separate objects: the first is shown from the
// release until the animation's event, which hides it, ends the aim, plays the sound and launches
// the second.
TEST_F(RangedSkillsTest, TheBowShowsItsArrowThenLaunchesItAtTheEvent) {
    Sounds({"gongBing-sheJi"});
    auto* r = Caster<Seeing<RemoteCorpse>>("RemoteCorpse", {std::make_shared<Archery>()}, [&](Seeing<RemoteCorpse>& m) {
        m.tweenArrow = engine::Ref<engine::SceneObject>(Child(m, "tweenArrow", {0, 1.4f, 0.4f}, false)->gameObject());
    });
    auto* bow = Skill<Archery>(*r, "Archery");
    // The player is placed at 8, between the two limits of 4 and 20.
    bow->minDistance = 4, bow->maxDistance = 20;
    PlaceAhead(*r, 8);
    ASSERT_TRUE(Release(*r, "Archery"));
    EXPECT_TRUE(r->tweenArrow->activeSelf());
    EXPECT_TRUE(bow->isAim);
    Seconds(0.7f);  // the event at 0.6 s
    EXPECT_FALSE(r->tweenArrow->activeSelf());
    EXPECT_FALSE(bow->isAim);
    EXPECT_EQ(Playing("gongBing-sheJi"), 1);
    Seconds(1);
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace Game::Testing
