// Rays walk one tree per layer, kept beside Bullet's broadphase. Checked against Bullet's own ray
// test on the same world while the scene changes under it: bodies drifting, colliders moved,
// moved to other layers, switched off and on, destroyed and added. A collider left out of its
// tree, left in the tree of its old layer or left at an old box answers differently.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "PhysicsTestWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr int32_t kLayers[] = {0, 3, 9, 11, 12};
constexpr float kLength = 80;

class RayTreesTest : public Testing::PhysicsTestWorld {
public:
    std::mt19937 random{20261229};

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int32_t AnyLayer() { return kLayers[std::uniform_int_distribution<size_t>(0, std::size(kLayers) - 1)(random)]; }
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }
    Vector3 InTheBox() { return {Uniform(-10, 10), Uniform(-3, 3), Uniform(-10, 10)}; }

    // Spheres, which Bullet's ray test meets where ours does to a few hundredths at grazing
    // angles (its boxes are rounded by a margin); every fifth drifts as a body, moved by the step.
    Collider* AddShape(int32_t n) {
        Collider* c = Sphere("Shape" + std::to_string(n), InTheBox(), Uniform(0.2f, 1.5f), AnyLayer());
        if (n % 5 == 0) {
            auto* body = c->gameObject()->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            body->SetVelocity({Uniform(-3, 3), Uniform(-1, 1), Uniform(-3, 3)});
        }
        return c;
    }

    // The nearest hit Bullet finds on the layers of `mask`, as a distance (negative: none).
    float BulletDistance(Vector3 origin, Vector3 direction, uint32_t mask) {
        const Vector3 end = origin + direction * kLength;
        const btVector3 from(origin.x, origin.y, origin.z), to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        callback.m_collisionFilterGroup = -1;
        callback.m_collisionFilterMask = static_cast<int>(mask);
        world->physics().bulletWorld()->rayTest(from, to, callback);
        return callback.hasHit() ? callback.m_closestHitFraction * kLength : -1;
    }

    // Rays from far outside into the scene on random masks: ours and Bullet's agree.
    void ExpectRaysAgree(int round) {
        for (int i = 0; i < 150; ++i) {
            const Vector3 origin = Vector3{Uniform(-1, 1), Uniform(0.2f, 1), Uniform(-1, 1)}.normalized() * 30.0f;
            const Vector3 direction = (InTheBox() - origin).normalized();
            uint32_t mask = 0;
            for (int32_t layer : kLayers)
                if (Uniform(0, 1) < 0.5f) mask |= 1u << layer;
            RaycastHit hit;
            const bool ours = Physics::Raycast(origin, direction, hit, kLength, mask);
            const float theirs = BulletDistance(origin, direction, mask);
            ASSERT_EQ(ours, theirs >= 0) << "round " << round << " ray " << i << " mask " << mask;
            if (!ours) continue;
            EXPECT_NEAR(hit.distance, theirs, 0.05f) << "round " << round << " ray " << i << " mask " << mask;
            EXPECT_NE(mask & (1u << hit.collider->gameObject()->layer()), 0u);
            // The nearest of every hit on every layer, kept to the mask, is the same one.
            for (const RaycastHit& h : Physics::RaycastAll(origin, direction, kLength, Physics::AllLayers)) {
                if ((mask & (1u << h.collider->gameObject()->layer())) == 0) continue;
                EXPECT_EQ(h.collider, hit.collider);
                EXPECT_EQ(h.distance, hit.distance);
                break;
            }
        }
    }
};

TEST_F(RayTreesTest, RaysSeeTheSceneAsBulletDoesWhileItChanges) {
    std::vector<Collider*> shapes;
    int32_t made = 0;
    for (; made < 40; ++made) shapes.push_back(AddShape(made));
    // One kind of change a round, so each must bring the trees up to date by itself.
    for (int round = 0; round < 20; ++round) {
        ExpectRaysAgree(round);
        if (HasFatalFailure()) return;
        switch (round % 5) {
            case 0:
                Steps(3);
                break;
            case 1:
                for (int i = 0; i < 4; ++i) shapes[Pick(shapes.size())]->transform()->SetPosition(InTheBox());
                break;
            case 2:
                for (int i = 0; i < 3; ++i) shapes[Pick(shapes.size())]->gameObject()->SetLayer(AnyLayer());
                break;
            case 3: {
                SceneObject* toggled = shapes[Pick(shapes.size())]->gameObject();
                toggled->SetActive(!toggled->activeSelf());
                break;
            }
            default: {
                const size_t gone = Pick(shapes.size());
                world->DestroyImmediate(shapes[gone]->gameObject());
                shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(gone));
                shapes.push_back(AddShape(made++));
            }
        }
    }
}

}  // namespace
}  // namespace engine
