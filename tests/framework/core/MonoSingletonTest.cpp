/*
 * Checks how Instance() finds a component in the current world, caches it and lets go of it. A
 * lookup takes the first active component in scene order, and the cached one then wins until it is
 * destroyed or the application quits. Creating another component while one is cached moves the new
 * object to the keep-alive scene. The fixture builds a new world for each test.
 */
#include "framework/core/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Module {
namespace {

class Manager : public MonoSingleton<Manager> {};

struct MonoSingletonTest : ::testing::Test {
    MonoSingletonTest() { engine::Time::SetFixedDeltaTime(0.0f); }
    engine::World world;
};

// Uses no fixture, so no world exists during the call.
TEST(MonoSingletonNoWorld, InstanceIsEmptyOutsideAWorld) { EXPECT_EQ(Manager::Instance(), nullptr); }

TEST_F(MonoSingletonTest, InstanceIsEmptyWithoutSuchAComponent) {
    world.CreateObject("Empty");
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, InstanceIsTheFirstActiveComponentAndStaysCached) {
    engine::SceneObject* hidden = world.CreateObject("Hidden");
    hidden->AddComponent<Manager>();
    // The lookup skips inactive objects, so the later "First" is found although "Hidden" comes
    // before it.
    hidden->SetActive(false);
    Manager* first = world.CreateObject("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);

    hidden->SetActive(true);  // now earlier in the scene, but the cache holds
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(MonoSingletonTest, InstanceLooksTheComponentUpAgainAfterItWasDestroyed) {
    Manager* first = world.CreateObject("First")->AddComponent<Manager>();
    Manager* second = world.CreateObject("Second")->AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), first);

    // Takes effect at once, so the next call has to search again and finds the second component.
    world.DestroyImmediate(first->gameObject());
    EXPECT_EQ(Manager::Instance(), second);

    engine::Destroy(second);  // deferred: it still counts until the end of the frame
    EXPECT_EQ(Manager::Instance(), second);
    world.Step(0.1f);
    EXPECT_EQ(Manager::Instance(), nullptr);

    // An empty result is not remembered, so a component created later is found.
    Manager* third = world.CreateObject("Third")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), third);
}

TEST_F(MonoSingletonTest, TheCacheIsClearedWhenTheApplicationQuits) {
    Manager* only = world.CreateObject("Only")->AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), only);
    // Deactivating makes the clearing visible: an active component would simply be found again
    // after the quit.
    only->gameObject()->SetActive(false);
    EXPECT_EQ(Manager::Instance(), only);  // cached, though no longer found by a lookup

    world.SendApplicationQuit();
    EXPECT_EQ(Manager::Instance(), nullptr);

    world.Shutdown();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, ACreationWhileAnInstanceIsCachedKeepsTheNewObjectAlive) {
    Manager* first = world.CreateObject("First")->AddComponent<Manager>();
    EXPECT_EQ(first->gameObject()->scene(), world.GetActiveScene());  // nothing cached at its creation

    // This call fills the cache, which is what changes the outcome of the next creation.
    ASSERT_EQ(Manager::Instance(), first);
    Manager* second = world.CreateObject("Second")->AddComponent<Manager>();
    EXPECT_EQ(second->gameObject()->scene(), world.keepAliveScene());
    EXPECT_EQ(Manager::Instance(), first);  // the creation does not take over the cache
}

}  // namespace
}  // namespace Module
