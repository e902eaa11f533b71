/*
 * Gives each physics test a fresh World and short helpers that fill it. The shape helpers go
 * through Object, which sets position and layer before the collider is added, and they return the
 * live component for further changes. Time passes only when a test calls Steps. Teardown also puts
 * back static settings that would outlive the world.
 */
#pragma once
// A world for physics tests: helpers that place colliders, and settings reset afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/SphereCollider.h"

namespace engine::Testing {

class PhysicsTestWorld : public ::testing::Test {
public:
    void SetUp() override { world = std::make_unique<World>(); }
    // The world goes first, so its colliders are gone before the settings they were made under are
    // reset.
    void TearDown() override {
        world.reset();
        PhysicsSettings::Reset();
        Physics::SetQueriesHitTriggers(true);
    }

    SceneObject* Object(const std::string& name, Vector3 position, int32_t layer = 0) {
        SceneObject* o = world->CreateObject(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        return o;
    }
    // The size is the full extent: 2 at x 5 puts the near face at x 4.
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, int32_t layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, int32_t layer = 0) {
        auto* sphere = Object(name, position, layer)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // A square floor of two triangles at height y, facing up, `half` from the centre each way.
    MeshCollider* Floor(const std::string& name, float y, float half, int32_t layer = 0) {
        // The winding decides the facing: edges along +z and then +x have a cross product along
        // +y.
        auto mesh = std::make_shared<Mesh>(name, std::vector<Vector3>{{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
                                           std::vector<int32_t>{0, 1, 2, 0, 2, 3});
        auto* floor = Object(name, {0, y, 0}, layer)->AddComponent<MeshCollider>();
        floor->SetSharedMesh(mesh);
        return floor;
    }
    // At the default step, 50 steps make one second.
    void Steps(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }

    std::unique_ptr<World> world;
};

}  // namespace engine::Testing
