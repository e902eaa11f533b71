// Agents on hand-made meshes: walking, stopping, holding still, doors, warps, deferred planning.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "NavTestMeshes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace engine::testing {
namespace {

class NavMeshAgentTest : public NavWorld {
protected:
    // An agent at the point, speed 2 (half a unit per frame), instant acceleration.
    NavMeshAgent* MakeAgent(Vector3 at) {
        SceneObject* o = world.CreateObject("Agent");
        // Placed before the agent is added, so the agent begins here and not at the origin.
        o->transform()->SetPosition(at);
        NavMeshAgent* agent = o->AddComponent<NavMeshAgent>();
        agent->speed = 2;
        // With no ramp, each frame at speed 2 covers exactly half a unit, and positions follow
        // from the number of frames.
        agent->acceleration = NavMeshAgent::kInstantAcceleration;
        return agent;
    }
    Vector3 Where(const NavMeshAgent* agent) const { return agent->transform()->position(); }
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAtItsSpeed) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 6);
    ExpectNear(agent->steeringTarget(), {8, 0, 5});
    // Four frames of half a unit: x goes from 2 to 4, which leaves 4 of the 6 units.
    Frames(4);
    ExpectNear(Where(agent), {4, 0, 5});
    EXPECT_NEAR(agent->remainingDistance(), 4, 1e-4f);
    ExpectNear(agent->velocity(), {2, 0, 0});
    // Eight frames would finish the walk; the others check that it stays there with zero velocity.
    Frames(20);
    ExpectNear(Where(agent), {8, 0, 5});
    EXPECT_NEAR(agent->remainingDistance(), 0, 1e-4f);
    ExpectNear(agent->velocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, FollowsTheCornersThroughTheDoor) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 1});
    ASSERT_TRUE(agent->SetDestination({20, 0, 1}));
    const NavMeshPath path = agent->path();
    // The start and the end count as corners, so four corners mean two turns, one on each side of
    // the door. The steering target is the first corner after the start.
    ASSERT_EQ(path.corners().size(), 4u);
    ExpectNear(agent->steeringTarget(), {10, 0, 4});
    Frames(200);
    ExpectNear(Where(agent), {20, 0, 1});
    // It faced its travel: east-south-east on the last leg.
    EXPECT_GT(agent->transform()->forward().x, 0.9f);
    EXPECT_LT(agent->transform()->forward().z, 0);
}

TEST_F(NavMeshAgentTest, StopsItsStoppingDistanceShortOfTheEnd) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->stoppingDistance = 1.5f;
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(40);
    ExpectNear(Where(agent), {6.5f, 0, 5});
    // The remaining distance runs to the destination, not to the place where the agent stops, so
    // it settles at 1.5 and not at 0.
    EXPECT_NEAR(agent->remainingDistance(), 1.5f, 1e-4f);
    // The usual test for arrival; the small slack covers rounding.
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 1e-4f);
}

// One way to hold an agent still: the stopped flag, a speed of zero, or both.
struct HoldCase {
    const char* name;
    bool stopped;
    float speed;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class NavMeshAgentHolds : public NavMeshAgentTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(NavMeshAgentHolds, StandsOnItsPathAndWalksOnWhenLetGo) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->isStopped = GetParam().stopped;
    agent->speed = GetParam().speed;
    // A held agent still accepts a destination and plans its path; only the walking waits.
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(4);
    ExpectNear(Where(agent), {2, 0, 5});
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 6);
    agent->isStopped = false;
    agent->speed = 2;
    // No new SetDestination: the kept path is walked as soon as both holds are gone, two frames
    // for one unit.
    Frames(2);
    ExpectNear(Where(agent), {3, 0, 5});
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Holds, NavMeshAgentHolds,
                         ::testing::Values(HoldCase{"IsStopped", true, 2}, HoldCase{"SpeedZero", false, 0},
                                           HoldCase{"Both", true, 0}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(NavMeshAgentTest, AFiniteAccelerationRampsTheSpeedUpAndBrakesAtTheEnd) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->acceleration = 4;  // one unit per second more each quarter second
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(1);
    // The speed is raised before the move: 4 * 0.25 gives 1 unit per second, which covers 0.25 in
    // this frame. The next frame moves at 2 and covers 0.5.
    ExpectNear(Where(agent), {2.25f, 0, 5});
    Frames(1);
    ExpectNear(Where(agent), {2.75f, 0, 5});
    // Long enough to brake and rest; running past the end would show as a position beyond 8.
    Frames(40);
    ExpectNear(Where(agent), {8, 0, 5});
}

TEST_F(NavMeshAgentTest, AStartOffTheMeshIsRefused) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({50, 0, 50});
    EXPECT_FALSE(agent->SetDestination({8, 0, 5}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());
    Frames(2);
    // A refused agent is left where it is, not pulled to the nearest mesh.
    ExpectNear(Where(agent), {50, 0, 50});
}

