// The line of sight of an interaction point: a wall between the point and the eye withholds the
// prompt; the player's own capsule, the point's object and the target's do not.
#include "framework/ui/LookPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSettings.h"
#include "framework/ui/UIInteractionNode.h"

namespace Module {
namespace {

class Chest : public IInteractiveTarget {
public:
    engine::SceneObject* object = nullptr;
    bool CanInteractive() const override { return true; }
    bool Interactive() override { return true; }
    InterActiveStyle interactiveStyle() const override { return InterActiveStyle::None; }
    std::string tips() const override { return {}; }
    std::string interactiveTips() const override { return {}; }
    engine::SceneObject* targetObject() const override { return object; }
};

class LookPointSightTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::LayerMask::SetLayerName(8, "Player");
        engine::LayerMask::SetLayerName(9, "Wall");
        world = std::make_unique<engine::World>();
        // The player: a capsule on "Player" around the eye, 3 units in front of the point.
        engine::SceneObject* player = world->CreateObject("Player");
        player->SetLayer(8);
        player->transform()->SetPosition({0, -0.5f, -3});
        player->AddComponent<engine::CharacterController>();
        engine::SceneObject* eyeObject = world->CreateObject("Eye", player->transform());
        eyeObject->transform()->SetLocalPosition({0, 0.5f, 0});
        InteractionSource::Set({engine::Ref<engine::Camera>(eyeObject->AddComponent<engine::Camera>()),
                                engine::Ref<engine::Transform>(eyeObject->transform())});
        // The chest with its own box, and the point on it with a box of its own too.
        engine::SceneObject* chest = world->CreateObject("Chest");
        chest->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        target.object = chest;
        engine::SceneObject* pointObject = world->CreateObject("Point", chest->transform());
        pointObject->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        point = pointObject->AddComponent<LookPoint>();
        point->target = &target;
        UIInteractionNode::onShowLookPoint().Add([this](bool show, LookPoint*, std::function<void()> done) {
            requests.push_back(show);
            if (done) done();
        });
    }
    void TearDown() override {
        UIInteractionNode::onShowLookPoint().Clear();
        InteractionSource::Reset();
        world.reset();
        engine::PhysicsSettings::Reset();
    }
    void Frame() { world->Step(1.0f / 30.0f); }

    std::unique_ptr<engine::World> world;
    Chest target;
    LookPoint* point = nullptr;
    std::vector<bool> requests;
};

TEST_F(LookPointSightTest, AClearSightThroughThePlayersCapsuleAsksForThePrompt) {
    EXPECT_TRUE(point->SightClear());
    Frame();
    EXPECT_EQ(requests, std::vector<bool>{true});
}

TEST_F(LookPointSightTest, AWallBetweenPointAndEyeWithholdsThePrompt) {
    engine::SceneObject* wall = world->CreateObject("Wall");
    wall->SetLayer(9);
    wall->transform()->SetPosition({0, 0, -1.5f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    EXPECT_FALSE(point->SightClear());
    Frame();
    EXPECT_TRUE(requests.empty());
    // Off the look-point layers (a trigger volume on "Ignore Raycast") it does not block.
    wall->SetLayer(2);
    Frame();
    EXPECT_EQ(requests, std::vector<bool>{true});
}

}  // namespace
}  // namespace Module
