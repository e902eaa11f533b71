// Navigation movement on hand-made meshes: arrival within the stopping distance, pending paths,
// turning in place, dynamic status reports, the same destination twice, stops and refusals.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MoveTestOwner.h"
#include "engine/core/Gizmos.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavTestMeshes.h"
#include "framework/actor/INavMoveObject.h"
#include "framework/actor/NavMoveCtrl.h"

namespace Module::Testing {
namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Quaternion;
using engine::Vector3;

// Adds a navigation agent to the movement owner, so the controller can reach both the movement
// values and the agent through one object.
class NavOwner : public MoveTestOwner, public INavMoveObject {
public:
    NavOwner(engine::World& world, Vector3 at) : MoveTestOwner(world, at) {
        // The base constructor has already created the body, which EditorInit needs. The agent is
        // kept as a plain pointer for the tests to inspect.
        agent = NavMoveCtrl::EditorInit(*body);
        delta = 0.25f;  // the world's frame
    }
    engine::Ref<NavMeshAgent> navmesh() const override { return agent; }
    NavMeshAgent* agent;
};

// A status call: (status, arrived).
using Report = std::pair<NavMeshPathStatus, bool>;

class NavMoveCtrlTest : public engine::testing::NavWorld {
protected:

    // Builds the owner first because the controller is constructed from a reference to it, then
    // runs creation before birth. The returned reference belongs to the fixture's owner, so
    // calling Make again in the same test would leave the earlier one dangling.
    NavMoveCtrl& Make(Vector3 at) {
        owner = std::make_unique<NavOwner>(world, at);
        NavMoveCtrl& ctrl = owner->Adopt(std::make_unique<NavMoveCtrl>(*owner));
        owner->Create();
        owner->Born();
        return ctrl;
    }
    NavMoveCtrl::Callback Record() {
        return [this](NavMeshPathStatus status, bool arrived) { reports.emplace_back(status, arrived); };
    }
    // A world frame (the agent phase), then the owner's frame.
    void Tick(int n = 1) {
        // The order matters: the world step plans and moves the agent, and the owner's frame then
        // judges arrival from the fresh position and path.
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
            owner->Frame();
        }
    }
    Vector3 Where() const { return owner->body->transform()->position(); }

    std::unique_ptr<NavOwner> owner;
    std::vector<Report> reports;
};

// The first report tells that a complete path was found while the body is still on its way; the
// second has the same status with the arrival flag set.
const Report kComplete{NavMeshPathStatus::PathComplete, false};
const Report kArrived{NavMeshPathStatus::PathComplete, true};

TEST_F(NavMoveCtrlTest, CreationAndBirthSetTheAgentUp) {
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    // The agent must not turn the body itself, as the controller does the turning. The
    // acceleration is the largest finite float, so the agent reaches its speed without a
    // noticeable ramp.
    EXPECT_FALSE(owner->agent->updateRotation);
    EXPECT_EQ(owner->agent->acceleration, 3.4028235e38f);
    EXPECT_TRUE(owner->agent->enabled());
    EXPECT_EQ(owner->agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    // The target starts out as the place of birth, not as the world's origin.
    EXPECT_EQ(ctrl.target(), (Vector3{2, 0, 5}));
    EXPECT_EQ(ctrl.station(), MoveStation::Idle);
    EXPECT_TRUE(owner->agent->isStopped);  // Idle stands
    EXPECT_FALSE(owner->agent->autoBraking);
}

TEST_F(NavMoveCtrlTest, ADestinationWithinTheStoppingDistanceArrivesAtTheFirstUpdate) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    owner->stopDistance = 1;
    // The destination is 0.5 away and the stopping distance is 1, so the body is already close
    // enough. MoveTo still only reports the path and enters Moving; arrival is left to the next
    // update.
    ASSERT_TRUE(ctrl.MoveTo({2.5f, 0, 5}, Record()));
    EXPECT_EQ(ctrl.station(), MoveStation::Moving);
    EXPECT_EQ(owner->agent->stoppingDistance, 1);
    EXPECT_EQ(reports, std::vector<Report>{kComplete});
    Tick();
    EXPECT_EQ(ctrl.station(), MoveStation::Idle);
    EXPECT_EQ(reports, (std::vector<Report>{kComplete, kArrived}));
    ASSERT_FALSE(owner->log.empty());
    // Searching backwards from position 0 and expecting 0 is a starts-with check, so the status
    // text after the prefix is left open.
    EXPECT_EQ(owner->log.back().rfind("agent正在前往(2.500000, 0.000000, 5.000000),status:", 0), 0u);
}

