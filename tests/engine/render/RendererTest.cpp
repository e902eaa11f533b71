// Renderers: own material copies independent of each other and of the shared material, world
// bounds of meshes, lines and trails, and the stored binding.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
public:
    // Assets are shared by the whole process, so they are cleared here as well as in TearDown, in
    // case an earlier test left some behind.
    void SetUp() override { Assets::Reset(); }
    void TearDown() override {
        world.reset();
        Assets::Reset();
        ComponentRegistry::Reset();
        Time::Reset();
    }

    template <class R>
    R* Make(const char* name, Vector3 at = Vector3::zero()) {
        // The object is placed before the renderer is added, so the component starts at its
        // position and not at the origin.
        SceneObject* o = world->CreateObject(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<R>();
    }

    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(RendererTest, TwoRenderersOwnCopiesAreIndependent) {
    auto shared = std::make_shared<Material>("Monster/Dissolve");
    shared->SetFloat("_Alpha", 1.0f);
    auto* a = Make<SkinnedMeshRenderer>("A");
    auto* b = Make<SkinnedMeshRenderer>("B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the copy and the renderer keeps it; later calls return the same one.
    const auto copyA = a->material();
    ASSERT_NE(copyA, nullptr);
    EXPECT_NE(copyA, shared);
    EXPECT_EQ(a->material(), copyA);  // made once
    EXPECT_EQ(copyA->name(), "Monster/Dissolve (Instance)");
    EXPECT_EQ(copyA->shader(), "Monster/Dissolve");
    EXPECT_FLOAT_EQ(copyA->GetFloat("_Alpha"), 1.0f);  // starts as the shared one

    copyA->SetFloat("_Alpha", 0.25f);
    // B's copy is only made here, after A's was changed. It still starts at 1, because it is taken
    // from the shared material and not from A's copy.
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_Alpha"), 1.0f);
    EXPECT_NE(b->material(), copyA);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(a->sharedMaterial(), shared);  // the asset's stays the asset's
    b->material()->SetColor("_EmissionColor", Color(1, 0, 0, 1));
    // A property added to one copy must not appear in the other, so the property sets are separate
    // too and not just the values.
    EXPECT_FALSE(copyA->HasProperty("_EmissionColor"));
}

TEST_F(RendererTest, ANewSharedMaterialDropsTheOldCopy) {
    auto* r = Make<MeshRenderer>("Glove");
    EXPECT_EQ(r->material(), nullptr);  // nothing to copy
    auto first = std::make_shared<Material>("First");
    auto second = std::make_shared<Material>("Second");
    // Fills two slots directly. Reading materials() then gives a copy for each slot, and
    // material() is the copy of slot 0.
    r->sharedMaterials = {first, second};
    const auto copies = r->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0], r->material());
    EXPECT_EQ(copies[1]->shader(), "Second");
    auto third = std::make_shared<Material>("Third");
    // Replaces slot 0 only and drops the copy made from the old material there, so the next read
    // copies the new one.
    r->SetSharedMaterial(third);
    EXPECT_EQ(r->material()->shader(), "Third");
    EXPECT_EQ(r->materials()[1], copies[1]);  // the other slot keeps its copy
}

TEST_F(RendererTest, BoundsInTheWorld) {
    auto* mesh = Make<MeshRenderer>("Mesh", {10, 0, 0});
    // Bounds takes a centre and a full size, so a size of 2 means extents of 1. The x scale of 2
    // doubles that extent, and the position moves the centre from (0, 1, 0) to (10, 1, 0).
    mesh->localBounds = Bounds({0, 1, 0}, {2, 2, 2});
    mesh->transform()->SetLocalScale({2, 1, 1});
    const Bounds b = mesh->bounds();
    EXPECT_EQ(b.center, (Vector3{10, 1, 0}));
    EXPECT_EQ(b.extents, (Vector3{2, 1, 1}));

    auto* line = Make<LineRenderer>("Line", {5, 0, 0});
    line->SetPositions({{0, 0, 0}, {2, 4, 0}});
    // Points start out in world space, so the object's x of 5 plays no part. Once they are local,
    // the same point lands at 5 + 2 = 7.
    EXPECT_EQ(line->bounds().max(), (Vector3{2, 4, 0}));
    line->useWorldSpace = false;
    EXPECT_EQ(line->bounds().max(), (Vector3{7, 4, 0}));
    // The line has to grow before index 2 can be set. Reading an index past the end, such as 9,
    // gives zero.
    line->SetPositionCount(3);
    line->SetPosition(2, {0, -1, 0});
    EXPECT_EQ(line->GetPosition(2), (Vector3{0, -1, 0}));
    EXPECT_EQ(line->GetPosition(9), Vector3::zero());
    line->Clear();
    EXPECT_EQ(line->positionCount(), 0);
    // With no points left the bounds fall back to the object's own position.
    EXPECT_EQ(line->bounds().center, (Vector3{5, 0, 0}));  // a point at the object
}

