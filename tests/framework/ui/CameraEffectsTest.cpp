// Post effects on registered cameras, the depth scan, the probe test: their logic and values, read
// from what the cameras' image hooks and the blits recorded (nothing is drawn).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabAsset.h"
#include "engine/core/Camera.h"
#include "engine/core/Graphics.h"
#include "engine/core/LightProbes.h"
#include "engine/core/Log.h"
#include "engine/core/Shader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/CameraController.h"
#include "framework/ui/GameCamera.h"
#include "framework/ui/PostProcessingBase.h"
#include "framework/ui/ScreenDepthScan.h"
#include "framework/ui/ShaderTestProbe.h"

namespace Module {
namespace {

using engine::Camera;
using engine::Graphics;

// An effect that blurs through its material and runs its course after `frames` rendered images.
class TestBlur final : public PostProcessingBase {
public:
    // The material is made straight from a shader name, without GenerateMaterial and its support
    // check.
    explicit TestBlur(PostProcessID id, int32_t frames = 2) : PostProcessingBase(id), frames_(frames) {
        material = std::make_shared<engine::Material>("Hidden/TestBlur");
    }
    // Counts images, not frames: two cameras in one frame deliver two images, so an effect made
    // with 2 is complete after a single world step.
    bool isComplete() const override { return rendered >= frames_; }
    void OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dest) override {
        ++rendered;
        // The strength has to be in the material before the blit, because the tests read it back
        // from the values recorded with that blit.
        material->SetFloat("_Strength", strength);
        Graphics::Blit(src, dest, material.get());
    }
    void Play(const std::vector<std::any>& args) override {
        ++plays;
        // The argument must hold a float exactly; any_cast throws std::bad_any_cast for a double,
        // hence 0.75f in the calls. Without arguments the strength keeps its value.
        if (!args.empty()) strength = std::any_cast<float>(args[0]);
    }
    void Stop() override { ++stops; }

