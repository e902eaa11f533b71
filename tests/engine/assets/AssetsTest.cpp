/*
 * Follows loads through Assets, from the request to the shared result. A request returns a handle
 * at once, and stepping the world completes it, runs its callbacks and wakes routines that wait on
 * it. The tests fix when that happens, in what order, what a failed or released handle gives back,
 * and how long a loaded object lives. Files come from the fixture's bundle folder, while
 * registered texts and assets need no file.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/core/Time.h"
#include "AssetTestFolder.h"

namespace engine {
namespace {

using Testing::AssetTestFolder;
using AssetsTest = AssetTestFolder;

TEST_F(AssetsTest, TextLoadsOnALaterFrameWithoutByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark, which must not reach text(). The last
    // hex escape ends at "h", since that is no hex digit.
    WriteBundle("Config/a.txt", "\xEF\xBB\xBFhello 你好");
    auto handle = Assets::LoadAsync<TextAsset>("Assets/Bundles/Config/a.txt");
    int calls = 0;
    handle.Completed([&](const auto& h) {
        ++calls;
        // With the default latency, the first step after the request completes it, so the callback
        // sees frame 1.
        EXPECT_EQ(Time::frameCount(), 1);
        EXPECT_EQ(h.Result()->text(), "hello 你好");
    });
    EXPECT_FALSE(handle.IsDone());
    // MoveNext follows the enumerator convention: true means still waiting, false means finished.
    EXPECT_TRUE(handle.MoveNext());
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle.Succeeded());
    EXPECT_FALSE(handle.MoveNext());
    EXPECT_EQ(handle.Result()->name(), "a");
}

TEST_F(AssetsTest, LatencyIsSettable) {
    Assets::RegisterText("Assets/Bundles/x.txt", "x");
    Assets::SetLatency(0);
    // Latency 0 completes the load inside the call, without a step.
    EXPECT_TRUE(Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt").IsDone());
    Assets::SetLatency(3);
    auto handle = Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt");
    Frames(2);
    EXPECT_FALSE(handle.IsDone());
    Frames(1);
    EXPECT_TRUE(handle.Succeeded());
}

TEST_F(AssetsTest, FailuresStillCallBackWithAnError) {
    WriteBundle("bad.prefab", "{not json");
    const char* addresses[] = {"Assets/Bundles/missing.txt", "Assets/Bundles/../escape.txt", "/etc/passwd",
                               "Assets/Other/x.txt", "Assets/Bundles/bad.prefab"};
    LogCapture log;
    int failures = 0;
    for (const char* address : addresses) {
        // The handle goes out of scope on each pass, yet its callback still runs in frame 1: a
        // pending load doesn't need the caller to keep the handle.
        auto handle = Assets::LoadAsync<PrefabAsset>(address);
        handle.Completed([&](const auto& h) {
            EXPECT_EQ(h.Status(), AsyncStatus::Failed);
            EXPECT_EQ(h.Result(), nullptr);
            ++failures;
        });
    }
    Frames(1);
    EXPECT_EQ(failures, 5);
    // One error for each address, so a failure is neither silent nor logged twice.
    EXPECT_EQ(log.Errors().size(), 5u);
    EXPECT_TRUE(log.HasError("Asset '/etc/passwd' failed to load: refused address"));
}

TEST_F(AssetsTest, HigherPriorityCompletesFirstThenRequestOrder) {
    Assets::RegisterText("Assets/Bundles/x.txt", "x");
    std::vector<int> order;
    Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt", 0).Completed([&](const auto&) { order.push_back(1); });
    Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt", 100).Completed([&](const auto&) { order.push_back(2); });
    Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt", 0).Completed([&](const auto&) { order.push_back(3); });
    Frames(1);
    // All three finish in the same frame. Priority 100 goes first, and the two requests with
    // priority 0 keep their order, which gives 2, 1, 3.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(AssetsTest, ReleaseDropsResultAndCallbacks) {
    Assets::RegisterText("Assets/Bundles/x.txt", "x");
    auto handle = Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt");
    bool called = false;
    handle.Completed([&](const auto&) { called = true; });
    // Copies share one operation, so a release through the copy also invalidates the original
    // handle and drops its callback.
    auto copy = handle;
    copy.Release();
    Frames(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AssetsTest, SharedIdentityWhileAlive) {
    WriteBundle("Mat/a.mat", R"({"shader": "Unlit", "properties": {"_Alpha": 0.5}})");
    auto first = Assets::Load<MaterialAsset>("Assets/Bundles/Mat/a.mat");
    auto second = Assets::Load<MaterialAsset>("Assets/Bundles/Mat/a.mat");
    ASSERT_TRUE(first);
    // Compares pointers: while the first result is held, a second load returns the same object
    // instead of reading the file again.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->material()->shader(), "Unlit");
    EXPECT_FLOAT_EQ(first->material()->GetFloat("_Alpha"), 0.5f);
    EXPECT_TRUE(Assets::Exists("Assets/Bundles/Mat/a.mat"));
    EXPECT_FALSE(Assets::Exists("Assets/Bundles/Mat/b.mat"));
}

TEST_F(AssetsTest, SpriteKeepsItsAtlasAlive) {
    // An entry may be an object with a rectangle or just a name. Both forms must be found by
    // GetSprite.
    WriteBundle("Altas/A.spriteatlas", R"({"sprites": [{"name": "gold", "rect": [1, 2, 3, 4]}, "gem"]})");
    std::shared_ptr<Sprite> sprite;
    // Watches the atlas without owning it. After the inner block only the sprite can keep it
    // alive, so its expiry on sprite.reset() also shows that Assets holds no owning reference.
    std::weak_ptr<SpriteAtlas> weak;
    {
        auto atlas = Assets::Load<SpriteAtlas>("Assets/Bundles/Altas/A.spriteatlas");
        ASSERT_TRUE(atlas);
        weak = atlas;
        sprite = atlas->GetSprite("gold");
        EXPECT_EQ(atlas->GetSprite("none"), nullptr);
        EXPECT_NE(atlas->GetSprite("gem"), nullptr);
    }
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(sprite->rect, Rect(1, 2, 3, 4));
    sprite.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(AssetsTest, RegisteredAssetOfAnotherKindFails) {
    Assets::RegisterAsset("Assets/Bundles/Font/f.font", std::make_shared<Font>("f", NamedProperties()));
    LogCapture log;
    EXPECT_EQ(Assets::Load<MaterialAsset>("Assets/Bundles/Font/f.font"), nullptr);
    EXPECT_NE(Assets::Load<Font>("Assets/Bundles/Font/f.font"), nullptr);
    EXPECT_TRUE(log.HasError("registered as another kind of asset"));
}

// The handle is taken by value, so the suspended routine owns its copy; a reference to the
// caller's temporary would dangle after the first suspension. The string behind out must outlive
// the routine.
Routine AwaitLoad(AsyncHandle<std::shared_ptr<TextAsset>> handle, std::string* out) {
    co_await WaitEnumerator(handle);
    *out = handle.Result() ? handle.Result()->text() : "none";
}

TEST_F(AssetsTest, AHandleCanBeAwaited) {
    Assets::RegisterText("Assets/Bundles/x.txt", "awaited");
    Assets::SetLatency(2);
    std::string out;
    AwaitLoad(Assets::LoadAsync<TextAsset>("Assets/Bundles/x.txt"), &out);
    Frames(2);
    EXPECT_EQ(out, "");  // the wait sees the completion of frame 2 in frame 3
    Frames(1);
    EXPECT_EQ(out, "awaited");
}

}  // namespace
}  // namespace engine
