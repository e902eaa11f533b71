// Bodies on real colliders: falling and resting, pushed by each force mode, torques and
// explosions, added and removed at run time, kinematic, contacts reported once; and the
// determinism of a replay.
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "PhysicsTestWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

namespace engine {
namespace {

// Writes a line to a log for each contact that begins on its object and keeps the latest one for
// closer checks. The log belongs to the test: it must be set before the first step that can bring
// a contact, because the handler uses it unchecked, and it must outlive the steps.
class ContactRecorder final : public Behaviour, public ICollisionHandler {
public:
    std::vector<std::string>* log = nullptr;
    Collision last;
    void OnCollisionEnter(const Collision& c) override {
        log->push_back(gameObject()->name() + " hit " + c.collider->gameObject()->name());
        last = c;
    }
};

class RigidbodyTest : public Testing::PhysicsTestWorld {
public:
    void SetUp() override {
        PhysicsTestWorld::SetUp();
        // The fixed step is static state, so it is set here to match the 0.02 that Steps passes by
        // default.
        Time::SetFixedDeltaTime(0.02f);
    }
    // A unit box body at `position`.
    Rigidbody* Crate(const std::string& name, Vector3 position) {
        // The collider is added first, so the body finds a shape on its object when it arrives.
        BoxCollider* box = Box(name, position, {1, 1, 1});
        return box->gameObject()->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, ABodyFallsAndRestsOnTheGround) {
    // The ground's top is at y 0, since its centre at -0.5 is half its thickness below. A unit
    // crate therefore comes to rest with its centre at 0.5.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* crate = Crate("Crate", {0, 3, 0});
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, 3.0f);
    // Ten steps make 0.2 s, so without drag any gravity stronger than 5 passes this bound.
    EXPECT_LT(crate->velocity().y, -1.0f);
    // Another 3 s leaves time both to land and to settle, since the speed must be near zero by
    // then.
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->velocity().magnitude(), 0, 0.05f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyStaysPut) {
    Rigidbody* crate = Crate("Crate", {0, 3, 0});
    crate->SetUseGravity(false);
    Steps(20);
    EXPECT_NEAR(crate->transform()->position().y, 3, 1e-5f);
}

struct PushCase {
    const char* name;
    ForceMode mode;
    float mass;
    float speed;  // along x after one step of 0.02 s, pushed by 10
};

class PushTest : public RigidbodyTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, GivesTheSpeedOfItsMode) {
    const PushCase& c = GetParam();
    Rigidbody* crate = Crate("Crate", {0, 0, 0});
    crate->SetUseGravity(false);
    crate->SetMass(c.mass);
    crate->AddForce({10, 0, 0}, c.mode);
    // The push takes effect in the step, not in the call, so exactly one step runs. The position
    // has to change in that same step too, which means that the new speed is applied before the
    // body is moved.
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, c.speed, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 0);
}

