// The visibility phase: a renderer entering and leaving the views of the enabled cameras, and
// the handlers on its object that hear it.
#include "engine/render/IVisibilityHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// One record shared by each Glint in the process. It outlives a test's world, so SetUp must clear
// it or the previous test's calls would show up in the next one.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Handler that notes each call with its object's name, and can destroy its own object from inside
// the call.
class Glint final : public Behaviour, public IVisibilityHandler {
public:
    bool inCamera = false;
    bool destroyOnSight = false;
    void OnBecameVisible() override {
        inCamera = true;
        // The name is recorded before the destruction below, since gameObject() can't be used
        // after it.
        Heard().push_back(gameObject()->name() + " visible");
        if (destroyOnSight) DestroyImmediate(gameObject());
    }
    void OnBecameInvisible() override {
        inCamera = false;
        Heard().push_back(gameObject()->name() + " invisible");
    }
};

class VisibilityTest : public ::testing::Test {
public:
    void SetUp() override {
        Heard().clear();
        SceneObject* eye = world->CreateObject("Eye");
        camera = eye->AddComponent<Camera>();
        camera->SetAspect(1.0f);
        camera->fieldOfView = 90.0f;  // sees |x| <= z and |y| <= z
    }
    void TearDown() override {
        world.reset();
        Time::Reset();
    }

    // Places a box of size 1, half a unit to each side of the given point, with a Glint on the
    // same object to hear the renderer. The world owns the result.
    MeshRenderer* Prop(const std::string& name, Vector3 at) {
        SceneObject* o = world->CreateObject(name);
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->localBounds = Bounds(Vector3::zero(), {1, 1, 1});
        o->AddComponent<Glint>();
        return r;
    }

    void Step() { world->Step(0.1f); }

    std::unique_ptr<World> world = std::make_unique<World>();
    Camera* camera = nullptr;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheView) {
    struct Row {
        const char* what;
        Vector3 at;
        bool visible;
    };
    // The camera stays at the origin looking along +z, and the prop alone moves. The box counts,
    // not its centre: at x = 10.4, z = 10 it spans 9.9 to 10.9 and still touches the side plane,
    // while at z = -0.6 it ends at -0.1, short of the near plane.
    MeshRenderer* r = Prop("Jar", {0, 0, 10});
    const Row rows[] = {
        {"ahead", {0, 0, 10}, true},
        {"still ahead: no new call", {1, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"beside, out of the side planes", {20, 0, 10}, false},
        {"straddling the side plane", {10.4f, 0, 10}, true},
        {"beyond the far plane", {0, 0, 2000}, false},
        {"nearer than the near plane", {0, 0, 0.1f}, true},  // the box reaches past 0.3
        {"inside the near plane entirely", {0, 0, -0.6f}, false},
        {"above", {0, 30, 10}, false},
        {"back in view", {0, 0, 5}, true},
    };
    std::vector<std::string> expected;
    bool was = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        r->transform()->SetPosition(row.at);
        Step();
        EXPECT_EQ(r->isVisible(), row.visible);
        EXPECT_EQ(r->GetComponent<Glint>()->inCamera, row.visible);
        // A call is expected only where visibility differs from the row before. Starting from not
        // visible, the ten rows give seven calls, beginning and ending with "Jar visible".
        if (row.visible != was) expected.push_back(std::string("Jar ") + (row.visible ? "visible" : "invisible"));
        was = row.visible;
    }
    EXPECT_EQ(Heard(), expected);
}

TEST_F(VisibilityTest, DisabledRenderersCamerasAndCulledLayersSeeNothing) {
    MeshRenderer* r = Prop("Jar", {0, 0, 10});
    Step();
    ASSERT_TRUE(r->isVisible());
    r->SetEnabled(false);
    Step();
    EXPECT_FALSE(r->isVisible());
    r->SetEnabled(true);
    Step();
    EXPECT_TRUE(r->isVisible());
    camera->SetEnabled(false);
    Step();
    EXPECT_FALSE(r->isVisible());
    camera->SetEnabled(true);
    r->gameObject()->SetLayer(12);
    // Clears bit 12 alone, so the camera is enabled again and draws every layer but the prop's.
    camera->cullingMask = ~(1 << 12);
    Step();
    EXPECT_FALSE(r->isVisible());
    // A second camera that draws the layer and looks the other way round sees it.
    camera->cullingMask = -1;
    // Turned half round, the first camera now faces -z, away from the prop at z = 10.
    camera->transform()->SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_FALSE(r->isVisible());
    SceneObject* second = world->CreateObject("Second");
    // The new camera keeps the default position and rotation, so it faces the prop. Being seen by
    // one enabled camera is enough, even while the other looks away.
    second->AddComponent<Camera>()->orthographic = true;
    Step();
    EXPECT_TRUE(r->isVisible());
    r->gameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(r->isVisible());
    // Eight steps but six calls: the culled layer and the turned camera find the prop already
    // invisible, so they add nothing. Disabling the renderer and deactivating its object are both
    // heard as leaving the view.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Jar visible", "Jar invisible", "Jar visible", "Jar invisible",
                                                 "Jar visible", "Jar invisible"}));
}

TEST_F(VisibilityTest, AHandlerMayDestroyItsObject) {
    MeshRenderer* a = Prop("A", {0, 0, 10});
    // The first Glint removes the object in the middle of the visibility phase. The phase must
    // then skip the object's other handler and still go on to B. From that step on, the pointer a
    // is dangling and must not be used.
    a->GetComponent<Glint>()->destroyOnSight = true;
    a->gameObject()->AddComponent<Glint>();  // a second handler: not told once the object is gone
    MeshRenderer* b = Prop("B", {0, 0, 12});
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A visible", "B visible"}));
    EXPECT_TRUE(b->isVisible());
    Step();
    // B remains in view, so a second step adds no call.
    EXPECT_EQ(Heard().size(), 2u);
}

}  // namespace
}  // namespace engine
