/*
 * Loads scene files into a running world and checks which scenes and objects exist afterwards.
 * Loading and unloading are both requests that take effect on the next step, so the tests step
 * once before looking. A scene reference is checked at each stage: before activation, while
 * loaded, after unloading and after its world has ended.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "AssetTestFolder.h"

namespace engine {
namespace {

using Testing::AssetTestFolder;
using SceneLoadTest = AssetTestFolder;

void WriteScenes(const AssetTestFolder& t) {
    t.WriteBundle("Scenes/UIScene.scene", R"({"roots": [{"name": "UIRoot", "children": [{"name": "Canvas"}]}]})");
    t.WriteBundle("Scenes/Battle.scene", R"({"roots": [{"name": "BattleRoot"}, {"name": "Spawn"}]})");
    t.WriteBundle("Scenes/Level_1.scene", R"({"roots": [{"name": "Level_1"}]})");
}

// Steps once, which is enough with the default latency. Success means only that the load finished:
// with activate false, the returned reference isn't valid yet.
SceneRef LoadNow(AssetTestFolder& t, const char* name, LoadSceneMode mode, bool activate = true) {
    auto handle = Assets::LoadSceneAsync(std::string("Assets/Bundles/Scenes/") + name + ".scene", mode, activate);
    t.world->Step(1.0f / 30.0f);
    // EXPECT, because a failing ASSERT returns without a value and wouldn't compile in a function
    // that returns a SceneRef.
    EXPECT_TRUE(handle.Succeeded()) << name;
    return handle.Result();
}

TEST_F(SceneLoadTest, SingleReplacesAndKeepsKeepAliveObjects) {
    WriteScenes(*this);
    SceneObject* keep = world->CreateObject("GamePlay");
    DontDestroyOnLoad(keep);
    SceneObject* old = world->CreateObject("Old");
    // Held as a Ref because the load destroys the object, and the raw pointer could not be tested
    // afterwards.
    const Ref<SceneObject> oldRef(old);
    SceneRef ui = LoadNow(*this, "UIScene", LoadSceneMode::Single);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui.name(), "UIScene");
    EXPECT_EQ(world->GetActiveScene(), ui.Get());
    // The kept object survives, but whatever holds it isn't counted as a scene.
    EXPECT_EQ(world->sceneCount(), 1);
    EXPECT_FALSE(oldRef);
    EXPECT_NE(world->Find("UIRoot/Canvas"), nullptr);
    EXPECT_NE(world->Find("GamePlay"), nullptr);
}

TEST_F(SceneLoadTest, AdditiveJoinsWithoutBecomingActive) {
    WriteScenes(*this);
    SceneRef battle = LoadNow(*this, "Battle", LoadSceneMode::Single);
    SceneRef level = LoadNow(*this, "Level_1", LoadSceneMode::Additive);
    EXPECT_EQ(world->sceneCount(), 2);
    EXPECT_EQ(world->GetActiveScene(), battle.Get());
    ASSERT_NE(world->Find("Level_1"), nullptr);
    EXPECT_EQ(world->Find("Level_1")->scene(), level.Get());
    EXPECT_EQ(battle.Get()->rootCount(), 2);

    auto unload = Assets::UnloadSceneAsync(level);
    // The request alone changes nothing; the scene stays until the next step.
    EXPECT_TRUE(level.IsValid());
    Frames(1);
    EXPECT_TRUE(unload.Result());
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(world->Find("Level_1"), nullptr);
}

TEST_F(SceneLoadTest, AReferenceFromAnEndedWorldNamesNoSceneOfTheNextOne) {
    WriteScenes(*this);
    SceneRef battle = LoadNow(*this, "Battle", LoadSceneMode::Single);
    ASSERT_TRUE(battle);
    world.reset();
    world = std::make_unique<World>();  // the same steps again: its scenes come in the same order
    SceneRef ui = LoadNow(*this, "UIScene", LoadSceneMode::Single);
    ASSERT_TRUE(ui);
    // The scene came from the earlier world, so it must not match the one loaded in its place,
    // even though both were the first load in their world.
    EXPECT_FALSE(battle.IsValid());
    EXPECT_EQ(battle.Get(), nullptr);
}

TEST_F(SceneLoadTest, WithoutActivationTheSceneIsBuiltOnActivate) {
    WriteScenes(*this);
    SceneRef battle = LoadNow(*this, "Battle", LoadSceneMode::Additive, false);
    EXPECT_FALSE(battle.IsValid());
    // No object exists before Activate, so nothing in the scene can wake early.
    EXPECT_EQ(world->Find("BattleRoot"), nullptr);
    EXPECT_TRUE(battle.Activate());
    EXPECT_TRUE(battle.IsValid());
    EXPECT_NE(world->Find("BattleRoot"), nullptr);
}

TEST_F(SceneLoadTest, FailuresAreReported) {
    LogCapture log;
    auto missing = Assets::LoadSceneAsync("Assets/Bundles/Scenes/None.scene", LoadSceneMode::Single);
    // A default reference names no scene. Unloading it fails through the handle like the missing
    // file does, with one error for each.
    auto unload = Assets::UnloadSceneAsync(SceneRef());
    Frames(1);
    EXPECT_EQ(missing.Status(), AsyncStatus::Failed);
    EXPECT_FALSE(missing.Result());
    EXPECT_EQ(unload.Status(), AsyncStatus::Failed);
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace engine
