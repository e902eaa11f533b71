// The monsters' projectiles: straight shots on the physics step with their look-ahead, the homing,
// straight and spiral balls each frame, their ends, bursts and sounds, and pooled reuse.
#include <gtest/gtest.h>

#include <cmath>

#include "ProjectileWorld.h"
#include "framework/assets/AssetLoad.h"
#include "game/monsters/KindEvents.h"
#include "game/monsters/projectiles/FlyingBalls.h"
#include "game/monsters/projectiles/HomingBall.h"
#include "game/monsters/projectiles/LineShot.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Adds nothing to the shared world; it gives these tests their suite name and a base for the
// parameterised fixtures below.
class ProjectileTest : public ProjectileWorld {};

// ---- arrows and waves ----

struct LineCase {
    // Becomes the test's name suffix through the generator lambda at the instantiation, so it must
    // be unique in the suite and hold only letters, digits and underscores.
    const char* name;
    bool wall;           // a wall between the shot and the player
    bool hurtable;       // the wall carries a hurtable object
    bool arrow;          // CorpseArrow (else Wave)
    int playerHurts;     // hurts on the player
    bool stoppedEarly;   // the flight ended before its lifetime
    const char* hit;     // what the shot reports it hit ("" for nothing)
};

// Takes `WithParamInterface` rather than `TestWithParam` because the fixture already derives from
// `::testing::Test`, and `TestWithParam` would bring in that base a second time.
class LineShotTest : public ProjectileTest, public ::testing::WithParamInterface<LineCase> {};

// A hurtable object on the wall layer ends either kind of shot, while a plain wall lets the arrow
// through to the player behind it. The player stands at z 10 and the wall at z 5, so the first of
// the two that counts decides the flight.
TEST_P(LineShotTest, TheLookAheadDecidesWhatEndsTheFlight) {
    const LineCase& c = GetParam();
    Sounds({"hurt_gong"});
    // Stays null for a plain wall as well as for no wall, so the hit count further down is checked
    // just where there is something to count.
    HurtableWall* wall = nullptr;
    if (c.wall) {
        engine::BoxCollider* box = Box("Wall", {0, 1, 5}, {4, 3, 0.5f}, WallLayer);
        if (c.hurtable) wall = box->gameObject()->AddComponent<HurtableWall>();
    }
    std::vector<std::string> hits;
    // The handler writes into `hits` by reference. The subscription is declared after the vector,
    // so it is destroyed first and no report can arrive at a dead vector.
    const Module::Subscription reports =
        KindEvents::onProjectileHit().Subscribe([&](const MonsterProjectile&, std::string_view what) { hits.emplace_back(what); });
    // The two branches yield sibling pointer types with no common type of their own, so one is
    // cast to `LineShot*` and the other converts to it.
    LineShot* shot = c.arrow ? static_cast<LineShot*>(Bare<CorpseArrow>({0, 1.2f, 1})) : Bare<Wave>({0, 1.2f, 1});
    shot->length = 0.5f;
    // Speed 10 and a lifetime of 3 s: the 9 units from z 1 to the player at z 10 take about 0.9 s,
    // so a shot that is inactive at 1.5 s was stopped by something other than its lifetime. The
    // last argument, 4, is the kind that comes back through the player's hurt event.
    shot->Fire(10, 3, Hit(10), shooter, player->CenterPostion(), 4);
    EXPECT_TRUE(shot->isFly);
    Seconds(1.5f);
    EXPECT_EQ(static_cast<int>(hurtKinds.size()), c.playerHurts);
    if (c.playerHurts) {
        EXPECT_EQ(hurtKinds[0], 4);
    }
    EXPECT_EQ(!shot->gameObject()->activeSelf(), c.stoppedEarly);
    // A hurtable wall stops the shot without taking damage from it: `OnHurt` never runs on it,
    // although the shot reports the wall as its hit.
    if (wall) {
        EXPECT_EQ(wall->hits, 0);
    }
    if (c.arrow && c.playerHurts) {
        EXPECT_EQ(Playing("hurt_gong"), 1);
    }
    Seconds(2);
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "the lifetime ends every flight";
    EXPECT_FALSE(shot->isFly);
    // Comparing the whole list also catches a second report from the same flight, for instance one
    // from the wall followed by one from the player.
    EXPECT_EQ(hits, *c.hit ? std::vector<std::string>{c.hit} : std::vector<std::string>{});
}