    int32_t rendered = 0, plays = 0, stops = 0;
    float strength = 0;

private:
    int32_t frames_;
};

// Gives each test its own world and clears the static state the tests share: the controller with
// its effect classes, the shader table, the light probe source and the list of recorded blits.
class CameraEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetFixedDeltaTime(0);
        Graphics::Clear();
    }
    void TearDown() override {
        // The world goes first, because a dying GameCamera takes its name out of the controller's
        // list. HasInstance keeps the teardown from creating a controller only to dispose of it.
        world.reset();
        if (CameraController::HasInstance()) CameraController::Instance().Dispose();
        CameraController::ClearEffectClasses();
        engine::Shader::Reset();
        engine::LightProbes::SetSource(nullptr);
        Graphics::Clear();
    }
    // Adds the Camera ahead of the GameCamera, which refers to the Camera on its own object. The
    // world owns the object, so the returned pointer is good only until that object or the world
    // is destroyed.
    GameCamera* Cam(const std::string& name) {
        engine::SceneObject* o = world->CreateObject(name);
        o->AddComponent<Camera>();
        return o->AddComponent<GameCamera>();
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

TEST_F(CameraEffectsTest, EffectClassesAreBuiltByName) {
    std::string given;
    // The class is registered under the prefix CameraEffect. plus the effect's name, while the
    // builder receives the bare name, here Bloom.
    CameraController::RegisterEffectClass("CameraEffect.Bloom", [&](const std::string& idText) {
        given = idText;
        return std::make_shared<TestBlur>(PostProcessID::Bloom);
    });
    auto& controller = CameraController::Instance();
    const std::shared_ptr<PostProcessingBase> bloom = controller.CreatCamera(PostProcessID::Bloom);
    ASSERT_NE(bloom, nullptr);
    EXPECT_EQ(given, "Bloom");
    EXPECT_EQ(bloom->name, PostProcessID::Bloom);
    EXPECT_TRUE(bloom->cameraList.empty());
    // No class is registered for this id, so the result is null.
    EXPECT_EQ(controller.CreatCamera(PostProcessID::WaterWave), nullptr);
    // GetPostProcessing answers from this table, so the effect is entered here by hand; an id
    // without an entry gives null.
    controller.m_effDic[PostProcessID::Bloom] = bloom;
    EXPECT_EQ(controller.GetPostProcessing<TestBlur>(PostProcessID::Bloom), bloom.get());
    EXPECT_EQ(controller.GetPostProcessing<TestBlur>(PostProcessID::RadiaBlur), nullptr);
}

TEST_F(CameraEffectsTest, GameCamerasRegisterOnceByNameAndStartDisabled) {
    GameCamera* first = Cam("FxCam");
    EXPECT_FALSE(first->enabled());
    EXPECT_EQ(first->camera.Get(), first->GetComponent<Camera>());
    auto& cameras = CameraController::Instance().cameraList;
    EXPECT_EQ(cameras.at("FxCam").Get(), first);
    GameCamera* second = Cam("FxCam");
    // The second camera has the same name and is refused; the first keeps the entry.
    EXPECT_EQ(cameras.at("FxCam").Get(), first);
    world->DestroyImmediate(second->gameObject());
    EXPECT_EQ(cameras.at("FxCam").Get(), first);  // the refused one leaves the name alone
    world->DestroyImmediate(first->gameObject());
    EXPECT_EQ(cameras.count("FxCam"), 0u);
}

TEST_F(CameraEffectsTest, OneEffectPlaysOnItsCamerasUntilItCompletes) {
    auto blur = std::make_shared<TestBlur>(PostProcessID::RadiaBlur, 2);
    auto other = std::make_shared<TestBlur>(PostProcessID::Bloom);
    auto& controller = CameraController::Instance();
    controller.m_effDic[PostProcessID::RadiaBlur] = blur;
    controller.m_effDic[PostProcessID::Bloom] = other;
    GameCamera* a = Cam("CamA");
    GameCamera* b = Cam("CamB");
    // Both cameras start disabled, so this frame hands no image to an effect and records no blit.
    world->Step(0.1f);
    EXPECT_TRUE(a->GetComponent<Camera>()->lastEffects().empty());
    EXPECT_TRUE(Graphics::blits().empty());

    // The braces become the effect's argument list, one float that Play stores as the strength.
    controller.Play(std::vector<std::string>{"CamA", "CamB"}, PostProcessID::RadiaBlur, {0.75f});
    EXPECT_TRUE(controller.isPlaying());
    EXPECT_EQ(controller.currentEffect(), blur.get());
    EXPECT_TRUE(a->enabled() && b->enabled());
    EXPECT_EQ(blur->cameraList.size(), 2u);
    EXPECT_EQ(blur->plays, 1);
    EXPECT_EQ(blur->strength, 0.75f);
    // Playing: a second effect, or the same one again, changes nothing.
    controller.Play(a, PostProcessID::Bloom);
    controller.Play(a, PostProcessID::RadiaBlur);
    EXPECT_EQ(controller.currentEffect(), blur.get());
    EXPECT_EQ(other->plays, 0);
    EXPECT_EQ(blur->plays, 1);

    world->Step(0.1f);  // both cameras hand their image to the effect: it has run its course
    // lastEffects lists the ids of the components whose image hook ran in the camera's last frame;
    // here that is the GameCamera itself.
    EXPECT_EQ(a->GetComponent<Camera>()->lastEffects(), (std::vector<engine::ObjectId>{a->Id()}));
    ASSERT_EQ(Graphics::blits().size(), 2u);
    EXPECT_EQ(Graphics::blits()[0].material, "Hidden/TestBlur");
    EXPECT_EQ(Graphics::blits()[0].values->GetFloat("_Strength"), 0.75f);
    // Camera A brings the count to 1 and camera B to 2, which completes the effect. It is stopped
    // once, not once per camera, and both cameras are released and disabled.
    EXPECT_EQ(blur->stops, 1);
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_EQ(controller.currentEffect(), nullptr);
    EXPECT_FALSE(a->enabled() || b->enabled());
    EXPECT_TRUE(blur->cameraList.empty());
    world->Step(0.1f);
    EXPECT_TRUE(a->GetComponent<Camera>()->lastEffects().empty());
    EXPECT_EQ(Graphics::blits().size(), 2u);

    // The next effect may play now; Stop ends it at once.
    controller.Play(b, PostProcessID::Bloom);
    EXPECT_EQ(controller.currentEffect(), other.get());
    // No frame has run since Play, so the end comes from this call and not from the effect's image
    // count.
    controller.Stop();
    EXPECT_EQ(other->stops, 1);
    EXPECT_FALSE(b->enabled());
    EXPECT_FALSE(controller.isPlaying());
}

TEST_F(CameraEffectsTest, UnknownEffectsAndCameraNamesPlayNothing) {
    auto& controller = CameraController::Instance();
    auto blur = std::make_shared<TestBlur>(PostProcessID::RadiaBlur);
    controller.m_effDic[PostProcessID::RadiaBlur] = blur;
    GameCamera* a = Cam("CamA");
    engine::LogCapture log;
    // This id has no entry in m_effDic, so the call neither starts anything nor enables the
    // camera.
    controller.Play(a, PostProcessID::GoisBulr);
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_FALSE(a->enabled());
    controller.Play("Nobody", PostProcessID::RadiaBlur);
    // One unknown name cancels the whole call: CamA exists, yet it stays disabled and the effect's
    // Play is not reached.
    controller.Play(std::vector<std::string>{"CamA", "Nobody"}, PostProcessID::RadiaBlur);
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_FALSE(a->enabled());
    EXPECT_EQ(blur->plays, 0);
    EXPECT_TRUE(log.HasError("Nobody"));
    // A camera enabled by hand with no effect current passes its image through unchanged.
    a->SetEnabled(true);
    world->Step(0.1f);
    ASSERT_EQ(Graphics::blits().size(), 1u);
    // An empty material name in the record stands for a plain copy.
    EXPECT_EQ(Graphics::blits()[0].material, "");
}

TEST_F(CameraEffectsTest, CameraTemplatesAreInstantiatedUnderAParentOrAtAPoint) {
    std::string error;
    auto prefab = engine::PrefabAsset::FromJson(
        "FxRig", {{"name", "FxRig"}, {"transform", {{"position", {1, 2, 3}}, {"rotation", {0, 90, 0}}}}}, error);
    ASSERT_NE(prefab, nullptr) << error;
    auto& controller = CameraController::Instance();
    controller.m_prefab["FxRig"] = prefab;
    engine::SceneObject* parent = world->CreateObject("Rig");
    parent->transform()->SetPosition({10, 0, 0});
    // Under a parent the template keeps its own local position: (1, 2, 3) stays local although the
    // parent stands at (10, 0, 0).
    engine::Transform* under = controller.GetCameraPrefab<engine::Transform>("FxRig", parent->transform());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->parent(), parent->transform());
    EXPECT_EQ(under->localPosition(), (engine::Vector3{1, 2, 3}));
    // At a point the template's own placement is replaced: the position is the one given and its
    // 90 degree turn becomes the identity.
    engine::Transform* at = controller.GetCameraPrefab<engine::Transform>("FxRig", engine::Vector3{5, 5, 5});
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->position(), (engine::Vector3{5, 5, 5}));
    EXPECT_EQ(at->rotation(), engine::Quaternion::identity());
    engine::LogCapture log;
    EXPECT_EQ(controller.GetCameraPrefab<engine::Transform>("None", parent->transform()), nullptr);
    // The template exists but has no Camera, so asking for one also gives null.
    EXPECT_EQ(controller.GetCameraPrefab<Camera>("FxRig", parent->transform()), nullptr);
    EXPECT_TRUE(log.HasError("None"));
}