TEST_F(NavMeshAgentTest, ADisabledAgentRefusesADestination) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->SetEnabled(false);
    LogCapture log;
    // Both the start and the target are on the mesh, so being disabled is the only reason for the
    // refusal, and it is logged.
    EXPECT_FALSE(agent->SetDestination({8, 0, 5}));
    EXPECT_TRUE(log.HasError("SetDestination"));
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationWalksToTheNearestReachablePoint) {
    nav().AddData(TwoRoomsAndIsland().Build());
    NavMeshAgent* agent = MakeAgent({14, 0, 2});
    // Returns true although the island cannot be reached: the result says that the request was
    // accepted, and pathStatus tells whether the path gets all the way.
    ASSERT_TRUE(agent->SetDestination({32, 0, 2}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    Frames(40);
    // x 22 is the nearest reachable point to the island target; at half a unit per frame the 8
    // units take 16 frames.
    ExpectNear(Where(agent), {22, 0, 2});
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshAgentTest, ADoorClosingMidWalkStopsItAtTheDoorAndOpeningLetsItOn) {
    nav().AddData(TwoRooms().Build());
    SceneObject* door = world.CreateObject("Door");
    door->transform()->SetPosition({11, 1, 5});
    auto* obstacle = door->AddComponent<NavMeshObstacle>();
    // Centred at (11, 1, 5), the box spans x 10 to 12 and z 4 to 6, which fills the doorway.
    obstacle->size = {2, 2, 2};
    // A disabled obstacle blocks nothing, so the first plan goes straight through the door.
    obstacle->SetEnabled(false);
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({20, 0, 5}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    Frames(4);
    ExpectNear(Where(agent), {4, 0, 5});

    obstacle->SetEnabled(true);  // the door shuts
    // One frame is enough for the mesh to take up the obstacle and for the walking agent to plan
    // again by itself.
    Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    Frames(30);
    // It stops at x 10, the near side of the door. That is the end of the partial path, so the
    // remaining distance is 0 although the destination was not reached.
    ExpectNear(Where(agent), {10, 0, 5});
    EXPECT_NEAR(agent->remainingDistance(), 0, 1e-4f);
    NavMeshPath path;
    // A direct query agrees with the agent: it returns true for a partial path as well, so the
    // status must be checked separately.
    EXPECT_TRUE(agent->CalculatePath({20, 0, 5}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);

    obstacle->SetEnabled(false);  // and opens again
    // The agent has kept its original destination and finds the full path again without a new
    // SetDestination.
    Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    Frames(30);
    ExpectNear(Where(agent), {20, 0, 5});
}

TEST_F(NavMeshAgentTest, AWarpPlacesAnEnabledAgentOnTheMeshAndDropsItsPath) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    // The point is 0.3 above the floor; the warp puts the agent on the mesh, at y 0.
    ASSERT_TRUE(agent->Warp({15, 0.3f, 7}));
    ExpectNear(Where(agent), {15, 0, 7});
    EXPECT_FALSE(agent->hasPath());
    Frames(3);
    ExpectNear(Where(agent), {15, 0, 7});
    // No mesh is near this point, so the warp is refused and the agent keeps its place.
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    ExpectNear(Where(agent), {15, 0, 7});
    ASSERT_TRUE(agent->SetDestination({15, 0, 9}));
    Frames(8);
    ExpectNear(Where(agent), {15, 0, 9});
}

TEST_F(NavMeshAgentTest, AWarpOfADisabledAgentSetsItsPosition) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->SetEnabled(false);
    // Without an active agent there is no mesh to hold to: the point is taken as given, height
    // included, even off the mesh.
    EXPECT_TRUE(agent->Warp({40, 3, 40}));
    ExpectNear(Where(agent), {40, 3, 40});
    // Enabled again at a place on the mesh, it walks from there.
    agent->Warp({15, 0, 5});
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({17, 0, 5}));
    Frames(8);
    ExpectNear(Where(agent), {17, 0, 5});
}

TEST_F(NavMeshAgentTest, MovingTheTransformByHandPlansFromTheNewPlace) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    agent->transform()->SetPosition({8, 0, 9});
    Frames(1);
    // The path begins again at the place the transform was moved to: half a unit from z 9 towards
    // z 5 gives 8.5, with no step back to the old route.
    ExpectNear(Where(agent), {8, 0, 8.5f});
    Frames(20);
    ExpectNear(Where(agent), {8, 0, 5});
}

TEST_F(NavMeshAgentTest, TheDeferredModePlansAtTheNextAgentPhase) {
    nav().AddData(TwoRoomsAndIsland().Build());
    nav().SetDeferredPlanning(true);
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({32, 0, 2}));
    // While the path is pending there is none yet and the status still reads PathComplete, so
    // callers must look at pathPending before they trust the status.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // Planning and the first half unit of walking happen in the same frame. The tolerance is wide
    // because the route to z 2 does not run exactly along x.
    ExpectNear(Where(agent), {2.5f, 0, 5}, 0.1f);
    // Off the mesh the request is refused at once, deferred or not.
    agent->Warp({2, 0, 5});
    agent->transform()->SetPosition({50, 0, 50});
    EXPECT_FALSE(agent->SetDestination({8, 0, 5}));
    EXPECT_FALSE(agent->pathPending());
}

TEST_F(NavMeshAgentTest, AnAgentWhoseDataIsRemovedStandsWithoutAPath) {
    // The handle identifies this mesh in the call that removes it.
    const int32_t handle = nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(2);
    ASSERT_TRUE(nav().RemoveData(handle));
    Frames(2);
    // Two frames of walking brought it to x 3, and it stays there once the mesh is gone.
    ExpectNear(Where(agent), {3, 0, 5});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());
    // The data back, it can be sent again.
    nav().AddData(TwoRooms().Build());
    // The old destination was dropped with the path, so it has to be sent again.
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(20);
    ExpectNear(Where(agent), {8, 0, 5});
}

TEST_F(NavMeshAgentTest, DisablingDropsThePath) {
    nav().AddData(TwoRooms().Build());
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    agent->SetEnabled(false);
    Frames(4);
    ExpectNear(Where(agent), {2, 0, 5});
    EXPECT_FALSE(agent->hasPath());
    // Without a path the remaining distance is 0, which alone looks like an arrival; hasPath tells
    // the two apart.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
}

}  // namespace
}  // namespace engine::testing
