// Screen, quality, device, cameras, render targets, materials, image effects and debug lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Device.h"
#include "engine/core/Graphics.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Screen is static state, so the test ends with a reset. The safe area starts 150 pixels in and is
// 2250 wide, which reaches the right edge at 2400.
TEST(Screen, PhoneDisplaySafeAreaOrientationAndSleep) {
    Screen::SetDisplay(2400, 1080);
    Screen::SetSafeArea({150, 0, 2250, 1080});
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FLOAT_EQ(Screen::safeArea().width, 2250.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(static_cast<int>(Screen::orientation()), 4);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    Screen::SetResolution(1280, 576, true);
    // The resolution set here changes the width that is reported, while currentResolution() goes
    // on describing the display.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2400, 1080, 60}));
    // A width of zero is turned down as a whole and the earlier 1280 stays.
    Screen::SetResolution(0, 10, true);  // refused
    EXPECT_EQ(Screen::width(), 1280);
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1920);
}

TEST(QualitySettings, LevelsClampAndTheFrameRateIsKept) {
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // Levels run from 0 to 2, so 7 becomes 2.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetTargetFrameRate(60);
    EXPECT_EQ(QualitySettings::targetFrameRate(), 60);
    DeviceInfo info;
    info.memoryMB = 5731;
    info.graphicsMemoryMB = 2048;
    info.cpuMHz = 2400;
    Device::Set(info);
    EXPECT_EQ(Device::Info().graphicsMemoryMB, 2048);
    Device::Reset();
    QualitySettings::Reset();
    // -1 is the value without a frame rate set, so the 60 from above is gone.
    EXPECT_EQ(QualitySettings::targetFrameRate(), -1);
}

// The camera stands at (0, 1, -10) and looks along +z with its default field of view, whose upper
// half is 30 degrees.
TEST(Camera, WorldAndScreenPointsRoundTrip) {
    World world;
    Screen::SetDisplay(1920, 1080);
    SceneObject* o = world.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    Camera* cam = o->AddComponent<Camera>();
    o->transform()->SetPosition({0, 1, -10});
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_NEAR(cam->aspect(), 16.0f / 9.0f, 1e-6f);
    // This point lies on the camera's axis, so it lands in the middle of the 1920 by 1080 screen.
    // The z of a screen point is the distance in front of the camera, here 10.
    const Vector3 centre = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 960.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // The top edge at 10 m: tan(30 degrees) * 10 above the axis.
    const Vector3 top = cam->WorldToScreenPoint({0, 1 + std::tan(30.0f * Mathf::Deg2Rad) * 10, 0});
    EXPECT_NEAR(top.y, 1080.0f, 1e-2f);
    const Vector3 p{2, 3, 4};
    const Vector3 s = cam->WorldToScreenPoint(p);
    // The way back works because the screen point carries its depth in z; x and y alone would fit
    // a whole ray.
    EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(s), p), 0.0f, 1e-3f);
    const Ray ray = cam->ScreenPointToRay(s);
    // The direction is measured from the ray's own origin, so the check holds wherever along the
    // line the ray starts. A dot product of 1 means that the two directions agree.
    const Vector3 toP = (p - ray.origin).normalized();
    EXPECT_NEAR(Vector3::Dot(toP, ray.direction), 1.0f, 1e-5f);
    // Orthographic: the view is 2 * size high.
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // Size 5 is half the height. With the axis at y = 1 the top edge is at y = 6, whatever the
    // distance.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 6, 0}).y, 1080.0f, 1e-2f);
    // Orthographic rays are parallel, so even a pixel far from the centre looks straight ahead.
    EXPECT_EQ(cam->ScreenPointToRay({100, 100, 0}).direction, Vector3::forward());
    // A target texture sets the pixel size.
    cam->targetTexture = std::make_shared<RenderTexture>("RenderTexture/Bag", 512, 512);
    EXPECT_EQ(cam->pixelWidth(), 512);
    // 512 / 512 replaces the 16:9 of the screen.
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

// An image effect that works by sitting on the same object as the camera. It sets its material's
// values before the blit, and the test finds them again through the blit record.
class ScanEffect : public Behaviour, public IImageEffect {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>("DepthTexture/ScreenDepthScan");
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        material->SetFloat("_ScanValue", 0.15f);
        material->SetColor("_ScanLineColor", Color::white());
        Graphics::Blit(source, destination, material.get());
    }
};

TEST(Camera, EachFrameRendersBaseCamerasThroughTheirEffectsAndTheirStack) {
    World world;
    // Blits are recorded in static state, so older ones would spoil the count below.
    Graphics::Clear();
    SceneObject* base = world.CreateObject("Scene");
    Camera* cam = base->AddComponent<Camera>();
    ScanEffect* effect = base->AddComponent<ScanEffect>();
    SceneObject* ui = world.CreateObject("2D");
    Camera* overlay = ui->AddComponent<Camera>();
    overlay->renderType = CameraRenderType::Overlay;
    cam->cameraStack.push_back(overlay);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(cam->renderCount(), 2);
    // The overlay camera is drawn as part of the base camera's stack, once per frame, and not a
    // second time on its own.
    EXPECT_EQ(overlay->renderCount(), 2);
    EXPECT_EQ(cam->lastEffects(), std::vector<ObjectId>{effect->Id()});
    // One effect over two frames gives two blits.
    ASSERT_EQ(Graphics::blits().size(), 2u);
    const BlitRecord& b = Graphics::blits().back();
    EXPECT_EQ(b.material, "DepthTexture/ScreenDepthScan");
    EXPECT_FLOAT_EQ(b.values->GetFloat("_ScanValue"), 0.15f);
    EXPECT_EQ(b.values->GetColor("_ScanLineColor"), Color::white());
    EXPECT_TRUE(b.values->HasProperty("_ScanValue"));
    EXPECT_FALSE(b.values->HasProperty("_Missing"));
    // A disabled effect does not run; a disabled camera does not render.
    effect->SetEnabled(false);
    world.Step(0.1f);
    EXPECT_TRUE(cam->lastEffects().empty());
    cam->SetEnabled(false);
    world.Step(0.1f);
    // The third frame still rendered, just without the effect; the fourth did not. The overlay
    // stops at 3 too, although it is itself enabled, because its base camera no longer draws it.
    EXPECT_EQ(cam->renderCount(), 3);
    EXPECT_EQ(overlay->renderCount(), 3);
    Graphics::Clear();
}

TEST(DebugDraw, LinesReachTheRecordAndTheSink) {
    DebugDraw::Clear();
    int seen = 0;
    // The sink holds a reference to the local `seen`, so it must be removed before the test
    // returns.
    DebugDraw::SetSink([&](const DebugLine&) { ++seen; });
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red());
    DebugDraw::DrawRay({0, 0, 0}, {0, 2, 0});
    ASSERT_EQ(DebugDraw::lines().size(), 2u);
    // A ray is given by start and direction and stored as a line. Starting at the origin, its end
    // equals the direction.
    EXPECT_EQ(DebugDraw::lines()[1].end, (Vector3{0, 2, 0}));
    EXPECT_EQ(seen, 2);
    DebugDraw::SetSink(nullptr);
    DebugDraw::Clear();
    EXPECT_TRUE(DebugDraw::lines().empty());
}

}  // namespace
}  // namespace engine