TEST_F(CameraEffectsTest, GenerateMaterialNeedsASupportedShader) {
    EXPECT_EQ(PostProcessingBase::GenerateMaterial(nullptr), nullptr);
    const auto shader = engine::Shader::Find("Hidden/RadiaBlur");
    ASSERT_NE(shader, nullptr);
    // Find hands out one shared shader per name, whereas GenerateMaterial below makes a new
    // material on each call, so two effects using the same shader do not overwrite each other's
    // values.
    EXPECT_EQ(engine::Shader::Find("Hidden/RadiaBlur"), shader);
    EXPECT_EQ(engine::Shader::Find(""), nullptr);
    const auto material = PostProcessingBase::GenerateMaterial(shader.get());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), "Hidden/RadiaBlur");
    EXPECT_NE(PostProcessingBase::GenerateMaterial(shader.get()), material);
    // Changes the shader already found above, so the same pointer that gave a material before now
    // gives null.
    engine::Shader::SetSupported("Hidden/RadiaBlur", false);
    EXPECT_EQ(PostProcessingBase::GenerateMaterial(shader.get()), nullptr);
}

TEST_F(CameraEffectsTest, DepthScanValues) {
    struct Case {
        float scanValue, sent;
    };
    // The value sent is 1 - scanValue with a ceiling of 0.95: 0.85 gives 0.15, 0 would give 1 and
    // is cut to 0.95, and -2 would give 3 and is cut as well. Very close to 1 the result jumps to
    // 1: 0.9996 leaves only 0.0004 and sends 1, while 0.999 still sends 0.001.
    for (const Case& c : std::vector<Case>{{1, 1}, {0.85f, 0.15f}, {0, 0.95f}, {0.9996f, 1}, {0.999f, 0.001f}, {-2, 0.95f}}) {
        EXPECT_NEAR(ScreenDepthScan::ShaderScanValue(c.scanValue), c.sent, 1e-6f) << c.scanValue;
    }
}