// A mass of 2 separates the modes. Force gives 10 / 2 * 0.02 = 0.1 and Acceleration leaves the
// mass out for 0.2. Impulse leaves the time out for 10 / 2 = 5, and VelocityChange leaves out both
// for 10.
INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         ::testing::Values(PushCase{"Force", ForceMode::Force, 2, 10 / 2.0f * 0.02f},
                                           PushCase{"Acceleration", ForceMode::Acceleration, 2, 10 * 0.02f},
                                           PushCase{"Impulse", ForceMode::Impulse, 2, 5},
                                           PushCase{"VelocityChange", ForceMode::VelocityChange, 2, 10}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, AnExplosionPushesAwayFromItsCentreWithinItsRadius) {
    Rigidbody* near = Crate("Near", {2, 0, 0});
    // At 20 from the centre this crate is well outside the radius of 10.
    Rigidbody* far = Crate("Far", {0, 0, 20});
    near->SetUseGravity(false);
    far->SetUseGravity(false);
    near->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    far->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    Steps(1);
    // The distance runs to the crate's centre at 2. Its nearest face at 1.5 would give 85 instead.
    // The speed equals the impulse because the mass is left at 1.
    EXPECT_NEAR(near->velocity().x, 80, 1e-3f);  // 100 * (1 - 2 / 10)
    EXPECT_NEAR(near->velocity().y, 0, 1e-4f);
    // Exact equality is meant: outside the radius nothing is added, not even a small remainder.
    EXPECT_EQ(far->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, ARelativeTorqueTurnsAboutTheObjectsOwnAxis) {
    Rigidbody* crate = Crate("Crate", {0, 0, 0});
    crate->SetUseGravity(false);
    // Without this, drag could take a little off the spin of 5 before it is read.
    crate->SetAngularDrag(0);
    crate->transform()->SetEulerAngles({0, 0, 90});  // its own y is the world's -x
    crate->AddRelativeTorque({0, 5, 0}, ForceMode::VelocityChange);
    Steps(1);
    const Vector3 w = crate->angularVelocity();
    EXPECT_NEAR(w.x, -5, 1e-3f);
    EXPECT_NEAR(w.y, 0, 1e-3f);
    crate->SetFreezeRotation(true);
    // The spin left from the first half is cleared, so any rotation after the next step could come
    // only from the new torque.
    crate->SetAngularVelocity({});
    crate->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_EQ(crate->angularVelocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, AddedAndRemovedAtRunTimeTheObjectStaysPut) {
    BoxCollider* box = Box("Crate", {0, 5, 0}, {1, 1, 1});
    Steps(5);
    // A collider without a body is static, so gravity does not move it.
    EXPECT_FLOAT_EQ(box->transform()->position().y, 5);
    auto* body = box->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(world->physics().bodyCount(), 1u);
    Steps(10);
    const Vector3 fallen = box->transform()->position();
    EXPECT_LT(fallen.y, 5);
    // Only the component is destroyed. The object and its collider stay, and the pointer to the
    // body is dead after this.
    world->DestroyImmediate(body);
    EXPECT_EQ(world->physics().bodyCount(), 0u);
    Steps(10);
    // The pose must match exactly, because nothing may write to the transform once the body is
    // gone.
    EXPECT_EQ(box->transform()->position(), fallen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));  // still a static collider there
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RigidbodyTest, APoseSetOnTheTransformMovesTheBody) {
    Rigidbody* crate = Crate("Crate", {0, 0, 0});
    crate->SetUseGravity(false);
    crate->SetVelocity({1, 0, 0});
    Steps(1);
    // The first step took the body to x 0.02. The pose set here replaces the body's own, while its
    // speed is kept, so the next step ends at 0 + 1 * 0.02 = 0.02 and not at 0.04.
    crate->transform()->SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_NEAR(crate->transform()->position().y, 10, 1e-4f);
    EXPECT_NEAR(crate->transform()->position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(crate->velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndIgnoresForces) {
    Rigidbody* crate = Crate("Crate", {0, 2, 0});
    crate->SetIsKinematic(true);
    // The impulse must be dropped and not saved up, since ten steps later the position is still
    // compared exactly.
    crate->AddForce({100, 0, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(crate->transform()->position(), Vector3(0, 2, 0));
    crate->transform()->SetPosition({3, 2, 0});
    Steps(1);
    EXPECT_EQ(crate->transform()->position(), Vector3(3, 2, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    // The ray goes down at x 3, so it also shows that the collider followed the transform.
    EXPECT_EQ(hit.rigidbody, crate);
}

TEST_F(RigidbodyTest, AContactIsReportedOnceToBothSides) {
    std::vector<std::string> log;
    BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->gameObject()->AddComponent<ContactRecorder>()->log = &log;
    // The shell's underside starts 0.5 above the ground, so it lands early in the 1.2 s and then
    // lies there. A handler called on every step of contact would fill the log with repeats.
    Rigidbody* shell = Crate("Shell", {0, 1, 0});
    auto* heard = shell->gameObject()->AddComponent<ContactRecorder>();
    heard->log = &log;
    Steps(60);
    EXPECT_GT(heard->last.normal.y, 0.9f);            // from the ground towards the shell
    EXPECT_LT(heard->last.relativeVelocity.y, 0.0f);  // the shell was falling onto it
    EXPECT_EQ(heard->last.collider, ground);
    EXPECT_EQ(heard->last.rigidbody, nullptr);
    // Which side is told first is not part of the rule, so the lines are sorted before they are
    // compared.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"Ground hit Shell", "Shell hit Ground"}));
}

TEST_F(RigidbodyTest, ABodyCarriesTheCollidersBelowItWithoutMeetingThem) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* crate = Crate("Crate", {0, 3, 0});
    SceneObject* lid = world->CreateObject("Lid", crate->transform());
    lid->transform()->SetLocalPosition({0, 0.5f, 0});
    // The lid covers y 0.4 to 0.6 in the crate's frame and so overlaps the crate's top face at
    // 0.5. If the two met as separate shapes, they would push each other apart.
    lid->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
    Steps(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), lid);
    // With the crate at rest at 0.5, the lid's centre is at 1.0 and its top at 1.1, which is 0.1
    // above the crate itself.
    EXPECT_NEAR(hit.point.y, 1.1f, 0.03f);
}

TEST_F(RigidbodyTest, LayersThatDoNotMeetPassThrough) {
    Physics::IgnoreLayerCollision(11, 12);
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 12);
    BoxCollider* box = Box("Ghost", {0, 1, 0}, {1, 1, 1}, 11);
    box->gameObject()->AddComponent<Rigidbody>();
    Steps(60);
    // The ground reaches down to y -1, so a centre below that has gone right through it and is not
    // merely sunk in.
    EXPECT_LT(box->transform()->position().y, -1);
}

// The pose hash of 20 boxes dropped in a heap onto the ground after 300 steps.
uint64_t DropTwentyBoxes() {
    // The world is local and is destroyed on return, so a second run starts without any bodies
    // from the first.
    World world;
    // The caller is a plain TEST with no fixture, so the fixed step has to be set here.
    Time::SetFixedDeltaTime(0.02f);
    SceneObject* ground = world.CreateObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
    std::vector<Transform*> boxes;
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = world.CreateObject("Box" + std::to_string(i));
        // The sideways offsets repeat every 3 and every 4 boxes, so the column is uneven and
        // tumbles. Box 5, for example, starts at (0.6, 6.5, 0.2).
        o->transform()->SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 4)});
        o->transform()->SetEulerAngles({7.0f * static_cast<float>(i), 11.0f * static_cast<float>(i), 0});
        o->AddComponent<BoxCollider>();
        o->AddComponent<Rigidbody>();
        boxes.push_back(o->transform());
    }
    for (int i = 0; i < 300; ++i) world.Step(0.02f);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the poses' bits
    for (Transform* t : boxes) {
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        unsigned char bytes[sizeof(values)];
        // Copying the raw bits lets the smallest difference change the hash, even 0 against -0.
        // Seven floats in an array have no padding, so no stray bytes get in.
        std::memcpy(bytes, values, sizeof(values));
        // The multiplication wraps modulo 2^64, which is well defined for unsigned numbers. The
        // result depends on byte order and on the order of the boxes, which is the order they were
        // created in.
        for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    }
    return hash;
}

TEST(PhysicsDeterminismTest, TwentyBoxesFallingTwiceGiveOnePoseHash) {
    const uint64_t first = DropTwentyBoxes();
    const uint64_t second = DropTwentyBoxes();
    // The two runs are compared with each other and not with a stored number, so a change in the
    // physics that moves every pose does not fail this test as long as it repeats.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
