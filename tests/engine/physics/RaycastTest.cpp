// Ray queries on real colliders: what is hit and where, masks and triggers, the origin-inside
// and back-face rules, inactive colliders, and colliders moved or re-layered in the same frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

class RaycastTest : public Testing::PhysicsTestWorld {};

// The direction need not be of unit length. The distance and normal are read only when a hit is
// expected, so the rows that expect nothing leave them zero.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    const char* hit;  // null: nothing
    float distance;
    Vector3 normal;
};

class RaycastTableTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {
public:
    // A box at x 5 (layer 9), a sphere at z 5 (layer 11), a capsule at x -5 (layer 0), a floor
    // at y -1 (layer 12), a trigger box at y 5 (layer 0).
    void Build() {
        // Seen from the origin, each shape lies along an axis of its own, so a row can aim at one
        // without meeting another. The near surfaces are 4 away for the box, sphere and trigger,
        // 4.5 for the capsule and 1 for the floor.
        Box("Box", {5, 0, 0}, {2, 2, 2}, 9);
        Sphere("Sphere", {0, 0, 5}, 1, 11);
        auto* capsule = Object("Capsule", {-5, 0, 0})->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        // The height includes the caps: 3 around y 0 reaches from -1.5 to 1.5, so a ray from y 10
        // meets the top after 8.5. The lower end pokes through the floor at y -1.
        capsule->SetHeight(3);
        Floor("Floor", -1, 20, 12);
        Box("Trigger", {0, 5, 0}, {2, 2, 2})->SetIsTrigger(true);
    }
};

TEST_P(RaycastTableTest, Hits) {
    Build();
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
    if (!c.hit) {
        // The collider may be read only after a hit, so the message asks first and names whatever
        // was wrongly struck.
        EXPECT_FALSE(any) << (any ? hit.collider->gameObject()->name() : "");
        return;
    }
    // This has to be fatal, because the lines below follow the hit's collider pointer.
    ASSERT_TRUE(any);
    EXPECT_EQ(hit.collider->gameObject()->name(), c.hit);
    EXPECT_EQ(hit.transform, hit.collider->transform());
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3f);
    // Distances are measured along the unit direction, whatever length the row gives.
    // FloorSlanting drops 4 while moving 4 along z, so it travels 4 * sqrt(2) = 5.6569 and lands
    // at (10, -1, 14).
    const Vector3 expected = c.origin + c.direction.normalized() * c.distance;
    EXPECT_NEAR((hit.point - expected).magnitude(), 0, 1e-3f);
}

