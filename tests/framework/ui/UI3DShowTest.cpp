// The model viewer (latest request wins, freezes always end, rotation) and the menu scene's
// camera stacking.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CameraCtrl.h"
#include "framework/ui/UI3DShow.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UISceneCtrl.h"

namespace Module {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// A model that answers its callbacks when told to, in the order they came; or at once once loaded.
class FakeModel : public IModelObject {
public:
    FakeModel(std::string name, SceneObject* object) : name_(std::move(name)), object_(object) {}
    std::string modelName() const override { return name_; }
    // Before the load has finished, a request waits for Arrive; afterwards the callback runs
    // inside this call, before GetModel returns. The tests use both timings.
    void GetModel(ModelCallback callback) override {
        if (loaded_) callback(object_);
        else waiting_.push_back(std::move(callback));
    }
    // Finishes the load: with the object, or failing (null).
    void Arrive(bool ok = true) {
        // Set before the callbacks run, so a request made from inside one of them is answered at
        // once after a success, and waits for the next Arrive after a failure.
        loaded_ = ok;
        SceneObject* answer = ok ? object_ : nullptr;
        std::deque<ModelCallback> pending;
        // The waiting list is emptied before the first callback runs. A callback may ask for the
        // model again, and that request must not change the list being walked.
        pending.swap(waiting_);
        for (auto& c : pending) c(answer);
    }
    SceneObject* object() const { return object_; }

private:
    std::string name_;
    SceneObject* object_;
    bool loaded_ = false;
    std::deque<ModelCallback> waiting_;
};

class UI3DShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The freeze list is reached through static calls, so entries left by one test would show
        // up in the next; it is cleared on both sides of each test.
        UICommpont::Reset();
        engine::Time::SetFixedDeltaTime(0);
        SceneObject* root = world.CreateObject("UIRoot");
        SceneObject* parent = world.CreateObject("3DParent", root->transform());
        // Shown models are expected to hang under this object, at UIRoot/3DParent/prefab. The
        // viewer is handed its camera but not this point.
        point = world.CreateObject("prefab", parent->transform());
        SceneObject* cameraObject = world.CreateObject("PreviewCamera");
        viewer = world.CreateObject("Viewer")->AddComponent<UI3DShow>();
        viewer->camera = cameraObject->AddComponent<engine::Camera>();
        // Starts off, so a camera that is on later was switched on by the viewer.
        cameraObject->SetActive(false);
    }
    void TearDown() override {
        UICommpont::Reset();
        TimeHelper::Reset();
    }
    FakeModel Model(const std::string& name) { return FakeModel(name, world.CreateObject(name)); }
    bool cameraOn() const { return viewer->camera->gameObject()->activeSelf(); }

    engine::World world;
    SceneObject* point = nullptr;
    UI3DShow* viewer = nullptr;
};

