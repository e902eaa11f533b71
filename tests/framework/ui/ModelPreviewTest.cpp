// The model preview's helpers: turning display models, the 3D creation point, the shared render
// targets and the radar chart's points.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/ui/AEUICommpont.h"
#include "framework/ui/AutoRotateModel.h"
#include "framework/ui/RenderTexture.h"
#include "framework/ui/UIRaderData.h"

namespace Module {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Checks small preview helpers that share no objects but do rely on static state: the time scale,
// the held creation point, the loaded render targets and the resource registry. Each test builds
// its own world or resources, and those that change the time scale or the registry put them back
// at the end, since a leftover value would carry over into later tests.
TEST(AutoRotateModel, TurnsActiveChildrenOnUnscaledTime) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0);
    engine::SceneObject* root = world.CreateObject("Models");
    auto* rotate = root->AddComponent<AutoRotateModel>();
    EXPECT_EQ(rotate->speed, 20.0f);
    engine::SceneObject* shown = world.CreateObject("Shown");
    shown->transform()->SetParent(root->transform());
    shown->transform()->SetEulerAngles({0, 10, 0});
    engine::SceneObject* hidden = world.CreateObject("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    engine::Time::SetTimeScale(0);  // a paused game still turns them
    world.Step(0.5f);
    world.Step(0.5f);
    // Two steps of 0.5 s at speed 20 make 20 degrees, taken off the starting 10, which leaves -10.
    // With scaled time the angle would have stayed at 10.
    EXPECT_EQ(shown->transform()->rotation(), Quaternion::Euler(0, 10 - 20.0f, 0));
    EXPECT_EQ(hidden->transform()->rotation(), Quaternion::identity());
    engine::Time::SetTimeScale(1);
}

TEST(AEUICommpont, FindsTheCreationPointAndLooksAgainOnceItIsGone) {
    engine::World world;
    EXPECT_EQ(AEUICommpont::creatPoint3d(), nullptr);
    // Builds the path UIRoot/3DParent/prefab, by which the point is found. It is called twice, to
    // offer a new point after the first is destroyed.
    auto make = [&] {
        engine::SceneObject* root = world.CreateObject("UIRoot");
        engine::SceneObject* parent = world.CreateObject("3DParent");
        parent->transform()->SetParent(root->transform());
        engine::SceneObject* point = world.CreateObject("prefab");
        point->transform()->SetParent(parent->transform());
        return point;
    };
    engine::SceneObject* first = make();
    EXPECT_EQ(AEUICommpont::creatPoint3d(), first->transform());
    first->SetActive(false);  // held while it lives
    EXPECT_EQ(AEUICommpont::creatPoint3d(), first->transform());
    // Destroying the root takes the point with it. The held reference must then read as null
    // instead of being returned, and the next call must search again.
    world.DestroyImmediate(world.Find("UIRoot"));
    EXPECT_EQ(AEUICommpont::creatPoint3d(), nullptr);
    engine::SceneObject* second = make();
    EXPECT_EQ(AEUICommpont::creatPoint3d(), second->transform());
    AEUICommpont::NetError();
    AEUICommpont::AdsError();
}

TEST(RenderTextureStatics, LoadTheBuiltInTargetsOnceAndRetryWhileMissing) {
    engine::LogCapture log;
    // The miss logs an error and is not remembered, so the same call succeeds once the target has
    // been registered.
    EXPECT_EQ(RenderTexture::commonTexture(), nullptr);
    EXPECT_TRUE(log.HasError("RenderTexture/Bag"));
    auto bag = std::make_shared<engine::RenderTexture>("Bag", 1024, 1024);
    auto video = std::make_shared<engine::RenderTexture>("Video", 1280, 720);
    engine::Resources::Register("RenderTexture/Bag", bag);
    engine::Resources::Register("RenderTexture/Video", video);
    EXPECT_EQ(RenderTexture::commonTexture(), bag);
    EXPECT_EQ(RenderTexture::videoTexture(), video);
    // With the registry emptied, the next call can only return the target kept from the earlier
    // load.
    engine::Resources::Reset();
    EXPECT_EQ(RenderTexture::commonTexture(), bag);  // kept once loaded
    // Drops the kept targets, so that they do not leak into other tests.
    RenderTexture::Reset();
    EXPECT_EQ(engine::Resources::Load<engine::RenderTexture>("RenderTexture/Bag"), nullptr);
    // The path now holds an int. A typed load has to check the stored type and give null, not hand
    // the object out as a texture.
    engine::Resources::Register("RenderTexture/Bag", std::make_shared<int>(3));
    EXPECT_EQ(engine::Resources::Load<engine::RenderTexture>("RenderTexture/Bag"), nullptr);  // another type
    engine::Resources::Reset();
}

TEST(UIRaderData, HoldsAValueOnABranch) {
    UIRaderData point(0.6f, GiftBranchType::Survival);
    EXPECT_EQ(point.value, 0.6f);
    EXPECT_EQ(point.giftType, GiftBranchType::Survival);
    point.value = 0.8f;
    EXPECT_EQ(point.value, 0.8f);
    // Pins the number behind the enumerator, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int32_t>(GiftBranchType::Technology), 4);
}

}  // namespace
}  // namespace Module