constexpr uint32_t kAll = ~0u;
// The reach of 3.9 stops just short of the box face at 4. A ray that starts inside a solid shape
// or exactly on its face does not hit that shape, and the floor answers only from the side it
// faces. A zero direction has nowhere to go and reports no hit, even with a reach of 100.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTableTest,
    ::testing::Values(RayCase{"BoxFront", {0, 0, 0}, {1, 0, 0}, 100, kAll, "Box", 4, {-1, 0, 0}},
                      RayCase{"BoxOutOfReach", {0, 0, 0}, {1, 0, 0}, 3.9f, kAll, nullptr, 0, {}},
                      RayCase{"BoxMaskedOut", {0, 0, 0}, {1, 0, 0}, 100, kAll & ~(1u << 9), nullptr, 0, {}},
                      RayCase{"BoxFromInside", {5, 0, 0}, {1, 0, 0}, 100, kAll, nullptr, 0, {}},
                      RayCase{"BoxFromItsSurface", {4, 0, 0}, {1, 0, 0}, 100, kAll, nullptr, 0, {}},
                      RayCase{"SphereFront", {0, 0, 0}, {0, 0, 1}, 100, kAll, "Sphere", 4, {0, 0, -1}},
                      RayCase{"SphereFromInside", {0, 0, 5}, {0, 0, 1}, 100, kAll, nullptr, 0, {}},
                      RayCase{"CapsuleSide", {0, 0, 0}, {-1, 0, 0}, 100, kAll, "Capsule", 4.5f, {1, 0, 0}},
                      RayCase{"CapsuleCapFromAbove", {-5, 10, 0}, {0, -1, 0}, 100, kAll & ~(1u << 12), "Capsule", 8.5f, {0, 1, 0}},
                      RayCase{"CapsuleFromInside", {-5, 1, 0}, {0, 1, 0}, 100, kAll & ~(1u << 12), nullptr, 0, {}},
                      RayCase{"FloorFromAbove", {10, 3, 10}, {0, -1, 0}, 100, kAll, "Floor", 4, {0, 1, 0}},
                      RayCase{"FloorFromBelow", {10, -3, 10}, {0, 1, 0}, 100, kAll, nullptr, 0, {}},
                      RayCase{"FloorSlanting", {10, 3, 10}, {0, -1, 1}, 100, kAll, "Floor", 5.6569f, {0, 1, 0}},
                      RayCase{"TriggerHit", {0, 0, 0}, {0, 1, 0}, 100, kAll, "Trigger", 4, {0, -1, 0}},
                      RayCase{"TriggerPassedByDefaultMask", {0, 0, 0}, {0, 1, 0}, 100, Physics::DefaultRaycastLayers, "Trigger", 4,
                              {0, -1, 0}},
                      RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 100, kAll, nullptr, 0, {}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryOrTheSettingSaysOtherwise) {
    // The trigger's near face is at z 4 and the wall's at z 9 on the same ray, so the name that
    // comes back tells whether the trigger was passed over.
    Box("Trigger", {0, 0, 5}, {2, 2, 2})->SetIsTrigger(true);
    Box("Wall", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Trigger");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    // The setting decides only for queries that name no interaction of their own. The fixture's
    // teardown turns it back on for later tests.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    // An explicit Collide wins over the setting, just as Ignore did above while the setting was
    // still on.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Trigger");
}

TEST_F(RaycastTest, IgnoreRaycastIsOutsideTheDefaultMask) {
    // The layer is given by number because this fixture does not load the shipped asset with its
    // layer names. The box stands nearer than the wall, so reaching the wall proves that layer 2
    // was skipped.
    Box("Passed", {0, 0, 5}, {2, 2, 2}, 2);
    Box("Wall", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    // The shapes are created out of order, so listing them as created could not pass for sorting
    // by distance.
    Box("Far", {0, 0, 9}, {1, 1, 1});
    Sphere("Near", {0, 0, 3}, 0.5f);
    Box("Middle", {0, 0, 6}, {1, 1, 1});
    // This box covers x 2.5 to 3.5 and the ray runs along x 0, so it must be missing from the
    // list.
    Box("Beside", {3, 0, 6}, {1, 1, 1});
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100)) {
        names.push_back(h.collider->gameObject()->name());
        distances.push_back(h.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Middle", "Far"}));
    // Exact comparison works because 3 - 0.5, 6 - 0.5 and 9 - 0.5 are all exact as floats.
    EXPECT_EQ(distances, (std::vector<float>{2.5f, 5.5f, 8.5f}));
    // A reach of 6 takes in the hits at 2.5 and 5.5 and leaves out the one at 8.5.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6).size(), 2u);
}

TEST_F(RaycastTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    BoxCollider* box = Box("Box", {0, 0, 5}, {2, 2, 2});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // No step runs anywhere in this test, so each change must reach the queries by itself.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // The collider is enabled again before its object is switched off, so the next miss can come
    // only from the inactive object.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    world->DestroyImmediate(box->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // A ray that misses could still leave a stale entry behind; the count shows that the collider
    // was really unregistered. The box pointer must not be used from here on.
    EXPECT_EQ(world->physics().colliderCount(), 0u);
}

TEST_F(RaycastTest, AColliderMovedResizedOrRelayeredIsSeenAtOnce) {
    // The near face is the centre less half the depth: 5 - 1 = 4, then 7 - 1 = 6 after the move,
    // then 7 - 3 = 4 once the box is 6 deep. As no step runs in between, the queries must pick up
    // each change themselves.
    BoxCollider* box = Box("Box", {0, 0, 5}, {2, 2, 2}, 9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    box->transform()->SetPosition({0, 0, 7});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 6);
    box->SetSize({2, 2, 6});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    box->gameObject()->SetLayer(10);
    // Both masks are tried, since a collider that was added to its new layer but never taken off
    // the old one would pass the second check alone.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 9));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 10));
    // A parent's move carries the child's collider.
    SceneObject* parent = Object("Parent", {0, 0, 0});
    // The parent still stands at the origin, unturned and unscaled, so attaching the box leaves it
    // where it was, at z 7.
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 10));
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}, 100, 1u << 10));
    parent->transform()->SetLocalScale({1, 1, 0.5f});  // the box is now 3 deep around z 3.5
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}, hit, 100, 1u << 10));
    // Half of a depth of 3 in front of z 3.5 puts the near face at z 2.
    EXPECT_FLOAT_EQ(hit.distance, 2);
}

TEST_F(RaycastTest, RotatedAndScaledShapesAreHitInTheirOwnFrame) {
    BoxCollider* box = Box("Box", {0, 0, 5}, {1, 1, 4});
    // The box now covers x -2 to 2 and z 4.5 to 5.5. A ray at x 1.9 would miss the unturned box,
    // which is only 0.5 wide each way.
    box->transform()->SetEulerAngles({0, 90, 0});  // long along x now
    RaycastHit hit;
    // A reach of 3 ends before the near face at z 4.5.
    EXPECT_FALSE(Physics::Raycast({1.9f, 0, 0}, {0, 0, 1}, hit, 3));
    ASSERT_TRUE(Physics::Raycast({1.9f, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    MeshCollider* floor = Floor("Floor", -2, 1);
    // The mesh itself reaches only 1 from its centre, so a ray at x 8, z 8 finds it only if the
    // scale of 10 is applied.
    floor->transform()->SetLocalScale({10, 1, 10});
    ASSERT_TRUE(Physics::Raycast({8, 0, 8}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 2, 1e-4f);
}

TEST_F(RaycastTest, TheHitNamesTheBodyOfItsCollider) {
    BoxCollider* box = Box("Box", {0, 0, 5}, {2, 2, 2});
    auto* body = box->gameObject()->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // No step has run since the body was added, so the link from collider to body must already be
    // there.
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.collider, box);
}

TEST_F(RaycastTest, EveryRayQueryIsCounted) {
    Box("Box", {0, 0, 5}, {2, 2, 2});
    // The counter is static and carries over from earlier tests, so only the difference means
    // anything. A RaycastAll counts as one query, however many hits it lists.
    const int64_t before = Physics::queryCount();
    Physics::Raycast({0, 0, 0}, {0, 0, 1});
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Physics::queryCount() - before, 2);
}

}  // namespace
}  // namespace engine