TEST_F(NavMoveCtrlTest, APendingPathNeverArrives) {
    nav().AddData(engine::testing::TwoRooms().Build());
    // Planning is put off to the agent phase, so the path stays pending until the world steps.
    nav().SetDeferredPlanning(true);
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    owner->stopDistance = 1;
    ASSERT_TRUE(ctrl.MoveTo({2.5f, 0, 5}, Record()));
    ASSERT_TRUE(owner->agent->pathPending());
    // These frames run without a world step. The body is within the stopping distance, yet a
    // pending path must not count as an arrival, since its remaining distance isn't known.
    owner->Frame();
    owner->Frame();
    EXPECT_FALSE(ctrl.isMoveEnd());
    EXPECT_EQ(ctrl.station(), MoveStation::Moving);
    EXPECT_EQ(reports, std::vector<Report>{kComplete});
    Tick();  // planned in the agent phase
    EXPECT_EQ(ctrl.station(), MoveStation::Idle);
    EXPECT_EQ(reports.back(), kArrived);
}

TEST_F(NavMoveCtrlTest, ABodyTurnedAwayTurnsInPlaceThenMoves) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    // A rate of 2 over 0.25 s turns half of the remaining angle: 90 becomes 45, then 22.5. The
    // owner's limit of 30 degrees lies between the two, so the first frame stands and the second
    // moves.
    owner->turnRate = 2;  // half the way per frame of 0.25 s
    std::vector<Quaternion> looks;
    ctrl.onLookRotation.Add([&](Quaternion q) { looks.push_back(q); });
    ASSERT_TRUE(ctrl.MoveTo({8, 0, 5}, Record()));  // along +x, the body faces +z: 90 degrees
    owner->Frame();                                  // 45 left: beyond 30, it stands
    EXPECT_TRUE(ctrl.isRotate());
    EXPECT_EQ(owner->agent->speed, 0);
    world.Step(kFrame);
    EXPECT_EQ(Where(), (Vector3{2, 0, 5}));
    owner->Frame();  // 22.5 left: it moves
    EXPECT_FALSE(ctrl.isRotate());
    EXPECT_EQ(owner->agent->speed, 2);
    world.Step(kFrame);
    // One frame at speed 2 covers 0.5 units, from x 2 to 2.5.
    EXPECT_NEAR(Where().x, 2.5f, 1e-3f);
    ASSERT_EQ(looks.size(), 2u);
    // The event carries the rotation aimed at, not the partly turned one: it already faces +x in
    // the first frame, while the body is still 22.5 degrees short of it after the second.
    EXPECT_NEAR(Quaternion::Angle(looks[0], Quaternion::LookRotation(Vector3::right())), 0, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(owner->body->transform()->rotation(), looks[1]), 22.5f, 0.1f);
}

TEST_F(NavMoveCtrlTest, WithoutATurnRateTheBodyKeepsItsRotation) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    ASSERT_TRUE(ctrl.MoveTo({8, 0, 5}, Record()));
    // Four frames of 0.5 units lead from x 2 to 4. With a turn rate of 0 the body sets off at
    // once, although it faces 90 degrees away.
    Tick(4);
    EXPECT_FALSE(ctrl.isRotate());
    EXPECT_EQ(owner->body->transform()->rotation(), Quaternion::identity());
    EXPECT_NEAR(Where().x, 4, 1e-3f);
}

TEST_F(NavMoveCtrlTest, ZeroSpeedStopsTheAgentWithoutBraking) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    owner->speed = 0;
    // The request is accepted even at speed 0; the agent is merely held, so it can start later
    // without a new request.
    ASSERT_TRUE(ctrl.MoveTo({8, 0, 5}, Record()));
    EXPECT_TRUE(ctrl.isStop());
    EXPECT_TRUE(owner->agent->isStopped);
    EXPECT_FALSE(owner->agent->autoBraking);
    owner->speed = 2;
    // Changing the owner's speed alone isn't passed on here; the event makes the controller read
    // it again and release the agent.
    owner->switched.Invoke();  // a station change refreshes the agent
    EXPECT_FALSE(owner->agent->isStopped);
    EXPECT_TRUE(owner->agent->autoBraking);
}

TEST_F(NavMoveCtrlTest, ADynamicCallbackReportsThePathTurningPartialOnce) {
    nav().AddData(engine::testing::TwoRooms().Build());
    engine::SceneObject* door = world.CreateObject("Door");
    door->transform()->SetPosition({11, 1, 5});
    auto* obstacle = door->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {2, 2, 2};
    // The obstacle starts disabled so that the first path runs through the doorway and is reported
    // as complete.
    obstacle->SetEnabled(false);
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    ctrl.dynamicCallback = true;
    ASSERT_TRUE(ctrl.MoveTo({20, 0, 5}, Record()));
    Tick(4);
    obstacle->SetEnabled(true);  // the door shuts
    // Forty frames at 0.5 units are more than enough to reach the door. The partial path is still
    // reported a single time, not in each frame, and the arrival keeps the partial status.
    Tick(40);
    const Report partial{NavMeshPathStatus::PathPartial, false};
    const Report arrivedAtTheDoor{NavMeshPathStatus::PathPartial, true};
    EXPECT_EQ(reports, (std::vector<Report>{kComplete, partial, arrivedAtTheDoor}));
    // The door is 2 wide about x 11, so it begins at x 10, and the default stopping distance of
    // 0.5 ends the walk at 9.5.
    EXPECT_NEAR(Where().x, 9.5f, 1e-3f);  // the stopping distance short of the door
}

