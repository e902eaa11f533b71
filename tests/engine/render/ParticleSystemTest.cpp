// Particle systems: plays, delays, loops, stops and clears, and driving an effect by hand with
// Simulate over its children; the stored binding.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
public:
    void TearDown() override {
        // The world goes first, so its components are destroyed while the assets, the registry and
        // the time are still as the test left them.
        world.reset();
        Assets::Reset();
        ComponentRegistry::Reset();
        Time::Reset();
    }

    // A system on a new object (below parent when given), not playing on awake.
    ParticleSystem* Make(const char* name, ParticleSystem* parent = nullptr) {
        ConstructionScope scope(*world);  // fields before Awake
        SceneObject* o = world->CreateObject(name, parent ? parent->transform() : nullptr);
        auto* p = o->AddComponent<ParticleSystem>();
        // Playing on awake is the default, so without this the systems would start before a test
        // drives them.
        p->main.playOnAwake = false;
        return p;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(ParticleSystemTest, SimulateAdvancesTheSystemAndItsChildren) {
    ParticleSystem* root = Make("Hit");
    root->main.duration = 1.0f;
    root->main.loop = false;
    ParticleSystem* spark = Make("Spark", root);
    spark->main.duration = 2.0f;
    spark->main.startDelay = 0.5f;
    ParticleSystem* smoke = Make("Smoke", spark);
    smoke->main.duration = 0.4f;  // loops

    // The arguments are the seconds to advance, whether children follow, and whether to restart
    // first. Simulating leaves a system paused, and that is why the later world step does not move
    // it.
    root->Simulate(0, true, true);  // restart at time 0
    EXPECT_FLOAT_EQ(root->time(), 0.0f);
    EXPECT_TRUE(root->isPaused());
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FLOAT_EQ(spark->delayLeft(), 0.5f);

    // Continues from the time already reached. Smoke sits below Spark and not directly below the
    // root, so this also shows that the call reaches the whole subtree; Spark's delay does not
    // hold Smoke back.
    root->Simulate(0.7f, true, false);
    EXPECT_FLOAT_EQ(root->time(), 0.7f);
    EXPECT_FLOAT_EQ(spark->time(), 0.2f);  // after its 0.5 s delay
    EXPECT_NEAR(smoke->time(), 0.3f, 1e-5f);  // 0.7 mod 0.4
    EXPECT_EQ(root->particleCount(), 7);      // 10 a second

    // Frames do not move simulated systems.
    world->Step(0.5f);
    EXPECT_FLOAT_EQ(root->time(), 0.7f);

    // The root would reach 0.7 + 0.5 = 1.2 but stops at its duration of 1. Spark loops over 2
    // seconds and simply goes from 0.2 to 0.7.
    root->Simulate(0.5f, true, false);
    EXPECT_FLOAT_EQ(root->time(), 1.0f);  // the end of a cycle that does not loop
    EXPECT_FALSE(root->isEmitting());
    EXPECT_FLOAT_EQ(spark->time(), 0.7f);
    // Without children only the root moves.
    root->Simulate(0.1f, false, false);
    EXPECT_FLOAT_EQ(spark->time(), 0.7f);
    // A restart takes every system back to the start of a play.
    root->Simulate(0, true, true);
    EXPECT_FLOAT_EQ(root->time(), 0.0f);
    EXPECT_FLOAT_EQ(spark->time(), 0.0f);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_TRUE(root->isEmitting());
}

TEST_F(ParticleSystemTest, PlayRunsOnGameTimeUntilTheLastParticleDies) {
    ParticleSystem* p = Make("Muzzle");
    p->main.duration = 0.5f;
    p->main.loop = false;
    p->main.startLifetime = 0.3f;
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    world->Step(0.25f);
    EXPECT_FLOAT_EQ(p->time(), 0.25f);
    // At half speed the next step of 0.5 counts as 0.25, which takes the system from 0.25 to
    // exactly its duration of 0.5.
    Time::SetTimeScale(0.5f);
    world->Step(0.5f);
    EXPECT_FLOAT_EQ(p->time(), 0.5f);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());  // particles still alive
    // Particles live 0.3 seconds, so at time 0.5 those born after 0.2 are still there and keep the
    // system playing.
    EXPECT_GT(p->particleCount(), 0);
    // One second at half speed is 0.5 of game time, longer than the 0.3 that the youngest particle
    // can still live.
    world->Step(1.0f);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, StartDelayIsPickedBetweenItsEnds) {
    auto scripted = std::make_shared<ScriptedRandom>();
    // The scripted number is taken as the delay itself. Were it a fraction between the ends, the
    // delay would be 0.5 + 0.75 * 0.5 = 0.875.
    scripted->PushFloat(0.75f);
    Random::SetSource(scripted);
    ParticleSystem* p = Make("Dust");
    p->main.startDelay = MinMaxCurve(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(p->main.startDelay.constantMax, 1.0f);
    p->Play();
    EXPECT_FLOAT_EQ(p->delayLeft(), 0.75f);
    world->Step(0.5f);
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
    // The first step left 0.25 of the delay. This one uses that up and spends the remaining 0.25
    // playing, so no time is lost at the change.
    world->Step(0.5f);
    EXPECT_FLOAT_EQ(p->time(), 0.25f);
    // The random source is shared by all tests in the process, so the scripted one must not
    // outlive this test.
    Random::SetSource(nullptr);
}

TEST_F(ParticleSystemTest, StopClearAndPauseWithAndWithoutChildren) {
    ParticleSystem* root = Make("Fire");
    ParticleSystem* child = Make("Embers", root);
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    world->Step(0.5f);
    EXPECT_EQ(child->particleCount(), 5);
    root->Pause();
    // A paused system ignores this step, so after resuming the total is 1.0 and not 1.5.
    world->Step(0.5f);
    EXPECT_FLOAT_EQ(root->time(), 0.5f);
    root->Play();  // resumes
    world->Step(0.5f);
    EXPECT_FLOAT_EQ(root->time(), 1.0f);
    // Clears the root alone. The child has emitted for two unpaused steps of 0.5, which at 10 a
    // second makes 10 particles.
    root->Clear(false);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 10);
    root->Stop();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isEmitting());
    EXPECT_FLOAT_EQ(child->time(), 0.0f);
    EXPECT_EQ(child->particleCount(), 10);  // stopping only stops the emission
    EXPECT_TRUE(root->IsAlive());           // the child's particles live on
    // Without children only the root counts, and it is both stopped and empty.
    EXPECT_FALSE(root->IsAlive(false));
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(root->isStopped());
}