// Two requests under one key overlap. The first model is still put under the display point when it
// arrives, but stays hidden because a newer request exists. The freeze holds until the second has
// arrived, and the rotation passed with that second request is the one applied.
TEST_F(UI3DShowTest, OnlyTheLatestRequestBecomesVisibleAndEveryFreezeEnds) {
    FakeModel a = Model("A");
    FakeModel b = Model("B");
    viewer->OnShow("bag", &a);
    EXPECT_TRUE(cameraOn());
    EXPECT_EQ(viewer->onLoadWatch, &a);
    viewer->OnShow("bag", &b, {0, 90, 0});  // A is still loading: B is asked for once A answers
    EXPECT_TRUE(UICommpont::isFreezed());
    // onLoadWatch names the model whose load is awaited, so it moves from A to B here and is null
    // once B has arrived.
    a.Arrive();  // A arrives: hidden, then B's load starts
    EXPECT_EQ(viewer->onLoadWatch, &b);
    EXPECT_FALSE(a.object()->activeSelf());
    EXPECT_EQ(a.object()->transform()->parent(), point->transform());
    b.Arrive();
    EXPECT_TRUE(b.object()->activeSelf());
    EXPECT_EQ(b.object()->transform()->parent(), point->transform());
    EXPECT_EQ(b.object()->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(viewer->onLoadWatch, nullptr);
    EXPECT_EQ(viewer->currModel.at("bag"), &b);
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(UI3DShowTest, TwoKeysStillLoadingShowOnlyTheSecondAndTheCameraFollowsTheKeys) {
    struct Case {
        bool preloaded;
        bool firstVisible;
    };
    // Not preloaded, A is no longer the latest request when it arrives, so it stays hidden
    // although its key is different. Preloaded, each OnShow finishes before the next begins, so
    // both models end up visible.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.preloaded);
        FakeModel a = Model("A");
        FakeModel b = Model("B");
        if (c.preloaded) {
            a.Arrive();
            b.Arrive();
        }
        viewer->OnShow("bag", &a);
        viewer->OnShow("collection", &b);
        // With preloaded models nothing is waiting any more, so these two calls change nothing.
        a.Arrive();
        b.Arrive();
        EXPECT_EQ(a.object()->activeSelf(), c.firstVisible);
        EXPECT_TRUE(b.object()->activeSelf());
        EXPECT_FALSE(UICommpont::isFreezed());
        a.object()->transform()->SetEulerAngles({0, 30, 0});
        // Closing hides the model and takes back its rotation, here 30 degrees, so it doesn't
        // carry over to the next showing. The camera stays on while "collection" is still shown
        // and goes off with the last key.
        viewer->OnClose("bag");
        EXPECT_FALSE(a.object()->activeSelf());
        EXPECT_EQ(a.object()->transform()->rotation(), Quaternion::identity());
        EXPECT_TRUE(cameraOn());
        viewer->OnClose("collection");
        EXPECT_FALSE(cameraOn());
        // The viewer keeps pointers to the models, and these two end with the pass, so no key may
        // be left.
        EXPECT_TRUE(viewer->currModel.empty());
    }
}

// Both requests name the same model, so the first must not be treated as outdated and leave the
// model hidden; one Arrive settles them both.
TEST_F(UI3DShowTest, TheSameModelShownTwiceQuicklyEndsVisible) {
    FakeModel a = Model("A");
    viewer->LoadNew("bag", &a, {});
    viewer->LoadNew("bag", &a, {});
    a.Arrive();
    EXPECT_TRUE(a.object()->activeSelf());
    EXPECT_EQ(viewer->onLoadWatch, nullptr);
}

TEST_F(UI3DShowTest, AFailedLoadStillEndsTheFreeze) {
    FakeModel broken = Model("Broken");
    FakeModel a = Model("A");
    viewer->OnShow("bag", &broken);
    EXPECT_EQ(UICommpont::GetFreezeList().size(), 1u);
    // The answer is null: there is no object to show, yet the freeze and the watch must end, or
    // the interface would stay blocked.
    broken.Arrive(false);
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_EQ(viewer->onLoadWatch, nullptr);
    viewer->OnShow("bag", &a);  // the broken one is asked again, answers nothing, A loads
    broken.Arrive(false);
    a.Arrive();
    EXPECT_TRUE(a.object()->activeSelf());
    EXPECT_FALSE(UICommpont::isFreezed());
    viewer->OnClose("bag");
    viewer->OnClose("bag");  // unknown now: only the camera check
    EXPECT_FALSE(cameraOn());
    // A null model adds no key and starts no freeze.
    viewer->OnShow("bag", nullptr);
    EXPECT_TRUE(viewer->currModel.empty());
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(UI3DShowTest, RotationTurnsAboutWorldUpAlsoWhilePaused) {
    FakeModel a = Model("A");
    // Loaded beforehand, so OnShow has the model in place at once with a yaw of 10 degrees.
    a.Arrive();
    viewer->OnShow("bag", &a, {0, 10, 0});
    TimeHelper::Pause();
    world.Step(0.5f);
    // The pause doesn't stop this clock. With a normal delta of zero the model could not be turned
    // while the game is paused.
    const float dt = TimeHelper::unscaledDeltaTimeIgnorePause();
    ASSERT_GT(dt, 0.0f);
    viewer->OnRotateModel("bag", {2, 7});
    // The yaw falls by drag x times 5 times dt: with a dt of 0.5 it would go from 10 to 10 - 2 * 5
    // * 0.5 = 5 degrees. The 7 in the drag's y has no effect.
    EXPECT_EQ(a.object()->transform()->rotation(), Quaternion::Euler(0, 10 - 2 * 5.0f * dt, 0));
    viewer->OnRotateModel("other", {2, 0});  // unknown key: nothing
    EXPECT_EQ(a.object()->transform()->rotation(), Quaternion::Euler(0, 10 - 2 * 5.0f * dt, 0));
}

// Stands in for the camera controller and writes down the order of hide and show calls, so a
// doubled or lost call shows in the string.
class FakeRig : public CameraCtrl {
public:
    engine::Camera* uiCamera() override { return ui; }
    void HideMainCamera() override { calls += "hide "; }
    void ShowMainCamera() override { calls += "show "; }
    engine::Camera* ui = nullptr;
    std::string calls;
};

TEST(UISceneCtrl, StacksTheUICameraOnceAndHidesTheMainCameraWhileEnabled) {
    engine::World world;
    FakeRig rig;
    rig.ui = world.CreateObject("UICamera")->AddComponent<engine::Camera>();
    CameraCtrl::SetInstance(&rig);
    EXPECT_EQ(UISceneCtrl::Instance(), nullptr);
    SceneObject* menu = world.CreateObject("Menu");
    // Inactive until sceneCamera is set, because enabling the controller already reads it to stack
    // the UI camera.
    menu->SetActive(false);
    auto* sceneCamera = world.CreateObject("SceneCamera")->AddComponent<engine::Camera>();
    auto* ctrl = menu->AddComponent<UISceneCtrl>();
    ctrl->sceneCamera = sceneCamera;
    menu->SetActive(true);
    EXPECT_EQ(UISceneCtrl::Instance(), ctrl);
    ASSERT_EQ(sceneCamera->cameraStack.size(), 1u);
    EXPECT_EQ(sceneCamera->cameraStack[0].Get(), rig.ui);
    EXPECT_EQ(rig.calls, "hide ");
    // Each disable is answered with a show and each enable with a hide, but the stack still holds
    // one entry: enabling again must not add the UI camera twice.
    ctrl->SetEnabled(false);
    ctrl->SetEnabled(true);
    EXPECT_EQ(sceneCamera->cameraStack.size(), 1u);
    EXPECT_EQ(rig.calls, "hide show hide ");
    // Destroying an enabled controller also runs its disable, so the main camera comes back and
    // the instance is cleared.
    world.DestroyImmediate(menu);
    EXPECT_EQ(rig.calls, "hide show hide show ");
    EXPECT_EQ(UISceneCtrl::Instance(), nullptr);
    // The rig is a local of this test, so the static pointer to it has to go before the test
    // returns.
    CameraCtrl::SetInstance(nullptr);
}

}  // namespace
}  // namespace Module
