// Trigger enter and exit: a trigger moved only by its transform against a static wall and the
// character capsule, across the collision matrix, to the handlers of both objects; sides that
// die or are disabled inside a trigger end their pairs silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
namespace {

// Writes "<object> enter <other>" / "exit" lines into a shared log.
class Recorder final : public Behaviour, public ITriggerHandler {
public:
    std::vector<std::string>* log = nullptr;
    bool destroyOther = false;
    void OnTriggerEnter(Collider* other) override {
        log->push_back(gameObject()->name() + " enter " + other->gameObject()->name());
        if (destroyOther) world().DestroyImmediate(other->gameObject());
    }
    void OnTriggerExit(Collider* other) override { log->push_back(gameObject()->name() + " exit " + other->gameObject()->name()); }
};

class TriggerTest : public Testing::PhysicsTestWorld {
public:
    void SetUp() override {
        PhysicsTestWorld::SetUp();
        Time::SetFixedDeltaTime(0.02f);
    }
    Recorder* Listen(Collider* c) {
        auto* r = c->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // A ball trigger at x = -3 (layer `layer`) that moves by its transform only.
    SphereCollider* Ball(int32_t layer = 0) {
        SphereCollider* ball = Sphere("Ball", {-3, 0, 0}, 0.5f, layer);
        ball->SetIsTrigger(true);
        Listen(ball);
        return ball;
    }
    void MoveTo(Collider* c, Vector3 p) {
        c->transform()->SetPosition(p);
        world->Step(0.02f);
    }
    std::vector<std::string> log;
};

TEST_F(TriggerTest, AMovedTriggerEntersAndLeavesAStaticWall) {
    SphereCollider* ball = Ball();
    Listen(Box("Wall", {0, 0, 0}, {1, 4, 4}));
    Steps(2);
    EXPECT_TRUE(log.empty());
    MoveTo(ball, {-0.8f, 0, 0});  // overlapping the wall's face
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Wall", "Wall enter Ball"}));
    MoveTo(ball, {0, 0, 0});
    EXPECT_EQ(log.size(), 2u);  // no stay events
    MoveTo(ball, {3, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Wall", "Wall enter Ball", "Ball exit Wall", "Wall exit Ball"}));
}

TEST_F(TriggerTest, AMovedTriggerMeetsTheCharacterCapsule) {
    SphereCollider* ball = Ball();
    SceneObject* player = Object("Player", {0, 0, 0}, 8);
    auto* controller = player->AddComponent<CharacterController>();
    Listen(controller);
    MoveTo(ball, {-0.7f, 0.5f, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Player", "Player enter Ball"}));
    MoveTo(ball, {-3, 0, 0});
    EXPECT_EQ(log.back(), "Player exit Ball");
    // The capsule walking into a still trigger enters it too.
    log.clear();
    ball->transform()->SetPosition({2, 0, 0});
    Steps(1);
    controller->Move({1.2f, 0, 0});
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Player", "Player enter Ball"}));
}

TEST_F(TriggerTest, AStillTriggerSeesAStaticColliderMovedIntoItAndAnotherTriggerOnce) {
    SphereCollider* ball = Ball();
    BoxCollider* crate = Box("Crate", {5, 0, 0}, {1, 1, 1});
    Listen(crate);
    Steps(1);
    MoveTo(crate, {-3, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Crate", "Crate enter Ball"}));
    log.clear();
    BoxCollider* zone = Box("Zone", {-3, 0, 0}, {3, 3, 3});
    zone->SetIsTrigger(true);
    Listen(zone);
    Steps(1);
    // The zone meets the ball (a pair of triggers, reported once) and the crate, in pair order.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Zone", "Crate enter Zone", "Zone enter Ball", "Zone enter Crate"}));
    (void)ball;
}

struct MatrixCase {
    const char* name;
    int32_t triggerLayer, otherLayer;
    bool meets;
};

class TriggerMatrixTest : public TriggerTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(TriggerMatrixTest, DecidesWhetherAPairReports) {
    CollisionMatrix::SetMeets(11, 8, false);
    CollisionMatrix::SetMeets(16, 16, false);
    for (int32_t l = 0; l < 32; ++l) CollisionMatrix::SetMeets(16, l, false);
    const MatrixCase& c = GetParam();
    SphereCollider* ball = Ball(c.triggerLayer);
    Listen(Box("Other", {0, 0, 0}, {2, 2, 2}, c.otherLayer));
    MoveTo(ball, {0, 0, 0});
    EXPECT_EQ(log.size(), c.meets ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Matrix, TriggerMatrixTest,
                         ::testing::Values(MatrixCase{"SameLayer", 0, 0, true}, MatrixCase{"MonsterAndPlayer", 11, 8, false},
                                           MatrixCase{"PlayerAndMonster", 8, 11, false}, MatrixCase{"MonsterAndWall", 11, 9, true},
                                           MatrixCase{"MeetsNothing", 16, 0, false}),
                         [](const ::testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, AHandlerDestroyingTheOtherSideStopsItsOwnReport) {
    SphereCollider* ball = Ball();
    ball->GetComponent<Recorder>()->destroyOther = true;
    Listen(Box("Wall", {0, 0, 0}, {1, 4, 4}));
    MoveTo(ball, {0, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Wall"}));
    Steps(3);
    EXPECT_EQ(log.size(), 1u);  // the wall went inside the trigger: no exit
    EXPECT_EQ(world->Find("Wall"), nullptr);
}

TEST_F(TriggerTest, ASideDisabledInsideEndsThePairSilently) {
    SphereCollider* ball = Ball();
    BoxCollider* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
    Listen(wall);
    MoveTo(ball, {0, 0, 0});
    ASSERT_EQ(log.size(), 2u);
    wall->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(log.size(), 2u);
    wall->SetEnabled(true);  // inside again: a new enter
    Steps(1);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "Ball enter Wall");
    wall->gameObject()->SetActive(false);
    MoveTo(ball, {-3, 0, 0});
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TriggerTest, EventsOfAStepWhoseSideWasDestroyedBeforeDeliveryAreDropped) {
    SphereCollider* ball = Ball();
    BoxCollider* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
    auto* r = Listen(wall);
    r->destroyOther = true;  // the wall's handler destroys the ball (delivered second)
    MoveTo(ball, {0, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Wall", "Wall enter Ball"}));
    Steps(2);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine
