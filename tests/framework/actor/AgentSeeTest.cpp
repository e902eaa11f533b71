// The eye on real colliders: distance, angle and pyramid limits, blockers, losses one a frame,
// targets disabled in view, the eye disabled, and the composable sight shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SensorTestKit.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/actor/ConicalEyeSight.h"
#include "framework/actor/DistanceEyeSight.h"
#include "framework/actor/MutiEyeSight.h"
#include "framework/actor/Spherical.h"

namespace Module::Testing {
namespace {

using engine::Vector3;

// What happens between the first and the second frame.
enum class Then { Nothing, BlockerArrives, AllMoveBehind, DisableFirst };

// One row of the sight table. Positions are relative to the eye, and an empty string means that
// nothing may be raised in that frame.
struct SightCase {
    const char* name;
    EyeSeeType seeType;
    std::vector<Vector3> targets;  // named A, B, ... in list order
    bool blocker;                  // a wall half-way from the start
    Then then;
    // The events of frames 1 to 3 (S: seen, F: into view, L: lost), and what the change
    // between frames 1 and 2 raised at once.
    const char* frames[3];
    const char* atChange = "";
};

// With both flags set a target has to pass both tests: Distance limits the range and the angle on
// the ground plane, Cone checks the pyramid and has no far limit.
const EyeSeeType kBoth = EyeSeeType::Distance | EyeSeeType::Cone;
const float kRad = engine::Mathf::Deg2Rad;

// The sine and cosine pairs keep a target 5 away and change its direction alone. Sixty degrees up
// is (0, 4.33, 2.5): seen from above it lies straight ahead, so the flat test passes it, while the
// pyramid rejects its height.
const SightCase kCases[] = {
    {"AheadAt5IsSeen", kBoth, {{0, 0, 5}}, false, Then::Nothing, {"S:A F:A", "S:A", "S:A"}},
    {"AheadAt11IsTooFar", kBoth, {{0, 0, 11}}, false, Then::Nothing, {"", "", ""}},
    {"ConeOnlyHasNoDistanceLimit", EyeSeeType::Cone, {{0, 0, 100}}, false, Then::Nothing, {"S:A F:A", "S:A", "S:A"}},
    {"FiftyDegreesAsideFailsTheAngle", kBoth, {{5 * std::sin(50 * kRad), 0, 5 * std::cos(50 * kRad)}}, false, Then::Nothing, {"", "", ""}},
    {"SixtyDegreesUpFailsThePyramid", kBoth, {{0, 5 * std::sin(60 * kRad), 5 * std::cos(60 * kRad)}}, false, Then::Nothing, {"", "", ""}},
    {"SixtyDegreesUpPassesTheFlatTest", EyeSeeType::Distance, {{0, 5 * std::sin(60 * kRad), 5 * std::cos(60 * kRad)}}, false, Then::Nothing, {"S:A F:A", "S:A", "S:A"}},
    {"StraightAboveIsLeftToThePyramid", kBoth, {{0, 5, 0}}, false, Then::Nothing, {"", "", ""}},
    {"StraightAboveHasAFlatAngleOfZero", EyeSeeType::Distance, {{0, 5, 0}}, false, Then::Nothing, {"S:A F:A", "S:A", "S:A"}},
    {"ABlockerHides", kBoth, {{0, 0, 5}}, true, Then::Nothing, {"", "", ""}},
    {"ABlockerArrivingLosesIt", kBoth, {{0, 0, 5}}, false, Then::BlockerArrives, {"S:A F:A", "L:A", ""}},
    {"TwoLostInAFrameGoOneAFrame", kBoth, {{0, 0, 5}, {1, 0, 5}}, false, Then::AllMoveBehind, {"S:A F:A S:B F:B", "L:A", "L:B"}},
    {"ATargetDisabledInViewIsLostAtOnce", kBoth, {{0, 0, 5}, {1, 0, 5}}, false, Then::DisableFirst, {"S:A F:A S:B F:B", "S:B", "S:B"}, "L:A"},
};

class AgentSeeTest : public ::testing::Test {
protected:
    AgentSeeTest() { engine::Time::SetFixedDeltaTime(0.0f); }
    // Clears the static state of the eyes. The body runs before the members go, so the world and
    // the targets still exist here.
    ~AgentSeeTest() override { AgentSee::Reset(); }

    // An eye at 1.5 above the origin looking along +z, inside its monster's capsule.
    AgentSee* MakeEye() {
        engine::SceneObject* monster = world.CreateObject("Monster");
        monster->SetLayer(kMonsterLayer);
        monster->transform()->SetPosition({0, 1, 0});
        // The eye sits inside this collider, so the cases that see a target also show that the
        // monster's own body does not block the view.
        monster->AddComponent<engine::CapsuleCollider>();
        engine::SceneObject* head = world.CreateObject("Eye");
        head->transform()->SetParent(monster->transform());
        // This is a world position, set after the parent, so the eye ends up at 1.5 and not at 1 +
        // 1.5.
        head->transform()->SetPosition({0, kEye, 0});
        AgentSee* eye = head->AddComponent<AgentSee>();
        eye->layerMask = kBlockMask;
        eye->onSenserTarget.Add([this](ISensorTarget* t) { Note("S", t); });
        eye->onFousTarget.Add([this](ISensorTarget* t) { Note("F", t); });
        eye->onLoseTarget.Add([this](ISensorTarget* t) { Note("L", t); });
        return eye;
    }
    void Wall(Vector3 at) {
        engine::SceneObject* wall = world.CreateObject("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    }
    TestSensorTarget& Target(Vector3 fromEye) {
        // The letter comes from the count before the new target is added: the first is A, the
        // second B.
        const std::string name(1, static_cast<char>('A' + targets.size()));
        // Lifting the point by the eye's height turns it into a world position: {0, 0, 5} becomes
        // (0, 1.5, 5).
        targets.push_back(std::make_unique<TestSensorTarget>(world, name, fromEye + Vector3{0, kEye, 0}));
        // The reference stays valid when more targets are added, because the vector moves the
        // pointers and not the targets.
        return *targets.back();
    }
    // Joins the events with spaces in the order they are raised, as in "S:A F:A", the form the
    // table uses. The cast holds because the targets in these tests are all TestSensorTarget.
    void Note(const char* what, ISensorTarget* t) {
        if (!events.empty()) events += ' ';
        events += std::string(what) + ":" + static_cast<TestSensorTarget*>(t)->name;
    }
    std::string Frame() {
        // Events raised since the last frame are dropped here, so a test that wants them must read
        // them before it calls Frame.
        events.clear();
        world.Step(0.1f);
        return events;
    }

    static constexpr float kEye = 1.5f;
    // Outlive the world, as sensor points leave the eyes before they go.
    std::vector<std::unique_ptr<TestSensorTarget>> targets;
    engine::World world;
    std::string events;
};

class SightTable : public AgentSeeTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SightTable, ReportsTheViewFrameByFrame) {
    const SightCase& c = GetParam();
    AgentSee* eye = MakeEye();
    eye->seeType = c.seeType;
    for (Vector3 at : c.targets) Target(at);
    // Half-way to a target at z 5, which is where the cases with a wall put theirs.
    if (c.blocker) Wall({0, kEye, 2.5f});