TEST_F(RendererTest, ATrailRecordsItsPathForgetsOldPointsAndClears) {
    auto* trail = Make<TrailRenderer>("Arrow");
    trail->time = 0.25f;
    // Each step records one point, so after five steps the ages are 0.4, 0.3, 0.2, 0.1 and 0. Only
    // the last three are within the 0.25 seconds that the trail keeps.
    for (int i = 0; i < 5; ++i) {
        trail->transform()->SetPosition({static_cast<float>(i), 0, 0});
        world->Step(0.1f);
    }
    // Points of the last 0.25 s: x = 2, 3, 4.
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0), (Vector3{2, 0, 0}));
    EXPECT_EQ(trail->bounds().max(), (Vector3{4, 0, 0}));
    // Old points expire even while the object rests: the one at x = 2 is now 0.3 seconds old and
    // drops out, leaving two.
    world->Step(0.1f);  // did not move: no new point
    EXPECT_EQ(trail->positionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // With emission off, a move that would otherwise add a point leaves the trail empty.
    trail->emitting = false;
    trail->transform()->SetPosition({9, 0, 0});
    world->Step(0.1f);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RendererTest, StoredRenderersReadMaterialsAndBounds) {
    // The prefab names its components by type, so these have to be registered before Instantiate
    // can build them.
    RegisterRenderComponents();
    Assets::RegisterText("Assets/Bundles/Materials/Glint.mat", R"({"shader": "Prop/Glint", "properties": {"Vector1_F4E3D5DD": 0}})");
    // The material path in the prefab leaves out the Assets/Bundles/ prefix under which the
    // material was registered.
    Assets::RegisterText("Assets/Bundles/Jar.prefab", R"({"name": "Jar", "components": [
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Glint.mat"],
                                           "localBounds": {"center": [0, 0.5, 0], "size": [1, 1, 1]}}},
        {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 1, 1]], "useWorldSpace": false}},
        {"type": "TrailRenderer", "fields": {"time": 0.5, "emitting": false}}]})");
    SceneObject* jar = Assets::Instantiate("Assets/Bundles/Jar.prefab", nullptr);
    ASSERT_NE(jar, nullptr);
    auto* mesh = jar->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(mesh->sharedMaterial(), nullptr);
    EXPECT_EQ(mesh->sharedMaterial()->shader(), "Prop/Glint");
    EXPECT_EQ(mesh->localBounds.center, (Vector3{0, 0.5f, 0}));
    auto* line = jar->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(jar->GetComponent<TrailRenderer>()->time, 0.5f);
    // A second jar shares the asset's material but not its copy.
    SceneObject* other = Assets::Instantiate("Assets/Bundles/Jar.prefab", nullptr);
    auto* otherMesh = other->GetComponent<MeshRenderer>();
    EXPECT_EQ(otherMesh->sharedMaterial(), mesh->sharedMaterial());
    // Only the first jar's own copy changes. The second jar's copy is made on the next line from
    // the shared material, which still holds 0.
    mesh->material()->SetFloat("Vector1_F4E3D5DD", 0.7f);
    EXPECT_FLOAT_EQ(otherMesh->material()->GetFloat("Vector1_F4E3D5DD"), 0.0f);
}

}  // namespace
}  // namespace engine
