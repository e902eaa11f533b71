// The look point of a prop: a marker at 4 units straight ahead, the full button at 2.5 units and
// 10 degrees off the view axis, the prop's required state, and a point whose renderer leaves
// the view closes its button and stops updating until it is seen again.
#include "framework/ui/LookPoint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/InteractionSource.h"
#include "framework/ui/UIInteractionNode.h"
#include "game/level/PropsTestWorld.h"

namespace Game {
namespace {

// Builds an eye with a camera, one prop with a single look point, and a handler in place of the
// real UI. Each request to show or close the button lands in `requests` in order, so the tests
// read the whole history and also notice repeated requests.
class LookPointTest : public Testing::PropsTestWorld {
protected:
    void SetUp() override {
        PropsTestWorld::SetUp();
        engine::SceneObject* eyeObject = world->CreateObject("Eye");
        eye = eyeObject->transform();
        eye->SetPosition({0, 1, 0});
        camera = eyeObject->AddComponent<engine::Camera>();
        Module::InteractionSource::Set({engine::Ref<engine::Camera>(camera), engine::Ref<engine::Transform>(eye)});
        node = world->CreateObject("Prompt")->AddComponent<Module::UIInteractionNode>();
        // On show the handler attaches the node and calls `done`, if one was given. On close it
        // only records, so a cleared `uiNode` is the look point's own work.
        Module::UIInteractionNode::onShowLookPoint().Add([this](bool show, Module::LookPoint* p, std::function<void()> done) {
            requests.push_back(show);
            if (!show) return;
            p->uiNode = node;
            if (done) done();
        });
        creator = Spawner(101, PropsModelName::Blood, [](PropsCreator& c) { c.remainInteractiveCount = -1; });
        prop = Loaded(creator);
        prop->Init(creator->initLogical, creator->entity, std::nullopt);
        ASSERT_EQ(prop->lookPoints.size(), 1u);
        point = prop->lookPoints.front().Get();
    }
    void TearDown() override {
        // The handler captures this fixture, and the event is static, so it must be emptied before
        // the fixture goes away.
        Module::UIInteractionNode::onShowLookPoint().Clear();
        Module::InteractionSource::Reset();
        PropsTestWorld::TearDown();
    }
    // Places the prop so that its point lies `distance` ahead of the eye, `degrees` off its axis.
    void PlacePoint(float distance, float degrees) {
        // The angle is measured in the ground plane from +z, where the unrotated eye looks. A
        // distance of 2.5 at 10 degrees puts the prop at about x 0.43, z 2.46.
        const float rad = degrees * 3.14159265f / 180.0f;
        prop->transform()->SetPosition({distance * std::sin(rad), 0, distance * std::cos(rad)});
        Frame();  // visibility
        Frame();  // the point's update
    }

    engine::Transform* eye = nullptr;
    engine::Camera* camera = nullptr;
    Module::UIInteractionNode* node = nullptr;
    PropsCreator* creator = nullptr;
    PropsBase* prop = nullptr;
    Module::LookPoint* point = nullptr;
    std::vector<bool> requests;
};

TEST_F(LookPointTest, AtFourUnitsAheadTheButtonShowsAsAMarker) {
    PlacePoint(4, 0);
    EXPECT_TRUE(point->inCamera);
    EXPECT_TRUE(point->isForward);
    // Two frames have passed and there is one request: an open button is not asked for again.
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_EQ(point->uiNode.Get(), node);
    EXPECT_TRUE(point->isCircle);
    EXPECT_TRUE(point->onCircle());
}

TEST_F(LookPointTest, AtTwoAndAHalfUnitsAndTenDegreesItShowsInFull) {
    PlacePoint(2.5f, 10);
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_FALSE(point->isCircle);
    EXPECT_NEAR(point->currInterDistance, 2.5f, 0.01f);
    // Beyond 4.5 units the button closes.
    PlacePoint(5, 0);
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    EXPECT_FALSE(point->uiNode);
}

TEST_F(LookPointTest, APointAskingForOffShowsNothingOnceThePropIsOn) {
    // The point asks for one station, held as an int, and the prop starts in it. The button
    // therefore opens first, and its closing below can only come from the change of station.
    point->canInteractiveStation = static_cast<int32_t>(PropsStation::Off);
    prop->station = PropsStation::Off;
    PlacePoint(3, 0);
    EXPECT_EQ(requests, std::vector<bool>{true});
    prop->CommonRun("On");
    Frame();
    EXPECT_FALSE(point->canInteractive());
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
}

TEST_F(LookPointTest, APointThatLeavesTheViewClosesItsButtonAndStopsUntilSeenAgain) {
    PlacePoint(3, 0);
    EXPECT_EQ(requests, std::vector<bool>{true});
    // The prop stays at z 3 while the eye turns to face -z, so distance plays no part in the
    // closing.
    eye->SetRotation(engine::Quaternion::Euler(0, 180, 0));  // look away
    Frame();
    EXPECT_FALSE(point->inCamera);
    // The point disables itself, so its own update cannot notice the return. Coming back into view
    // has to enable it again.
    EXPECT_FALSE(point->enabled());
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    eye->SetRotation(engine::Quaternion::Euler(0, 0, 0));
    Frame();
    EXPECT_TRUE(point->inCamera);
    EXPECT_TRUE(point->enabled());
    // The frame before only makes the point visible and enabled; its update in this one asks for
    // the button again.
    Frame();
    EXPECT_EQ(requests, (std::vector<bool>{true, false, true}));
}

TEST_F(LookPointTest, APropThatRefusesInteractionOffersNoButton) {
    // One interaction is allowed and one is already used, so the prop refuses. The request list
    // must stay empty, which also rules out a button that opens and closes at once.
    creator->remainInteractiveCount = 1;
    prop->interactiveCount = 1;
    PlacePoint(3, 0);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(point->isButtonActive());
}

}  // namespace
}  // namespace Game
