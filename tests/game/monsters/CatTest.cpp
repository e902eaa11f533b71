// The fleeing cat: its controllers, sight count and flight, the grab offer, its movement, and the
// birth skipped for a cat grabbed in the running mission.
#include <gtest/gtest.h>

#include "MonsterWorld.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/LevelRunHook.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "game/monsters/Cat.h"
#include "game/monsters/KindEvents.h"
#include "game/monsters/MonsterCtrl.h"

namespace Game::Testing {
namespace {

// A cat whose sight of the player a test sets.
class SightedCat : public Cat {
public:
    // Unseen by default, so a flight in a test that leaves this alone has another cause.
    bool sees = false;
    bool isSeePlayer() const override { return sees && isAlive(); }
};

// Adds the grabbed-cat table and a running mission to the monsters' world, the two things a cat's
// birth is checked against.
class CatTest : public MonsterWorld {
public:
    void SetUp() override {
        MonsterWorld::SetUp();
        auto connection = Module::SqlConnection::Open(folder.path() / "Data.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        // The table uses the connection opened just above, which creates Data.db in the test's own
        // folder.
        rows = &Module::SqlData::InitSqlData<Module::CatSaveData>("Data.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create,
                                                                  connection);
        // Set again for each test, because the static keeps what the last one wrote.
        mission = 17001;
        Module::LevelRunHook::SetMissionIdSource([] { return mission; });
    }
    void TearDown() override {
        // The source is shared by the whole program, so it is cleared before the world goes.
        Module::LevelRunHook::SetMissionIdSource({});
        MonsterWorld::TearDown();
    }

    // With born false the caller can take a reference first, as Born may destroy the cat.
    SightedCat* MakeCat(engine::Vector3 at, bool born = true) {
        SightedCat* cat = MakeMonster<SightedCat>(at);
        if (born) cat->Born();
        return cat;
    }

    Module::SqlService<Module::CatSaveData>* rows = nullptr;
    // The running mission the cat reads (the hook takes a plain function).
    static inline int32_t mission = 17001;
};

TEST_F(CatTest, ItHasTheFleeingControllersAndNoSkills) {
    SightedCat* cat = MakeCat({5, 0, 5});
    EXPECT_NE(cat->animatorCtrl(), nullptr);
    EXPECT_NE(cat->audioCtrl(), nullptr);
    EXPECT_NE(cat->navMoveCtrl(), nullptr);
    EXPECT_NE(cat->behaviorCtrl(), nullptr);
    EXPECT_EQ(cat->skillCtrl(), nullptr);
    EXPECT_EQ(cat->GetLayerDefaultAnimation(0), "Normal");
    EXPECT_EQ(cat->GetLayerDefaultAnimation(3), "Normal");
    EXPECT_FLOAT_EQ(cat->stopMoveDistance(), 0.05f);
    // The same kind with notNav set gets no navigation controller, and MoveTo later refuses on
    // such a cat.
    SightedCat* unnavigated = MakeMonster<SightedCat>({8, 0, 5}, Level(), [](SightedCat& c) { c.notNav = true; });
    EXPECT_EQ(unnavigated->navMoveCtrl(), nullptr);
}

TEST_F(CatTest, OneUnseenFrameStartsTheSightCountAgain) {
    MakeSeenPlayer({5, 0.1f, 16});  // its own steps out of the cat's hearing
    SightedCat* cat = MakeCat({5, 0, 5});
    cat->sees = true;
    Seconds(2.9f);
    // Time is summed in whole steps, hence the tolerance.
    EXPECT_NEAR(cat->seePlayerTime, 2.9f, 0.05f);
    EXPECT_FALSE(cat->isEscape);
    // One unseen step sets the count to 0 rather than pausing it. Without that the next 2.9 s
    // would bring it to 5.8 s and the cat would flee; as it is, it flees between 2.9 and 3.1 s.
    cat->sees = false;
    Steps(1);
    EXPECT_FLOAT_EQ(cat->seePlayerTime, 0);
    cat->sees = true;
    Seconds(2.9f);
    EXPECT_FALSE(cat->isEscape);
    Seconds(0.2f);
    EXPECT_TRUE(cat->isEscape);
    EXPECT_EQ(cat->behaviorCtrl()->currBT()->name(), "Escape");
}

// One noise and whether the cat, which never sees the player here, flees from it.
struct ShotCase {
    const char* name;
    engine::Vector3 shot;
    float radius;
    bool flees;
};

class CatShotTest : public CatTest, public ::testing::WithParamInterface<ShotCase> {};

// The cat's ear hears 5 m; the noise reaches its radius further.
TEST_P(CatShotTest, AShotWithinHearingMakesItFleeUnseen) {
    const ShotCase& c = GetParam();
    MakeSeenPlayer({5, 0.1f, 16});  // its own steps out of the cat's hearing
    SightedCat* cat = MakeCat({5, 0, 5});
    MonsterCtrl monsters;
    Steps(1);
    ASSERT_FALSE(cat->isEscape);
    int reported = 0;
    const Module::Subscription reports = KindEvents::onEscape().Subscribe([&](const Monster&) { ++reported; });
    // Both shots come before the next step, so the second one meets a cat that the first has
    // already put to flight.
    monsters.TrySensorMonster(SensorMonsterType::Shot, c.shot, c.radius);
    monsters.TrySensorMonster(SensorMonsterType::Shot, c.shot, c.radius);
    Steps(1);
    EXPECT_EQ(cat->isEscape, c.flees);
    EXPECT_EQ(reported, c.flees ? 1 : 0) << "the second shot finds it fleeing already";
    if (c.flees) {
        EXPECT_EQ(cat->behaviorCtrl()->currBT()->name(), "Escape");
    }
}

// The cat stands at (5, 0, 5). Near is about 2.2 m away against a reach of 5 + 10 = 15 m;
// OutOfHearing is about 14 m away against 5 + 3 = 8 m.
INSTANTIATE_TEST_SUITE_P(Cases, CatShotTest,
                         ::testing::Values(ShotCase{"Near", {5, 1, 7}, 10, true}, ShotCase{"OutOfHearing", {5, 1, 19}, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatTest, TheGrabIsOfferedFromBehindOnlyWhileItDoesNotFlee) {
    MakeSeenPlayer({5, 0.1f, 4});  // behind a cat facing +z
    SightedCat* cat = MakeCat({5, 0, 5});
    Steps(1);
    EXPECT_TRUE(cat->canAss());
    // The player stays where the offer just held, so only the flight can take it away.
    cat->Escape();
    EXPECT_FALSE(cat->canAss()) << "a fleeing cat never offers the grab";
}

// Where the player stands and which way they face, against a cat at (5, 0, 5) facing +z.
struct OfferCase {
    const char* name;
    engine::Vector3 player;
    float playerYaw;
    bool offered;
};

class CatOfferTest : public CatTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(CatOfferTest, TheOfferSteps) {
    const OfferCase& c = GetParam();
    Player* p = MakeSeenPlayer(c.player);
    p->transform()->SetRotation(engine::Quaternion::Euler(0, c.playerYaw, 0));
    SightedCat* cat = MakeCat({5, 0, 5});
    Steps(1);
    EXPECT_EQ(cat->canAss(), c.offered);
}

// Behind is 1 m back and turned to the cat. Each other case breaks one condition: InFront the
// side, TooFar the distance (6 m), FacingAway the player's own direction.
INSTANTIATE_TEST_SUITE_P(Cases, CatOfferTest,
                         ::testing::Values(OfferCase{"Behind", {5, 0.1f, 4}, 0, true}, OfferCase{"InFront", {5, 0.1f, 6}, 180, false},
                                           OfferCase{"TooFar", {5, 0.1f, -1}, 0, false}, OfferCase{"FacingAway", {5, 0.1f, 4}, 180, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatTest, ItMovesOnlyWhileAliveWithANavigationController) {
    SightedCat* cat = MakeCat({5, 0, 5});
    EXPECT_TRUE(cat->MoveTo(MoveStyle::Run, {10, 0, 5}, {}));
    EXPECT_EQ(cat->moveStyle(), MoveStyle::Run);
    SightedCat* unnavigated = MakeMonster<SightedCat>({8, 0, 8}, Level(), [](SightedCat& c) { c.notNav = true; });
    unnavigated->Born();
    EXPECT_FALSE(unnavigated->MoveTo(MoveStyle::Run, {10, 0, 5}, {}));
    // Sets the station directly, so the refusal comes from being dead and not from anything a
    // death would do on the way.
    cat->initStation(Module::InitStation::Dead);
    EXPECT_FALSE(cat->MoveTo(MoveStyle::Walk, {10, 0, 5}, {}));
}

TEST_F(CatTest, ACatGrabbedInThisMissionIsNotBornAgain) {
    auto row = std::make_shared<Module::CatSaveData>();
    // A cat made without a spawner has editor ID 0, so this row matches it.
    row->editorID = 0;
    row->missionId = 17001;
    rows->Insert(row);
    SightedCat* gone = MakeCat({5, 0, 5}, false);
    // Taken before Born, since the cat is gone a step later.
    const engine::Ref<SightedCat> held(gone);
    gone->Born();
    Steps(1);
    EXPECT_FALSE(held) << "destroyed";
    // The row stays in the table and the new cat has the same editor ID, so the mission alone
    // makes the difference.
    mission = 17002;
    SightedCat* other = MakeCat({6, 0, 5});
    EXPECT_TRUE(other->isAlive());
}

}  // namespace
}  // namespace Game::Testing