TEST_F(CameraEffectsTest, DepthScanTurnsOnTheDepthTextureAndDrawsThroughItsMaterial) {
    engine::SceneObject* o = world->CreateObject("Main");
    // The object stays inactive while it is put together, so the camera already has its motion
    // vector mode when the scan is enabled.
    o->SetActive(false);
    auto* camera = o->AddComponent<Camera>();
    camera->depthTextureMode = engine::DepthTextureMode::MotionVectors;
    auto* scan = o->AddComponent<ScreenDepthScan>();
    scan->scanLineColor = engine::Color::red();
    o->SetActive(true);
    EXPECT_EQ(scan->currentCamera.Get(), camera);
    // Depth is added as a flag; the mode the camera had before must survive.
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::MotionVectors | engine::DepthTextureMode::Depth);
    ASSERT_NE(scan->postEffectMat, nullptr);
    world->Step(0.1f);
    ASSERT_EQ(Graphics::blits().size(), 1u);
    const engine::BlitRecord& blit = Graphics::blits()[0];
    EXPECT_EQ(blit.material, ScreenDepthScan::kShader);
    // The test sets no scan value, so this is the default one after conversion; 0.15 is what 0.85
    // gives in the table above.
    EXPECT_NEAR(blit.values->GetFloat("_ScanValue"), 0.15f, 1e-6f);
    EXPECT_EQ(blit.values->GetFloat("_ScanLineWidth"), 0.02f);
    EXPECT_EQ(blit.values->GetFloat("_ScanLightStrength"), 10.0f);
    EXPECT_EQ(blit.values->GetColor("_ScanLineColor"), engine::Color::red());
    EXPECT_EQ(camera->lastEffects(), (std::vector<engine::ObjectId>{scan->Id()}));
    scan->SetEnabled(false);
    // Disabling takes back only the Depth flag, and the following frame adds no blit.
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::MotionVectors);
    world->Step(0.1f);
    EXPECT_EQ(Graphics::blits().size(), 1u);
}

TEST_F(CameraEffectsTest, DepthScanWithoutItsShaderCopiesTheImage) {
    // Has to come before the component is added, since the scan already has, or lacks, its
    // material right after AddComponent.
    engine::Shader::SetSupported(ScreenDepthScan::kShader, false);
    engine::SceneObject* o = world->CreateObject("Main");
    o->AddComponent<Camera>();
    auto* scan = o->AddComponent<ScreenDepthScan>();
    EXPECT_EQ(scan->postEffectMat, nullptr);
    world->Step(0.1f);
    ASSERT_EQ(Graphics::blits().size(), 1u);
    EXPECT_EQ(Graphics::blits()[0].material, "");
    // A copy without a material has no values to record, so the pointer is null.
    EXPECT_EQ(Graphics::blits()[0].values, nullptr);
}

engine::SphericalHarmonicsL2 Probe() {
    engine::SphericalHarmonicsL2 sh;
    // Gives all 27 coefficients different values, 0.01 * (k + 1) + c, so that a swapped channel or
    // index shows up: sh(1, 3) is 1.04 and sh(2, 6) is 2.07.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 9; ++k) sh(c, k) = 0.01f * static_cast<float>(k + 1) + static_cast<float>(c);
    return sh;
}