TEST_F(NavMoveCtrlTest, TheSameDestinationTwiceSendsNothingAndArrivesAgain) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    ASSERT_TRUE(ctrl.MoveTo({4, 0, 5}, Record()));
    Tick(8);
    EXPECT_EQ(reports, (std::vector<Report>{kComplete, kArrived}));
    reports.clear();
    // Clearing the path makes a second sending visible: hasPath staying false shows that the
    // controller recognised the destination and left the agent alone.
    owner->agent->ResetPath();  // were it sent again, the agent would plan again
    ASSERT_TRUE(ctrl.MoveTo({4, 0, 5}, Record()));
    EXPECT_FALSE(owner->agent->hasPath());
    EXPECT_EQ(ctrl.station(), MoveStation::Moving);
    Tick();
    // Without a new sending there is no new path report, but the caller still gets its arrival,
    // and the station returns to Idle.
    EXPECT_EQ(reports, std::vector<Report>{kArrived});
    EXPECT_EQ(ctrl.station(), MoveStation::Idle);
}

TEST_F(NavMoveCtrlTest, StopMoveHoldsTheAgentUntilTheNextRequest) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    ASSERT_TRUE(ctrl.MoveTo({8, 0, 5}, Record()));
    Tick(2);
    // Stopping holds the body in place without ending the request, which is why the station stays
    // Moving and no arrival is reported.
    ctrl.StopMove();
    EXPECT_EQ(ctrl.station(), MoveStation::Moving);
    const Vector3 held = Where();
    Tick(2);
    EXPECT_EQ(Where(), held);
    // The destination is the same as before, yet the request must release the hold. Two frames can
    // cover 1 unit, so the check for more than 0.5 leaves some slack.
    ASSERT_TRUE(ctrl.MoveTo({8, 0, 5}, Record()));
    Tick(2);
    EXPECT_GT(Where().x, held.x + 0.5f);
}

TEST_F(NavMoveCtrlTest, RefusalsReachabilityAndDeath) {
    nav().AddData(engine::testing::TwoRoomsAndIsland().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    EXPECT_TRUE(ctrl.CanMoveTo({8, 0, 5}));
    EXPECT_FALSE(ctrl.CanMoveTo({32, 0, 2}));  // the island
    // A disabled agent makes MoveTo return false, and death disables the agent too. The empty
    // report list at the end shows that a refused request doesn't call its callback.
    owner->agent->SetEnabled(false);
    EXPECT_FALSE(ctrl.MoveTo({8, 0, 5}, Record()));
    owner->agent->SetEnabled(true);
    owner->Die();
    EXPECT_FALSE(owner->agent->enabled());
    EXPECT_FALSE(ctrl.MoveTo({8, 0, 5}, Record()));
    EXPECT_FALSE(ctrl.CanMoveTo({8, 0, 5}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(NavMoveCtrlTest, PauseStandsTheAgentAndDestroyLeavesTheStationEvent) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 5});
    ASSERT_TRUE(ctrl.MoveTo({8, 0, 5}, Record()));
    ctrl.Pause();
    EXPECT_TRUE(owner->agent->isStopped);
    EXPECT_EQ(ctrl.initStation(), InitStation::UnActive);
    ctrl.Continue();
    EXPECT_FALSE(owner->agent->isStopped);
    // The controller holds one subscription on the owner's event. It must leave on destruction, or
    // a later station change would call into a controller that is gone.
    EXPECT_EQ(owner->switched.Count(), 1u);
    ctrl.OnDestroy();
    EXPECT_TRUE(owner->switched.Empty());
}

TEST_F(NavMoveCtrlTest, GizmosMarkThePathsCornersAfterTheFirst) {
    nav().AddData(engine::testing::TwoRooms().Build());
    NavMoveCtrl& ctrl = Make({2, 0, 1});
    ASSERT_TRUE(ctrl.MoveTo({20, 0, 1}, Record()));
    // The first corner is where the body stands and gets no mark, so four corners give three
    // spheres.
    ASSERT_EQ(owner->agent->path().corners().size(), 4u);
    // The line list is static, so it is cleared before drawing, to count this controller's lines
    // alone, and again afterwards for later tests.
    engine::Gizmos::Clear();
    ctrl.OnDrawGizmos();
    const auto& lines = engine::Gizmos::lines();
    ASSERT_EQ(lines.size() % 3, 0u);  // three spheres of equal segment counts
    const size_t perSphere = lines.size() / 3;
    EXPECT_EQ(lines.front().color, (engine::Color{1, 0.92f, 0.016f, 1}));
    EXPECT_EQ(lines.back().color, engine::Color::green());
    // The third sphere's first segment starts 0.2 from the destination, which fixes both its
    // centre and its radius.
    EXPECT_NEAR(Vector3::Distance(lines[2 * perSphere].start, {20, 0, 1}), 0.2f, 1e-4f);
    engine::Gizmos::Clear();
}

}  // namespace
}  // namespace Module::Testing
