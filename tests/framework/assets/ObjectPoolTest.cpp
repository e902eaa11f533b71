/*
 * Follows pooled objects from request to return, reuse and removal. A request is served inside the
 * call when a free entry exists; otherwise it starts a load that finishes in a later frame, and
 * requests made meanwhile wait in a queue. Returned objects rest inactive under the pool's parent,
 * or under PoolRoot if the pool has none. The pools sit in a static dictionary, which scene
 * changes and AssetLoad::Destroy prune.
 */
#include "framework/assets/ObjectPool.h"

#include <gtest/gtest.h>

#include "AssetWorld.h"
#include "engine/core/Log.h"

namespace Module {
namespace {

using Testing::AssetWorld;
using engine::SceneObject;

// Counts how often the pool hands it out. It has to be registered as "Pooled", because the prefab
// JSON names its component by that string.
class Pooled : public PoolObject<> {
public:
    int handOuts = 0;
    void OnGetObjectFromPool() override { ++handOuts; }
};

class ObjectPoolTest : public AssetWorld {
public:
    void SetUp() override {
        // Has to come first: it creates the world and clears the asset and component registries,
        // which would otherwise drop what is registered below.
        AssetWorld::SetUp();
        engine::Assets::RegisterText("Assets/Bundles/Effect/Hit.prefab", R"({"name": "Hit"})");
        engine::ComponentRegistry::Register<Pooled>("Pooled");
        engine::Assets::RegisterText("Assets/Bundles/Effect/Pooled.prefab", R"({"name": "P", "components": [{"type": "Pooled"}]})");
        SceneObject* gamePlay = world->CreateObject("GamePlay");
        poolRoot = world->CreateObject("PoolRoot", gamePlay->transform());
        // PoolRoot and Parent stand at different points away from the origin, so a position alone
        // shows whether an object is resting or handed out.
        poolRoot->transform()->SetPosition({0, -100, 0});
        parent = world->CreateObject("Parent");
        parent->transform()->SetPosition({5, 0, 0});
    }
    SceneObject* poolRoot = nullptr;
    SceneObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, TwoRequestsOnAnEmptyPoolQueueAndReplayInOrder) {
    auto pool = ObjectPool::GetPool("Effect/Hit.prefab", nullptr);
    std::vector<std::pair<int, SceneObject*>> got;
    pool->GetObject(parent->transform(), [&](SceneObject* o) { got.push_back({1, o}); });
    pool->GetObject(parent->transform(), [&](SceneObject* o) { got.push_back({2, o}); });
    EXPECT_TRUE(pool->isLoading());
    // The first request is the running load and does not count as queued.
    EXPECT_EQ(pool->queuedCount(), 1u);
    Frames(1);
    // The first instance exists: the queued request starts a second load, then the first
    // requester gets the first instance.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 1);
    EXPECT_TRUE(pool->isLoading());
    Frames(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].first, 2);
    EXPECT_NE(got[0].second, got[1].second);
    EXPECT_EQ(pool->poolObject().size(), 2u);
    EXPECT_EQ(got[0].second->transform()->position(), engine::Vector3(5, 0, 0));
    EXPECT_EQ(got[0].second->parent(), parent);
}

TEST_F(ObjectPoolTest, FreedEntriesAreReusedNewestFirst) {
    auto pool = ObjectPool::GetPool("Effect/Hit.prefab", nullptr);
    std::vector<SceneObject*> got;
    // The callback runs inside GetObject when an entry is free, and otherwise in the next frame.
    auto take = [&] { pool->GetObject(parent->transform(), [&](SceneObject* o) { got.push_back(o); }); };
    take();
    Frames(1);
    // The first object has not been returned, so this request has to load a second one.
    take();
    Frames(1);
    pool->ReturnObject(got[0], true);
    pool->ReturnObject(got[1], true);
    // A doubled free entry would let two requesters hold the same object.
    pool->ReturnObject(got[1], true);  // twice: still one free entry
    EXPECT_FALSE(got[1]->activeSelf());
    EXPECT_EQ(got[1]->parent(), poolRoot);
    EXPECT_EQ(got[1]->transform()->position(), engine::Vector3(0, -100, 0));
    take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], got[1]);  // at once, newest free entry
    EXPECT_TRUE(got[2]->activeSelf());
    EXPECT_EQ(got[2]->parent(), parent);
}

TEST_F(ObjectPoolTest, Flags) {
    auto pool = ObjectPool::GetPool("Effect/Hit.prefab", nullptr);
    SceneObject* first = nullptr;
    pool->GetObject(parent->transform(), [&](SceneObject* o) { first = o; });
    Frames(1);
    pool->ReturnObject(first, true);

    SceneObject* fresh = nullptr;
    // The free first entry is passed over, but the new instance still joins the pool, which makes
    // two entries.
    pool->GetObject(parent->transform(), [&](SceneObject* o) { fresh = o; }, PoolFlag::NotFromPool);
    Frames(1);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(pool->poolObject().size(), 2u);

    SceneObject* quiet = nullptr;
    // fresh is still handed out, so first is the only free entry. With both flags set it arrives
    // as it rested: inactive and under PoolRoot.
    pool->GetObject(parent->transform(), [&](SceneObject* o) { quiet = o; }, PoolFlag::NotAutoActive | PoolFlag::NotSetParent);
    EXPECT_EQ(quiet, first);
    EXPECT_FALSE(quiet->activeSelf());
    EXPECT_EQ(quiet->parent(), poolRoot);
}

