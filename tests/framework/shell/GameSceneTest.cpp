/*
 * Loads and unloads scenes by name and checks the records, the callbacks and the interface freeze
 * around them. A request takes effect over the following frames, so a test makes the request, runs
 * Frames(n) and then reads the results. Freezes are shared and counted by key, and each request
 * has to lift exactly what it took, also when it fails or joins a load already under way.
 */
#include "framework/shell/GameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/assets/AssetWorld.h"

namespace Module {
namespace {

using Testing::AssetWorld;
using GameSceneTest = AssetWorld;

TEST_F(GameSceneTest, SingleLoadLeavesOnlyItsRecordLoaded) {
    engine::SceneRef got;
    GameScene* ui = GameScene::Load("UIScene", [&](const engine::SceneRef& s) { got = s; });
    ASSERT_NE(ui, nullptr);
    // The freeze begins inside the Load call, before any frame has run.
    EXPECT_TRUE(UICommpont::isFreezed());
    Frames(3);
    ASSERT_TRUE(got);
    EXPECT_TRUE(ui->isLoaded());
    EXPECT_FALSE(UICommpont::isFreezed());
    GameScene::LoadAdditive("Level_1", nullptr);
    Frames(3);
    EXPECT_TRUE(GameScene::Find("Level_1")->isLoaded());
    EXPECT_EQ(world->sceneCount(), 2);

    std::vector<bool> loadedAtCallback;
    GameScene::Load("Battle", [&](const engine::SceneRef& s) {
        EXPECT_TRUE(s);
        // The records are read inside the callback to show that the scenes being replaced are
        // already marked unloaded by then. Reading them after the frames would not prove that
        // order.
        loadedAtCallback = {GameScene::Find("UIScene")->isLoaded(), GameScene::Find("Level_1")->isLoaded(),
                            GameScene::Find("Battle")->isLoaded()};
    });
    Frames(3);
    EXPECT_EQ(loadedAtCallback, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(world->sceneCount(), 1);
    EXPECT_NE(world->Find("BattleController/HeroRoot"), nullptr);
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(GameSceneTest, AdditiveOfALoadedRecordDoesNotReload) {
    GameScene::LoadAdditive("Level_1", nullptr);
    Frames(3);
    const int32_t scenes = world->sceneCount();
    bool called = false;
    GameScene::LoadAdditive("Level_1", [&](const engine::SceneRef& s) { called = static_cast<bool>(s); });
    // Nothing has to be loaded, so no freeze is taken; only the callback is put off to the next
    // frame.
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_FALSE(called);  // after the next frame's check
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(world->sceneCount(), scenes);
}

TEST_F(GameSceneTest, ARecordWhoseSceneIsGoneLoadsItAgain) {
    GameScene::LoadAdditive("Level_1", nullptr);
    Frames(3);
    ASSERT_TRUE(GameScene::Find("Level_1")->isLoaded());
    // The old world is destroyed before the new one is constructed; a plain assignment would build
    // the second while the first still exists.
    world.reset();
    world = std::make_unique<engine::World>();  // the records outlive the world and its scenes
    engine::SceneRef got;
    GameScene::LoadAdditive("Level_1", [&](const engine::SceneRef& s) { got = s; });
    Frames(3);
    ASSERT_TRUE(got);
    // The record was marked loaded before the world went away. The object found here shows that
    // the scene was really loaded again and not just reported as present.
    EXPECT_NE(world->Find("Level_1"), nullptr);
}

TEST_F(GameSceneTest, LoadWithLoadingCallsBackBeforeClosing) {
    std::vector<std::string> order;
    Loading::AddOpenCallback([&](const std::string& style, const std::vector<std::any>&) { order.push_back("open " + style); });
    Loading::AddCloseCallback([&](const std::string& style) {
        order.push_back("close " + style);
        // Samples the freeze at the moment of closing, which a check after the frames could not
        // see.
        order.push_back(UICommpont::isFreezed() ? "frozen" : "free");
    });
    GameScene::LoadWithLoading("Battle", [&](const engine::SceneRef&) { order.push_back("callback"); }, "Battle");
    Frames(3);
    // The "LoadScene" freeze is lifted after the callback, the style's freeze when closing.
    EXPECT_EQ(order, (std::vector<std::string>{"open Battle", "callback", "close Battle", "frozen"}));
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(GameSceneTest, TheActiveSceneIsNotReloadedButCallsBackInALaterFrame) {
    GameScene* ui = GameScene::Load("UIScene", nullptr);
    Frames(3);
    GameScene::SetActiveScene(ui);
    EXPECT_EQ(GameScene::activeScene(), ui);
    const int32_t scenes = world->sceneCount();
    bool called = false;
    // For the active scene the result is null although the request succeeds. A caller has to take
    // the scene from the callback and must not read null as a failure.
    EXPECT_EQ(GameScene::Load("UIScene", [&](const engine::SceneRef& s) { called = static_cast<bool>(s); }), nullptr);
    EXPECT_FALSE(called);  // never before Load returns
    Frames(1);
    EXPECT_TRUE(called);
    called = false;
    // The loading variant follows the same path: the scene count stays the same and the callback
    // still waits for a frame.
    GameScene::LoadWithLoading("UIScene", [&](const engine::SceneRef& s) { called = static_cast<bool>(s); }, "X");
    EXPECT_FALSE(called);
    EXPECT_TRUE(UICommpont::isFreezed());  // the loading screen's own freeze, until the callback
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_EQ(world->sceneCount(), scenes);
}

TEST_F(GameSceneTest, TheSameSceneAskedWhileItLoadsJoinsTheLoadUnderWay) {
    std::vector<std::string> calls;
    const int32_t scenes = world->sceneCount();
    GameScene* first = GameScene::LoadAdditive("Level_1", [&](const engine::SceneRef& s) { calls.push_back(s ? "first" : "none"); });
    GameScene* second = GameScene::LoadAdditive("Level_1", [&](const engine::SceneRef& s) { calls.push_back(s ? "second" : "none"); });
    // A single load that joins an additive one does not turn it into a single load: the scenes
    // already open remain, so the count grows by exactly one.
    GameScene* third = GameScene::Load("Level_1", [&](const engine::SceneRef& s) { calls.push_back(s ? "third" : "none"); });
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    Frames(4);
    // The joined callbacks run in the order of the requests.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(world->sceneCount(), scenes + 1);  // one Level_1
    EXPECT_TRUE(first->isLoaded());
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(GameSceneTest, AJoinedRequestLiftsOnlyTheFreezeItHolds) {
    // Takes the same key that scene loads use, so the count for that key starts at one here.
    UICommpont::FreezeUI(GameScene::kFreezeKey, false);  // another load's, still under way
    GameScene::LoadAdditive("Level_1", nullptr);
    GameScene::LoadAdditive("Level_1", nullptr);
    Frames(4);
    // Both requests are finished and have lifted their own holds. The outside hold is left, and
    // the one UnFreezeUI below is enough to clear it.
    EXPECT_TRUE(UICommpont::isFreezed());
    UICommpont::UnFreezeUI(GameScene::kFreezeKey);
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(GameSceneTest, RequestsJoinedToAFailingLoadAllCallBackEmpty) {
    engine::LogCapture log;
    std::vector<bool> calls;
    // Both requests meet the same failing load. Each must get its own callback with an empty
    // scene, or a caller would wait for ever.
    GameScene::Load("NoSuchScene", [&](const engine::SceneRef& s) { calls.push_back(static_cast<bool>(s)); });
    GameScene::Load("NoSuchScene", [&](const engine::SceneRef& s) { calls.push_back(static_cast<bool>(s)); });
    Frames(2);
    EXPECT_EQ(calls, (std::vector<bool>{false, false}));
    EXPECT_FALSE(UICommpont::isFreezed());
}

TEST_F(GameSceneTest, AFailedLoadCallsBackAndLiftsTheFreeze) {
    engine::LogCapture log;
    // ok starts as true, so a false at the end can only have come from the callback.
    bool called = false, ok = true;
    GameScene* none = GameScene::Load("NoSuchScene", [&](const engine::SceneRef& s) {
        called = true;
        ok = static_cast<bool>(s);
    });
    Frames(2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
    // A failed load still returns a record, and that record stays unloaded.
    EXPECT_FALSE(none->isLoaded());
    EXPECT_FALSE(UICommpont::isFreezed());
    // The logged path is built from the scene's name: "NoSuchScene" becomes
    // Scenes/NoSuchScene.scene.
    EXPECT_TRUE(log.HasError("Scenes/NoSuchScene.scene"));
}

TEST_F(GameSceneTest, UnloadKnownAndUnknown) {
    GameScene::Load("Battle", nullptr);
    GameScene::LoadAdditive("Level_1", nullptr);
    Frames(3);
    bool unknown = false, known = false;
    GameScene::UnLoad("NeverLoaded", [&] { unknown = true; });
    GameScene::UnLoad("Level_1", [&] { known = true; });
    Frames(2);
    // Unloading a name without a record drops the callback. Code that waits for it would never go
    // on.
    EXPECT_FALSE(unknown);
    EXPECT_TRUE(known);
    // Unloading keeps the record, so Find still returns it and only its loaded state changes.
    EXPECT_FALSE(GameScene::Find("Level_1")->isLoaded());
    EXPECT_EQ(world->Find("Level_1"), nullptr);
}

TEST_F(GameSceneTest, LoadingOpenAndCloseBalance) {
    Loading::Open("A", "Scene");
    // Opening twice with the same style and key counts as two, so the first Close leaves the
    // interface frozen and the second frees it.
    Loading::Open("A", "Scene");
    Loading::Close("A", "Scene");
    EXPECT_TRUE(UICommpont::isFreezed());
    Loading::Close("A", "Scene");
    EXPECT_FALSE(UICommpont::isFreezed());
    Loading loading;
    // Without a listener a Loading reports that it is still running.
    EXPECT_TRUE(loading.MoveNext());
    bool done = false;
    loading.SetListener([&] { return done; });
    // The listener is asked again at each check; changing the variable it refers to is enough to
    // complete the loading.
    done = true;
    EXPECT_TRUE(loading.isComplete());
}

}  // namespace
}  // namespace Module
