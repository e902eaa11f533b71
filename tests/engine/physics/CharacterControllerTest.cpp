// The character capsule on real colliders: landing, sliding along a wall, climbing a 0.3 ledge
// but not a 0.4 one, walking a 30 degree ramp but not a 60 degree one, resized, teleported,
// and grounded right after the move.
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestWorld.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Moves a character by hand against boxes and ramps and reads back its position, its grounded
// state and the sides it touched. SetUp places the capsule at rest on a wide floor, and each test
// adds its own obstacles before moving. Move takes a displacement and works without a world step,
// while SimpleMove takes a speed and depends on the frame time, so a step must come before it.
// Expected positions follow from the capsule's half height or radius plus the skin it keeps from
// surfaces.
class CharacterControllerTest : public Testing::PhysicsTestWorld {
public:
    void SetUp() override {
        PhysicsTestWorld::SetUp();
        // The box is 1 high and centred at -0.5, so its top is at y 0.
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        // 1.08 is the half height of 1 plus the skin, so the capsule starts resting on the floor.
        // Layer 8 is what the layer test at the end relies on.
        SceneObject* o = Object("Player", {0, 1.08f, 0}, 8);
        controller = o->AddComponent<CharacterController>();
    }
    Vector3 Position() const { return controller->transform()->position(); }
    // Walks along +x in moves of 0.1 (each after a frame of 1/30 s).
    void Walk(int moves, Vector3 step = {0.1f, -0.05f, 0}) {
        // The default step also presses down by 0.05, which keeps the capsule in contact with the
        // floor, so that isGrounded holds after the last move.
        for (int i = 0; i < moves; ++i) {
            world->Step(1.0f / 30.0f);
            controller->Move(step);
        }
    }
    // A ramp rising along +x from x0 at `degrees`, `length` long, 10 wide.
    void Ramp(float x0, float degrees, float length) {
        // The length is measured along the ground, not the slope: 6 at 30 degrees rises about
        // 3.46, and 4 at 60 degrees about 6.93.
        const float rise = length * std::tan(degrees * Mathf::Deg2Rad);
        auto mesh = std::make_shared<Mesh>("Ramp", std::vector<Vector3>{{x0, 0, -5}, {x0, 0, 5}, {x0 + length, rise, 5}, {x0 + length, rise, -5}},
                                           std::vector<int32_t>{0, 1, 2, 0, 2, 3});
        Object("Ramp", {0, 0, 0})->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    }
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, AFallLandsOnTheGroundAndIsGroundedAtOnce) {
    controller->transform()->SetPosition({0, 4, 0});
    world->Step(1.0f / 30.0f);
    // SimpleMove returns whether the capsule stands on something; at y 4 it is still in the air.
    EXPECT_FALSE(controller->SimpleMove({}));
    EXPECT_LT(Position().y, 4);
    int frames = 0;
    // The limit of 200 frames turns a fall that does not end into a failed check instead of a
    // hang.
    while (!controller->isGrounded() && frames < 200) {
        world->Step(1.0f / 30.0f);
        controller->SimpleMove({});
        ++frames;
    }
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(Has(controller->collisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(Position().y, 1 + controller->skinWidth, 0.01f);
    // A single long drop lands in one move.
    controller->transform()->SetPosition({0, 3, 0});
    // Equality, not Has, also shows that no side contact was reported on the way down.
    EXPECT_EQ(controller->Move({0, -10, 0}), CollisionFlags::Below);
    EXPECT_NEAR(Position().y, 1 + controller->skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, SimpleMoveWalksAtTheSpeedTimesTheScaledDelta) {
    Time::SetTimeScale(0.5f);
    world->Step(0.1f);
    EXPECT_TRUE(controller->SimpleMove({2, 5, 0}));  // its y is ignored
    EXPECT_NEAR(Position().x, 0.1f, 1e-3f);            // 2 * 0.1 * 0.5
    // If the y of 5 counted, it would lift the capsule by 5 * 0.05 = 0.25.
    EXPECT_NEAR(Position().y, 1.08f, 0.01f);
}

TEST_F(CharacterControllerTest, AWallStopsTheMoveAndItSlidesAlong) {
    Box("Wall", {2, 1, 0}, {1, 4, 20});  // its face at x 1.5
    // Thirty moves add up to 3 along z, which the wall must not slow, while x is held by the
    // wall's face. The small downward part keeps the capsule grounded.
    for (int i = 0; i < 30; ++i) controller->Move({0.1f, -0.01f, 0.1f});
    EXPECT_TRUE(Has(controller->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Position().x, 1.5f - 0.5f - controller->skinWidth, 0.02f);
    EXPECT_NEAR(Position().z, 3, 0.05f);
}

struct LedgeCase {
    const char* name;
    float height;
    bool climbed;
};

class LedgeTest : public CharacterControllerTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, IsClimbedUpToTheStepOffset) {
    const LedgeCase& c = GetParam();
    // Centring the box at half its height puts its bottom on the floor and its top at c.height.
    Box("Ledge", {3, c.height * 0.5f, 0}, {4, c.height, 10});  // from x 1 to 5
    // Twenty moves cover 2 units, so a climb that ends past 1.9 lost almost nothing at the ledge.
    Walk(20);
    if (c.climbed) {
        EXPECT_GT(Position().x, 1.9f);
        EXPECT_NEAR(Position().y, c.height + 1 + controller->skinWidth, 0.02f);
        EXPECT_TRUE(controller->isGrounded());
    } else {
        EXPECT_LT(Position().x, 0.6f);  // the rounded bottom meets the edge a little before the face
        EXPECT_NEAR(Position().y, 1 + controller->skinWidth, 0.02f);
        EXPECT_TRUE(Has(controller->collisionFlags(), CollisionFlags::Sides));
    }
}

// The 0.3 case shows that the limit itself still counts as climbable.
INSTANTIATE_TEST_SUITE_P(Ledges, LedgeTest,
                         ::testing::Values(LedgeCase{"Low", 0.15f, true}, LedgeCase{"AtTheStepOffset", 0.3f, true},
                                           LedgeCase{"Higher", 0.4f, false}, LedgeCase{"Wall", 1.5f, false}),
                         [](const ::testing::TestParamInfo<LedgeCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, AThirtyDegreeRampIsWalkedUp) {
    Ramp(1, 30, 6);
    // Four units of walking start 1 before the ramp. At x 3.5 the slope has risen 2.5 * tan 30,
    // about 1.44, so the height check leaves room for slower progress.
    Walk(40);
    EXPECT_GT(Position().x, 3.5f);
    EXPECT_GT(Position().y, 1.08f + 1.0f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, ASixtyDegreeSlopeStopsIt) {
    Ramp(1, 60, 4);
    Walk(40);
    EXPECT_LT(Position().x, 1.2f);
    EXPECT_LT(Position().y, 1.08f + 0.35f);
    EXPECT_TRUE(Has(controller->collisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, AResizedCapsuleStandsAndIsHitAtItsNewSize) {
    controller->SetHeight(1);
    controller->SetRadius(0.25f);
    controller->Move({0, -2, 0});
    EXPECT_TRUE(controller->isGrounded());
    // With a height of 1 the centre rests at 0.5 plus the skin, so the ray from above meets the
    // top at 1 plus the skin.
    EXPECT_NEAR(Position().y, 0.5f + controller->skinWidth, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, controller);
    EXPECT_NEAR(hit.point.y, 1 + controller->skinWidth, 0.01f);
    // Under a beam at 1.2 the short capsule passes; a tall one would not.
    Box("Beam", {3, 1.7f, 0}, {1, 1, 10});
    Walk(40, {0.1f, -0.05f, 0});
    EXPECT_GT(Position().x, 3.5f);
}

TEST_F(CharacterControllerTest, APoseSetDirectlyIsATeleport) {
    Box("Wall", {2, 1, 0}, {1, 4, 20});
    controller->transform()->SetPosition({5, 1.08f, 0});  // beyond the wall
    // The wall spans x 1.5 to 2.5, between the old pose and the new one. The move must start from
    // the new pose; sweeping from the old one would hit the wall.
    controller->Move({0.5f, -0.1f, 0});
    EXPECT_NEAR(Position().x, 5.5f, 1e-3f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_FALSE(Has(controller->collisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, ACeilingStopsARise) {
    Box("Ceiling", {0, 3, 0}, {4, 1, 4});  // its underside at 2.5
    EXPECT_TRUE(Has(controller->Move({0, 2, 0}), CollisionFlags::Above));
    // The rise would have ended at 3.08; the top, 1 above the centre, stops it a skin below the
    // ceiling.
    EXPECT_NEAR(Position().y, 2.5f - 1 - controller->skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, OnlyLayersThatMeetItsOwnBlockIt) {
    Box("Ghost", {2, 1, 0}, {1, 4, 20}, 11);
    // The pair is ignored before the walk starts. Otherwise the wall's face at x 1.5 would hold
    // the capsule near 0.92, far short of 2.9.
    Physics::IgnoreLayerCollision(8, 11);
    Walk(30);
    EXPECT_GT(Position().x, 2.9f);
    controller->SetEnabled(false);
    // The mask keeps just the player's layer, so the floor cannot answer the ray, and a miss shows
    // that disabling removed the capsule from queries.
    EXPECT_FALSE(Physics::Raycast({Position().x, 5, 0}, {0, -1, 0}, 100, 1u << 8));
}

}  // namespace
}  // namespace engine