TEST_F(ObjectPoolTest, PoolObjectsHearTheirPoolAndReturn) {
    Pooled* got = nullptr;
    auto pool = AssetLoad::LoadGameObject<Pooled>("Effect/Pooled.prefab", parent->transform(), [&](Pooled* p) { got = p; });
    Frames(1);
    ASSERT_NE(got, nullptr);
    // The Pooled component on the prefab gives the pool this type.
    EXPECT_EQ(pool->objectType(), ObjectType::IPoolObject);
    EXPECT_EQ(got->pool(), pool);
    // The hand-out right after the load counts too, not only later reuse.
    EXPECT_EQ(got->handOuts, 1);
    got->ReturnToPool();
    EXPECT_FALSE(got->gameObject()->activeSelf());
    EXPECT_EQ(got->gameObject()->parent(), parent);  // rests under the parent of the first request
    // Destroys the resting place together with the free entry in it. The pool must notice both: it
    // loads anew, and later returns go to PoolRoot.
    world->DestroyImmediate(parent);
    Pooled* again = nullptr;
    pool->GetObject<Pooled>([&](Pooled* p) { again = p; });
    EXPECT_EQ(again, nullptr);  // the entry died with its parent: a new load
    Frames(1);
    ASSERT_NE(again, nullptr);
    again->ReturnToPool();
    EXPECT_EQ(again->gameObject()->parent(), poolRoot);
}

TEST_F(ObjectPoolTest, SceneChangePrunesDeadEntriesAndEmptyPools) {
    // Preloads two inactive instances, both ready after one frame, unlike queued requests, which
    // load one after the other.
    auto hit = ObjectPool::Cache("Effect/Hit.prefab", 2);
    SceneObject* keep = world->CreateObject("Keep");
    auto other = ObjectPool::GetPool("Effect/Pooled.prefab", keep->transform());
    other->SetDefaultCount(1);
    Frames(1);
    EXPECT_EQ(hit->poolObject().size(), 2u);
    EXPECT_FALSE(hit->poolObject()[0].gameObject->activeSelf());
    EXPECT_EQ(other->poolObject().size(), 1u);
    world->DestroyImmediate(hit->poolObject()[0].gameObject.Get());
    ObjectPool::OnSceneChanged();
    // Only the dead entry goes. Both pools still have a live instance, so both stay in the
    // dictionary.
    EXPECT_EQ(hit->poolObject().size(), 1u);
    EXPECT_EQ(ObjectPool::poolDic().size(), 2u);
    world->DestroyImmediate(other->poolObject()[0].gameObject.Get());
    ObjectPool::OnSceneChanged();
    // Its single instance is dead, so the pool itself is removed, and the next GetPool for that
    // path makes a new one.
    EXPECT_EQ(ObjectPool::poolDic().count("Effect/Pooled.prefab"), 0u);
    EXPECT_NE(ObjectPool::GetPool("Effect/Pooled.prefab", nullptr), other);
}

TEST_F(ObjectPoolTest, DestroyRemovesFromPool) {
    auto pool = ObjectPool::Cache("Effect/Hit.prefab", 1);
    Frames(1);
    // Takes the entry out of its pool at once and drops the emptied pool, without waiting for a
    // scene change.
    AssetLoad::Destroy(pool->poolObject()[0].gameObject.Get());
    EXPECT_TRUE(pool->poolObject().empty());
    EXPECT_EQ(ObjectPool::poolDic().count("Effect/Hit.prefab"), 0u);
}

TEST_F(ObjectPoolTest, AFailedLoadStillCallsBackEveryRequest) {
    auto pool = ObjectPool::GetPool("Effect/None.prefab", nullptr);
    std::vector<int> calls;
    // Pushes the request's number only for a null object; a real one would push -1. The result {1,
    // 2} thus proves null, order and one call each.
    pool->GetObject([&](SceneObject* o) { calls.push_back(o ? -1 : 1); });
    pool->GetObject([&](SceneObject* o) { calls.push_back(o ? -1 : 2); });
    engine::LogCapture log;
    // Two frames, because the queued request starts its own load after the first has failed.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(pool->isLoading());
    EXPECT_TRUE(log.HasError("Effect/None.prefab"));
}

TEST_F(ObjectPoolTest, RefusedPathsFail) {
    engine::LogCapture log;
    bool called = false;
    // A path leading out of the bundle folder is not loaded, yet the requester still hears back,
    // with null.
    AssetLoad::LoadGameObject("../../etc/passwd", nullptr, [&](SceneObject* o) { called = o == nullptr; });
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.HasError("AssetLoad: refused path '../../etc/passwd'"));
}

}  // namespace
}  // namespace Module