// The wall rows differ in whether the wall is hurtable, not in its layer, which is the same in all
// of them.
INSTANTIATE_TEST_SUITE_P(Cases, LineShotTest,
                         ::testing::Values(LineCase{"ArrowOntoThePlayer", false, false, true, 1, true, "Player"},
                                           LineCase{"WaveOntoThePlayer", false, false, false, 1, true, "Player"},
                                           LineCase{"ArrowOntoAHurtableWall", true, true, true, 0, true, "Wall"},
                                           LineCase{"ArrowThroughAPlainWallOntoThePlayer", true, false, true, 1, true, "Player"},
                                           LineCase{"WaveOntoAHurtableWall", true, true, false, 0, true, "Wall"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The aim point lies along +x, away from the player at z 10, so only the lifetime of 1 s can end
// this flight. At speed 10 the arrow is near x 9 after 0.9 s, and the second check at 1.1 s falls
// just past the lifetime.
TEST_F(ProjectileTest, AnArrowAimedAwayFliesItsLifetimeAndStopsOnTheStep) {
    auto* arrow = Bare<CorpseArrow>({0, 1.2f, 1});
    arrow->Fire(10, 1, Hit(10), shooter, {20, 1.2f, 1}, 0);
    Seconds(0.9f);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    EXPECT_NEAR(arrow->transform()->position().x, 9, 0.5f);
    Seconds(0.2f);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_TRUE(hurtKinds.empty());
}

TEST_F(ProjectileTest, NoShotHurtsOnceItsShooterIsDead) {
    auto* arrow = Bare<CorpseArrow>({0, 1.2f, 1});
    arrow->Fire(10, 3, Hit(10), shooter, player->CenterPostion(), 0);
    // The shooter dies after the launch, so its state has to be looked at when the arrow lands and
    // not only when it is fired. The arrow still ends at the player, well before its 3 s are over,
    // but no hurt is raised.
    shooter->initStation(Module::InitStation::Dead);
    Seconds(1.5f);
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "the arrow still meets the player";
    EXPECT_TRUE(hurtKinds.empty());
}

// The first flight ends in a hit, which leaves behind the most state: a hurt target, an elapsed
// time and a cleared flying flag. The second flight of the same instance must start without any of
// it.
TEST_F(ProjectileTest, APooledArrowStartsEveryFlightClean) {
    CorpseArrow* first = nullptr;
    Module::AssetLoad::LoadGameObject<CorpseArrow>("Monster/RemoteCorpse/Arrow.prefab", nullptr,
                                                   std::function<void(CorpseArrow*)>([&](CorpseArrow* a) { first = a; }));
    // The load hands its object over in a callback on a later frame, so `first` stays null until
    // the world has stepped.
    Steps(2);
    ASSERT_NE(first, nullptr);
    first->transform()->SetPosition({0, 1.2f, 1});
    first->Fire(10, 3, Hit(10), shooter, player->CenterPostion(), 0);
    Seconds(1.5f);
    // Both asserts are preconditions for the rest: the arrow must have ended to be back in the
    // pool, and it must have hurt the player to have a target to forget.
    ASSERT_FALSE(first->gameObject()->activeSelf());
    ASSERT_EQ(hurtKinds.size(), 1u);
    CorpseArrow* second = nullptr;
    Module::AssetLoad::LoadGameObject<CorpseArrow>("Monster/RemoteCorpse/Arrow.prefab", nullptr,
                                                   std::function<void(CorpseArrow*)>([&](CorpseArrow* a) { second = a; }));
    Steps(1);
    ASSERT_EQ(second, first) << "the pool hands the same instance out again";
    second->transform()->SetPosition({0, 1.2f, 1});
    second->Fire(10, 1, Hit(10), shooter, {20, 1.2f, 1}, 0);
    EXPECT_EQ(second->hurt(), nullptr);
    EXPECT_FLOAT_EQ(second->flyTime, 0);
    EXPECT_TRUE(second->isFly);
    // Flight time left from the first shot, roughly 0.9 s, would use up the new lifetime of 1 s
    // before this check at 0.5 s. The count below stays at 1 because the second shot is aimed away
    // from the player.
    Seconds(0.5f);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(hurtKinds.size(), 1u);
}

// ---- homing balls ----

TEST_F(ProjectileTest, AGnollBallFollowsThePlayerAndBurstsOnIt) {
    Sounds({"fireEgg-Boom"});
    auto* ball = Bare<GnollBall>({0, 1.5f, 1}, 0.3f);
    ball->Fire(shooter, 4, player->CenterPostion(), Hit(10), 2);
    Seconds(0.5f);
    // The player moves aside after the launch, so a ball that kept to its first aim point would
    // miss it.
    player->transform()->SetPosition({3, 0.1f, 8});
    // Allows up to 60 x 0.05 = 3 s but stops as soon as the ball ends, because the sound and
    // effect counts below include just what is still live or shown at that moment.
    for (int i = 0; i < 60 && ball->gameObject()->activeSelf(); ++i) Seconds(0.05f);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{2});
    EXPECT_EQ(Playing("fireEgg-Boom"), 1);
    EXPECT_EQ(EffectsShown("Faqiu_huangExp01"), 1);
    EXPECT_FLOAT_EQ(ball->flyTime, 0);
}

// Death ends both kinds of ball. Paralysis of the shooter ends the gnoll's ball, while the follow
// ball flies on.
struct BallEndCase {
    const char* name;
    bool gnoll;      // GnollBall (else AnubisFollowBall)
    S station;       // added to the shooter (None: killed)
    bool ends;       // the flight ends at the next frame
};

class BallEndTest : public ProjectileTest, public ::testing::WithParamInterface<BallEndCase> {};

TEST_P(BallEndTest, TheShootersStateEndsTheFlight) {
    const BallEndCase& c = GetParam();
    HomingBall* ball = c.gnoll ? static_cast<HomingBall*>(Bare<GnollBall>({0, 1.5f, 1}, 0.3f)) : Bare<AnubisFollowBall>({0, 1.5f, 1}, 0.3f);
    ball->Fire(shooter, 1, player->CenterPostion(), Hit(10), 0);
    // Puts the ball in flight before the shooter's state changes, so the end comes from the frame
    // update and not from the launch.
    Steps(2);
    if (c.station == S::None) {
        shooter->initStation(Module::InitStation::Dead);
    } else {
        shooter->AddStation(c.station);
    }
    Steps(1);
    EXPECT_EQ(!ball->gameObject()->activeSelf(), c.ends);
    Steps(1);  // the burst effect's load completes
    // `EffectsShown` appends ".prefab" to the name before searching, so "Faqiu_huangExp" does not
    // also match the pool of "Faqiu_huangExp01".
    EXPECT_EQ(EffectsShown(c.gnoll ? "Faqiu_huangExp01" : "Faqiu_huangExp"), c.ends ? 1 : 0);
    EXPECT_TRUE(hurtKinds.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BallEndTest,
                         ::testing::Values(BallEndCase{"GnollBallShooterDead", true, S::None, true},
                                           BallEndCase{"GnollBallShooterParalysed", true, S::Paralysis, true},
                                           BallEndCase{"FollowBallShooterDead", false, S::None, true},
                                           BallEndCase{"FollowBallShooterParalysedFliesOn", false, S::Paralysis, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileTest, AFollowBallEndsAfterTenSeconds) {
    auto* ball = Bare<AnubisFollowBall>({0, 1.5f, 1}, 0.3f);
    // At speed 0.01 the ball covers about 0.1 units in ten seconds and stays far from the player,
    // which leaves time as the only thing that can end it. The checks at 9.8 s and 10.2 s bracket
    // the limit.
    ball->Fire(shooter, 0.01f, player->CenterPostion(), Hit(10), 0);
    Seconds(9.8f);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(ProjectileTest, AShotGnollBallBurstsHurtingNobodyAndAFollowBallIgnoresTheShot) {
    auto* gnoll = Bare<GnollBall>({0, 1.5f, 1}, 0.3f);
    // Set 2 units to the side: with radii of 0.3 the two trigger spheres stay apart and cannot
    // affect each other.
    auto* follow = Bare<AnubisFollowBall>({2, 1.5f, 1}, 0.3f);
    gnoll->Fire(shooter, 1, player->CenterPostion(), Hit(10), 0);
    follow->Fire(shooter, 1, player->CenterPostion(), Hit(10), 0);
    // Both kinds hand the damage back unchanged. The gnoll's ball is already inactive when the
    // call returns, with no frame in between.
    EXPECT_FLOAT_EQ(static_cast<IHurtObject*>(gnoll)->OnHurt(player, Hit(7)).hpDamage.damage, 7);
    EXPECT_FLOAT_EQ(static_cast<IHurtObject*>(follow)->OnHurt(player, Hit(7)).hpDamage.damage, 7);
    EXPECT_FALSE(gnoll->gameObject()->activeSelf());
    EXPECT_TRUE(follow->gameObject()->activeSelf());
    Steps(1);
    EXPECT_TRUE(hurtKinds.empty());
}

struct TriggerCase {
    const char* name;
    bool gnoll;
    int32_t layer;  // of the box the ball flies into
    bool bursts;
};

class BallTriggerTest : public ProjectileTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(BallTriggerTest, TheLayersABallBurstsOn) {
    const TriggerCase& c = GetParam();
    Box("Block", {0, 1.5f, 3}, {4, 3, 0.5f}, c.layer);
    HomingBall* ball = c.gnoll ? static_cast<HomingBall*>(Bare<GnollBall>({0, 1.5f, 1}, 0.3f)) : Bare<AnubisFollowBall>({0, 1.5f, 1}, 0.3f);
    // Speed 3 carries the ball from z 1 to about z 4 within the second. That is past the box at z
    // 3, so a ball still active has flown through it, and still short of the player at z 10, so no
    // row may raise a hurt.
    ball->Fire(shooter, 3, player->CenterPostion(), Hit(10), 0);
    Seconds(1);
    EXPECT_EQ(!ball->gameObject()->activeSelf(), c.bursts);
    EXPECT_TRUE(hurtKinds.empty());
}

// The gnoll's ball bursts on layers 9, 10 and 0 but passes through 15; the follow ball passes
// through 9. A change to the layer numbers has to be carried into these rows.
INSTANTIATE_TEST_SUITE_P(Cases, BallTriggerTest,
                         ::testing::Values(TriggerCase{"GnollBallWall", true, 9, true}, TriggerCase{"GnollBallDoor", true, 10, true},
                                           TriggerCase{"GnollBallDefault", true, 0, true}, TriggerCase{"GnollBallProps", true, 15, false},
                                           TriggerCase{"FollowBallWall", false, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- straight and spiral balls ----

TEST_F(ProjectileTest, AVolleyBallFliesStraightUntilItsExitTime) {
    auto* ball = Bare<AnubisiAttackBall>({0, 1.5f, 1}, 0.3f);
    // A yaw of 90 degrees turns forward to +x, so speed 2 gives x 1 after 0.5 s while z stays at
    // 1. The last argument is the exit time of 1 s, passed by the check at 1.1 s, and running out
    // of time shows no burst effect.
    ball->Fire(shooter, 2, {0, 1.5f, 1}, engine::Quaternion::Euler(0, 90, 0), Hit(10), 5, 1);
    Seconds(0.5f);
    EXPECT_NEAR(ball->transform()->position().x, 1, 0.1f);
    EXPECT_NEAR(ball->transform()->position().z, 1, 0.01f);
    Seconds(0.6f);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(EffectsShown("Faqiu_ziExp"), 0);
}

TEST_F(ProjectileTest, AVolleyBallHurtsThePlayerItTouches) {
    auto* ball = Bare<AnubisiAttackBall>({0, 1.2f, 1}, 0.3f);
    // Speed 8 covers the 9 units to the player in a little over 1.1 s, inside both the 1.5 s
    // waited and the exit time of 5.
    ball->Fire(shooter, 8, {0, 1.2f, 1}, engine::Quaternion::Euler(0, 0, 0), Hit(10), 5, 5);
    Seconds(1.5f);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{5});
}

// All four share one origin, turn rate and outward speed and differ only in their starting yaw, so
// they turn by the same amount and the gaps between neighbours must stay at 90 degrees.
TEST_F(ProjectileTest, FourSpiralBallsLeaveAtNinetyDegrees) {
    std::vector<GnollsRotateBall*> balls;
    const engine::Vector3 origin{0, 1, -5};
    for (int i = 0; i < 4; ++i) {
        auto* b = Bare<GnollsRotateBall>(origin, 0.3f);
        const engine::Quaternion rotation = engine::Quaternion::Euler(0, 90.0f * static_cast<float>(i), 0);
        b->transform()->SetRotation(rotation);
        b->Fire(shooter, 0.5f, 2, origin, rotation, Hit(10), 6, 0);
        balls.push_back(b);
    }
    Seconds(1);
    std::vector<float> angles;
    for (GnollsRotateBall* b : balls) {
        const engine::Vector3 d = b->transform()->position() - origin;
        EXPECT_GT(d.magnitude(), 1.5f);
        EXPECT_NEAR(d.y, 0, 1e-3f);
        // Passing x before z measures the angle from +z towards +x, the same sense as the yaw
        // given to `Euler`.
        angles.push_back(std::atan2(d.x, d.z) * 180.0f / 3.14159265f);
    }
    for (size_t i = 1; i < angles.size(); ++i) {
        // `fmod` keeps the sign of its input, so 720 is added first to make it positive. With
        // neighbours at 179 and -91 the difference is -270, then 450, and the remainder is 90.
        float step = std::fmod(angles[i] - angles[i - 1] + 720.0f, 360.0f);
        EXPECT_NEAR(step, 90, 0.5f) << i;
    }
}

TEST_F(ProjectileTest, ASpiralBallOnItsOriginKeepsItsRotation) {
    const engine::Vector3 origin{0, 1, -5};
    auto* b = Bare<GnollsRotateBall>(origin, 0.3f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(0, 90, 0);
    // With an outward speed of 0 the ball stays on its origin, so the offset between them has no
    // length and gives no direction to face. The ball must then keep the rotation it was launched
    // with; a dot product of 1 means the two forwards agree.
    b->Fire(shooter, 0.5f, 0, origin, rotation, Hit(10), 6, 0);
    Steps(3);
    EXPECT_NEAR(engine::Vector3::Dot(b->transform()->forward(), rotation * engine::Vector3::forward()), 1, 1e-4f);
}

// Paralysis ends the flight within one frame and resets the flying flag and the flight time, but
// shows no burst effect, unlike a touch on the player.
TEST_F(ProjectileTest, ASpiralBallEndsQuietlyWhenItsShooterIsParalysed) {
    auto* b = Bare<GnollsRotateBall>({0, 1, -5}, 0.3f);
    b->Fire(shooter, 0.5f, 2, {0, 1, -5}, engine::Quaternion::identity(), Hit(10), 6, 0);
    Steps(2);
    shooter->AddStation(S::HitParalysis);
    Steps(1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->isFly);
    EXPECT_FLOAT_EQ(b->flyTime, 0);
    EXPECT_EQ(EffectsShown("Faqiu_ziExp"), 0);
}

TEST_F(ProjectileTest, ASpiralBallTouchingThePlayerHurtsItWithItsEffect) {
    auto* b = Bare<GnollsRotateBall>({0, 1.2f, 12}, 0.3f);
    // A turn rate of 0 makes the path straight. Speed 3 covers the 2 units between z 12 and the
    // player at z 10 inside the second waited, long before the time of 6 runs out, so the end
    // comes from the contact.
    b->Fire(shooter, 0, 3, {0, 1.2f, 12}, engine::Quaternion::identity(), Hit(10), 6, 6);
    Seconds(1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(hurtKinds, std::vector<int32_t>{6});
    EXPECT_EQ(EffectsShown("Faqiu_ziExp"), 1);
}

}  // namespace
}  // namespace Game::Testing