TEST_F(ParticleSystemTest, StoredSystemsReadTheirModulesAndPlayOnAwake) {
    // Must come before the prefabs are instantiated, because it makes the component type names in
    // them known. TearDown empties the registry again.
    RegisterRenderComponents();
    Assets::RegisterText("Assets/Bundles/Fx/Boom.prefab", R"({"name": "Boom", "components": [{"type": "ParticleSystem",
        "fields": {"main": {"duration": 1.5, "loop": false, "startDelay": [0.1, 0.2], "startLifetime": 0.5},
                   "emission": {"rateOverTime": 20}}}]})");
    SceneObject* boom = Assets::Instantiate("Assets/Bundles/Fx/Boom.prefab", nullptr);
    ASSERT_NE(boom, nullptr);
    auto* p = boom->GetComponent<ParticleSystem>();
    // A pair of numbers for the delay is read as the two ends of its range, so the longest wait
    // plus one cycle is 1.5 + 0.2 = 1.7.
    EXPECT_FLOAT_EQ(p->main.duration + p->main.startDelay.constantMax, 1.7f);
    EXPECT_FALSE(p->main.loop);
    EXPECT_FLOAT_EQ(p->emission.rateOverTime, 20.0f);
    EXPECT_TRUE(p->isPlaying());  // playOnAwake
    Assets::RegisterText("Assets/Bundles/Fx/Bad.prefab", R"({"name": "Bad", "components": [{"type": "ParticleSystem",
        "fields": {"main": {"duraton": 1.5}}}]})");
    LogCapture log;
    SceneObject* bad = Assets::Instantiate("Assets/Bundles/Fx/Bad.prefab", nullptr);
    // The misspelt key is refused (reported), the system keeps its defaults.
    EXPECT_TRUE(log.HasError("ParticleSystem.main"));
    ASSERT_NE(bad, nullptr);
    // A refused module does not cost the object its component: the prefab still loads, with the
    // default duration of 5.
    EXPECT_FLOAT_EQ(bad->GetComponent<ParticleSystem>()->main.duration, 5.0f);
}

}  // namespace
}  // namespace engine