    EXPECT_EQ(Frame(), c.frames[0]);
    // Leaves only what the change itself raises for the atChange check.
    events.clear();
    switch (c.then) {
        case Then::Nothing: break;
        case Then::BlockerArrives: Wall({0, kEye, 2.5f}); break;
        case Then::AllMoveBehind:
            // MoveTo takes a world position, unlike Target, so the eye's height is written out. At
            // z -5 the targets are behind the eye.
            for (auto& t : targets) t->MoveTo({0, kEye, -5});
            break;
        // Disabling is reported at once, outside a frame; the wall and the moves are noticed in
        // the next one.
        case Then::DisableFirst: targets.front()->Disable(); break;
    }
    EXPECT_EQ(events, c.atChange);
    EXPECT_EQ(Frame(), c.frames[1]);
    EXPECT_EQ(Frame(), c.frames[2]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SightTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

TEST_F(AgentSeeTest, AnUnsensableTargetInViewIsLost) {
    MakeEye();
    TestSensorTarget& a = Target({0, 0, 5});
    EXPECT_EQ(Frame(), "S:A F:A");
    // Unlike Disable, this flag raises nothing by itself. The eye finds it on its next frame,
    // loses the target and removes its handler from the target's disabled event.
    a.senserable = false;
    EXPECT_EQ(Frame(), "L:A");
    EXPECT_TRUE(a.disabled.Empty());
}

TEST_F(AgentSeeTest, ADisabledEyeDropsItsViewSilently) {
    AgentSee* eye = MakeEye();
    TestSensorTarget& a = Target({0, 0, 5});
    EXPECT_EQ(Frame(), "S:A F:A");
    // While a target is in view the eye has one handler on its disabled event.
    EXPECT_EQ(a.disabled.Count(), 1u);
    events.clear();
    // Turning the eye off empties its view and removes that handler without raising a loss, so the
    // later a.Disable() has nobody to tell.
    eye->SetEnabled(false);
    EXPECT_TRUE(eye->onViewTarget.empty());
    EXPECT_TRUE(a.disabled.Empty());
    a.Disable();
    EXPECT_EQ(events, "");
    EXPECT_TRUE(AgentSee::GetTarget().empty());
}

TEST_F(AgentSeeTest, AnEyeRunsBeforeTheDefaultUpdates) {
    // Default updates run at order 0, so a negative order means that they find the view of the
    // current frame.
    EXPECT_LT(MakeEye()->executionOrder(), 0);
}

TEST(EyeSightTest, ShapesComposeByIncludeAndExclude) {
    engine::World world;
    engine::SceneObject* o = world.CreateObject("Eye");
    // The 90 degrees are the full angle, 45 to either side: at z 5 the cone reaches up to y 5, so
    // the point at y 6 is outside.
    auto cone = std::make_shared<ConicalEyeSight>(o->transform(), 10, 90, 1);
    auto flat = std::make_shared<DistanceEyeSight>(o->transform(), 10, 90);
    auto ball = std::make_shared<Spherical>(Vector3{0, 0, -3}, 1);
    EXPECT_TRUE(cone->ContainPoint({0, 0, 50}));  // no far face
    EXPECT_FALSE(cone->ContainPoint({0, 6, 5}));
    EXPECT_FALSE(flat->ContainPoint({0, 0, 11}));
    // The flat shape ignores height for the angle, and the point is about 7.8 away, within 10.
    EXPECT_TRUE(flat->ContainPoint({0, 6, 5}));

    MutiEyeSight all;
    // Without any included shape the composite contains every point, and its centre is zero.
    EXPECT_TRUE(all.ContainPoint({100, 100, 100}));
    EXPECT_EQ(all.center(), Vector3::zero());
    // A point needs to be in one of the included shapes and in none of the excluded ones.
    all.includeSights = {flat, ball};
    all.excludeSights = {std::make_shared<Spherical>(Vector3{0, 0, 5}, 1)};
    EXPECT_TRUE(all.ContainPoint({0, 0, -3}));  // the ball behind
    // Within the flat shape's 10 and 3 away from the centre of the cut-out ball, whose radius is
    // 1.
    EXPECT_TRUE(all.ContainPoint({0, 0, 8}));
    EXPECT_FALSE(all.ContainPoint({0, 0, 5}));  // cut out
    // Behind the eye, and about 5.4 from the ball's centre, so neither included shape holds it.
    EXPECT_FALSE(all.ContainPoint({5, 0, -5}));
    // The centre is the mean of the included shapes, here z -1.5; the excluded ball does not
    // count.
    EXPECT_EQ(all.center(), (Vector3{0, 0, 0} + Vector3{0, 0, -3}) * 0.5f);

    // A single shape can include others too: the point is 23 from the ball's centre but lies in
    // the cone. The composite shares this ball, so the change reaches it as well, and its checks
    // have to come before this line.
    ball->includeSights = {cone};
    EXPECT_TRUE(ball->ContainPoint({0, 0, 20}));
}

}  // namespace
}  // namespace Module::Testing