TEST_F(CameraEffectsTest, ProbeLightDirectionFromTheAnchorsProbe) {
    std::vector<engine::Vector3> asked;
    // Records where the light is sampled, so the test can tell the object's own position from the
    // anchor's.
    engine::LightProbes::SetSource([&](engine::Vector3 p) {
        asked.push_back(p);
        return Probe();
    });
    engine::SceneObject* o = world->CreateObject("Mesh");
    o->transform()->SetPosition({1, 0, 0});
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("Test/Probe"));
    auto* probe = o->AddComponent<ShaderTestProbe>();
    world->Step(0.1f);
    // The component works on the renderer's own material, and the direction is read back from
    // there below.
    EXPECT_EQ(probe->mat, renderer->material());
    const engine::SphericalHarmonicsL2 sh = Probe();
    const float k = 2.956793f;
    // The direction comes from channel 0 alone, with coefficients 3, 1 and 2 as x, y and z. The
    // factor k scales all three and is passed on unscaled in w.
    const engine::Vector4 expected{sh(0, 3) / ShaderTestProbe::BAND1_FACTOR * k, sh(0, 1) / ShaderTestProbe::BAND1_FACTOR * k,
                                   sh(0, 2) / ShaderTestProbe::BAND1_FACTOR * k, k};
    const engine::Vector4 dir = renderer->material()->GetVector("_LightDir");
    EXPECT_FLOAT_EQ(dir.x, expected.x);
    EXPECT_FLOAT_EQ(dir.y, expected.y);
    EXPECT_FLOAT_EQ(dir.z, expected.z);
    EXPECT_FLOAT_EQ(dir.w, expected.w);
    ASSERT_EQ(asked.size(), 1u);
    // Without an anchor the object's own position is sampled, once in this frame.
    EXPECT_EQ(asked[0], (engine::Vector3{1, 0, 0}));
    engine::SceneObject* anchor = world->CreateObject("Anchor");
    anchor->transform()->SetPosition({0, 4, 0});
    // From here on the anchor's position replaces the object's.
    renderer->probeAnchor = anchor->transform();
    world->Step(0.1f);
    EXPECT_EQ(asked.back(), (engine::Vector3{0, 4, 0}));
}

TEST_F(CameraEffectsTest, ProbeRawDataAndShaderConstants) {
    const engine::SphericalHarmonicsL2 sh = Probe();
    const auto raw = ShaderTestProbe::GetRawData(ShaderTestProbe::GetScaleData(sh)).sh9Data;
    // The divisor for each coefficient, in index order: one for band 0, three for band 1, five for
    // band 2. The odd indices carry a minus sign, so a lost sign fails the comparison below.
    const float factors[9] = {ShaderTestProbe::BAND0_FACTOR, -ShaderTestProbe::BAND1_FACTOR, ShaderTestProbe::BAND1_FACTOR,
                              -ShaderTestProbe::BAND1_FACTOR, ShaderTestProbe::BAND2_FACTOR_COMMON,
                              -ShaderTestProbe::BAND2_FACTOR_COMMON, ShaderTestProbe::BAND2_FACTOR_MO,
                              -ShaderTestProbe::BAND2_FACTOR_COMMON, ShaderTestProbe::BAND2_FACTOR_COMMON};
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_FLOAT_EQ(raw[k].x, sh(0, static_cast<int>(k)) / factors[k]) << k;
        EXPECT_FLOAT_EQ(raw[k].z, sh(2, static_cast<int>(k)) / factors[k]) << k;
    }
    engine::LogCapture log;
    const auto own = ShaderTestProbe::GetShaderConstants(sh);
    // Vectors 0 to 2 hold one channel each, here green: coefficients 3, 1 and 2, then coefficient
    // 0 less coefficient 6, which is 1.01 - 1.07 = -0.06.
    EXPECT_EQ(own[1], (engine::Vector4{sh(1, 3), sh(1, 1), sh(1, 2), sh(1, 0) - sh(1, 6)}));
    // The second group of three starts at index 3, so index 5 is blue; its third value is tripled,
    // 3 * 2.07 = 6.21.
    EXPECT_EQ(own[5], (engine::Vector4{sh(2, 4), sh(2, 5), 3 * sh(2, 6), sh(2, 7)}));
    // The last vector gathers coefficient 8 of all three channels and fills w with 1.
    EXPECT_EQ(own[6], (engine::Vector4{sh(0, 8), sh(1, 8), sh(2, 8), 1}));
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"7"}));
    const auto table = ShaderTestProbe::GetShaderConstantsByTable(sh);
    using P = ShaderTestProbe;
    // The table variant orders band 1 as 1, 2, 3 instead of 3, 1, 2, applies a factor to each
    // coefficient and does not subtract coefficient 6 in w. The two results therefore cannot be
    // exchanged value for value.
    EXPECT_EQ(table[0], (engine::Vector4{P::fc1 * sh(0, 1), P::fc1 * sh(0, 2), P::fc1 * sh(0, 3), P::fc0 * sh(0, 0)}));
    EXPECT_EQ(table[4], (engine::Vector4{P::fc2 * sh(1, 4), P::fc2 * sh(1, 5), P::fc3 * sh(1, 6), P::fc2 * sh(1, 7)}));
    EXPECT_EQ(table[6], (engine::Vector4{P::fc4 * sh(0, 8), P::fc4 * sh(1, 8), P::fc4 * sh(2, 8), 1}));
}

}  // namespace
}  // namespace Module
